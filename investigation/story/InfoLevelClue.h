// InfoLevelClue: one row of a chapter's point-to-clue table.
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoLevelClue {
public:
    int32_t level = 0;  // 1-based level number within the chapter
    std::string point;  // name of the point that carries the clue
    std::string clue;   // name of a clue of the same chapter

    // <Level>, <Point> and <Clue>, all required.
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
