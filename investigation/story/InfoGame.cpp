/*
 * Reads a book's game record into locals, then assigns the fields together, so a throw while
 * parsing leaves the earlier record intact.
 */
#include "investigation/story/InfoGame.h"

#include "investigation/story/XmlTools.h"

namespace investigation {

void InfoGame::ReadXml(const platform::XmlElement& element) {
    int32_t readCount = XmlTools::ParseInt(XmlTools::RequiredChild(element, "ChapterCount").InnerText());
    std::vector<std::string> readFails;
    for (const platform::XmlElement& f : XmlTools::RequiredChild(element, "FailList").Children("Fail")) {
        readFails.push_back(f.InnerText());
    }
    InfoSuspects readSuspects;
    const platform::XmlElement suspectsElement = element.Child("Suspects");
    if (suspectsElement) readSuspects.ReadXml(suspectsElement);
    chapterCount = readCount;
    failList = std::move(readFails);
    hasSuspects = static_cast<bool>(suspectsElement);
    // Without a Suspects child this moves in a default record, so suspects from an earlier read do
    // not linger.
    suspects = std::move(readSuspects);
}

}  // namespace investigation
