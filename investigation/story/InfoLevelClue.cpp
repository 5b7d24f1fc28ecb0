/*
 * Reads one clue row from XML, parsing its three children into locals first, so a read that throws
 * leaves the row's fields as they were.
 */
#include "investigation/story/InfoLevelClue.h"

#include "investigation/story/XmlTools.h"

namespace investigation {

void InfoLevelClue::ReadXml(const platform::XmlElement& element) {
    int32_t readLevel = XmlTools::ParseInt(XmlTools::RequiredChild(element, "Level").InnerText());
    std::string readPoint = XmlTools::RequiredChild(element, "Point").InnerText();
    std::string readClue = XmlTools::RequiredChild(element, "Clue").InnerText();
    level = readLevel;
    point = std::move(readPoint);
    clue = std::move(readClue);
}

}  // namespace investigation
