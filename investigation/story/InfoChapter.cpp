/*
 * Reads a chapter's own texts and level count, and looks clues up by name in the chapter's list.
 */
#include "investigation/story/InfoChapter.h"

#include "investigation/story/XmlTools.h"
#include "platform/core/Debug.h"

namespace investigation {

void InfoChapter::ReadXml(const platform::XmlElement& element) {
    std::string readTitle = XmlTools::RequiredChild(element, "Title").InnerText();
    std::string readDescription = XmlTools::RequiredChild(element, "Description").InnerText();
    int32_t readCount = XmlTools::ParseInt(XmlTools::RequiredChild(element, "LevelCount").InnerText());
    // Assigned only after all three children were read, so a throw above leaves the chapter
    // unchanged.
    title = std::move(readTitle);
    description = std::move(readDescription);
    levelCount = readCount;
}

const InfoClue* InfoChapter::GetClue(std::string_view clueName) const {
    for (const InfoClue& c : infoClueList) {
        // The pointer aims into infoClueList and dangles once that vector reallocates.
        if (c.name == clueName) return &c;
    }
    platform::Debug::LogError("Not Find Clue=" + std::string(clueName));
    return nullptr;
}

}  // namespace investigation
