/*
 * Fills a clue from its XML record, reading both texts before assigning either, so a throw cannot
 * leave half a clue.
 */
#include "investigation/services/InfoClue.h"

#include "investigation/services/XmlTools.h"

namespace investigation {

void InfoClue::ReadXml(const platform::XmlElement& element) {
    std::string readName = XmlTools::RequiredChild(element, "Name").InnerText();
    std::string readDescription = XmlTools::RequiredChild(element, "Description").InnerText();
    name = std::move(readName);
    description = std::move(readDescription);
}

}  // namespace investigation
