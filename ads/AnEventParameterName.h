// AnEventParameterName: the analytics parameter names; book, chapter and level numbers are sent 1-based.
#pragma once

#include <string>

namespace ads {

class AnEventParameterName {
public:
    static const std::string Book;
    static const std::string Chapter;
    static const std::string Level;
    static const std::string Coin;
    static const std::string Live;
    static const std::string UnLockChapter;
    static const std::string UnLockLevel;
    static const std::string Like;
    static const std::string Win;
    static const std::string Suspect;
    static const std::string Right;
    static const std::string Tries;
};

}  // namespace ads
