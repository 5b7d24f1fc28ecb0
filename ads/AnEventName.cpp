/*
 * Gives each event name its text, which is what reaches the analytics, so editing a string renames
 * the event there while callers still compile. The strings are built at static initialisation, so
 * another file's static constructor must not read them.
 */
#include "ads/AnEventName.h"

namespace ads {

const std::string AnEventName::HomeOpen = "home_open";
const std::string AnEventName::SettingOpen = "setting_open";
const std::string AnEventName::LiveOpen = "live_open";
const std::string AnEventName::ShopOpen = "shop_open";
const std::string AnEventName::ShopClickAd = "shop_click_ad";
const std::string AnEventName::ReportOpen = "report_open";
const std::string AnEventName::ReportClick = "report_click";
const std::string AnEventName::ChapterListOpen = "chapter_list_open";
const std::string AnEventName::LevelListOpen = "level_list_open";
const std::string AnEventName::LevelStart = "level_start";
const std::string AnEventName::LevelUnLockHint = "level_unlock_hint";
const std::string AnEventName::LevelEnd = "level_end";
const std::string AnEventName::TimeUpOpen = "timeup_open";
const std::string AnEventName::TimeUpClickAddTime = "timeup_click_addtime";
// The same text is also the parameter key AnEventParameterName::UnLockLevel, so a search for it
// finds both uses.
const std::string AnEventName::UnlockLevel = "unlock_level";
const std::string AnEventName::ClearChapter = "clear_chapter";
const std::string AnEventName::ClearBook = "clear_book";
const std::string AnEventName::ClearGame = "clear_game";
const std::string AnEventName::CulpritChoose = "culprit_choose";

}  // namespace ads
