// InfoGame: a book's game record: its authored chapter count, its failure texts and its closing
// question (who did it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "investigation/story/InfoSuspects.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoGame {
public:
    // As authored; the game counts the book's chapter list instead.
    int32_t chapterCount = 0;
    std::vector<std::string> failList;
    // Read from <Suspects> when the book has one; a book without it ends without the question.
    bool hasSuspects = false;
    InfoSuspects suspects;

    // <ChapterCount> and <FailList> with its <Fail> texts, both required, and <Suspects>, which is
    // not; replaces all three.
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
