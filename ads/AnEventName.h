// AnEventName: the analytics event names every caller uses.
#pragma once

#include <string>

namespace ads {

// Holds only static constants, so callers need no object of it. Each name declared here needs its
// definition, with the text, in AnEventName.cpp; without one, code that uses the name compiles but
// fails to link.
class AnEventName {
public:
    static const std::string HomeOpen;
    static const std::string SettingOpen;
    static const std::string LiveOpen;
    static const std::string ShopOpen;
    static const std::string ShopClickAd;
    static const std::string ReportOpen;
    static const std::string ReportClick;
    static const std::string ChapterListOpen;
    static const std::string LevelListOpen;
    static const std::string LevelStart;
    static const std::string LevelUnLockHint;
    static const std::string LevelEnd;
    static const std::string TimeUpOpen;
    static const std::string TimeUpClickAddTime;
    static const std::string UnlockLevel;
    static const std::string ClearChapter;
    static const std::string ClearBook;
    static const std::string ClearGame;
    static const std::string CulpritChoose;
};

}  // namespace ads
