// InfoChapter: one chapter of a book: its texts, its levels, its clues and the point-to-clue table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "investigation/story/InfoClue.h"
#include "investigation/story/InfoLevel.h"
#include "investigation/story/InfoLevelClue.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoChapter {
public:
    std::string title;
    std::string description;
    // Decides which level is the chapter's last; always the size of infoLevelList in a loaded book.
    int32_t levelCount = 0;
    std::vector<InfoLevelClue> levelClueList;
    std::vector<InfoLevel> infoLevelList;
    std::vector<InfoClue> infoClueList;

    // <Title>, <Description> and <LevelCount> only; the three lists come from their own records.
    void ReadXml(const platform::XmlElement& element);
    // The first clue of that name, or null after logging "Not Find Clue=" with the name.
    const InfoClue* GetClue(std::string_view clueName) const;
};

}  // namespace investigation
