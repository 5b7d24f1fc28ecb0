// InfoGame: a book's game record: its authored chapter count and its failure texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/XmlDocument.h"

namespace investigation {

class InfoGame {
public:
    // As authored; the game counts the book's chapter list instead.
    int32_t chapterCount = 0;
    std::vector<std::string> failList;

    // <ChapterCount> and <FailList> with its <Fail> texts, both required; replaces the list.
    void ReadXml(const platform::XmlElement& element);
};

}  // namespace investigation
