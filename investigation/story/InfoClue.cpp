/*
 * Reads both texts into locals first, so a missing Description cannot leave a new name beside the
 * old description.
 */
#include "investigation/story/InfoClue.h"

#include "investigation/story/XmlTools.h"

namespace investigation {

void InfoClue::ReadXml(const platform::XmlElement& element) {
    std::string readName = XmlTools::RequiredChild(element, "Name").InnerText();
    std::string readDescription = XmlTools::RequiredChild(element, "Description").InnerText();
    name = std::move(readName);
    description = std::move(readDescription);
}

}  // namespace investigation
