// InfoClueList: a chapter's clues as authored, one <Clue> child each.
#pragma once

#include <vector>

#include "investigation/story/InfoClue.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoClueList {
public:
    std::vector<InfoClue> clueList;

    // Every <Clue> child in document order; replaces the list (no children: an empty list).
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
