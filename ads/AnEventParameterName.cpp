/*
 * Gives each parameter key its text, held once so that callers share one spelling.
 */
#include "ads/AnEventParameterName.h"

namespace ads {

const std::string AnEventParameterName::Book = "book";
const std::string AnEventParameterName::Chapter = "chapter";
const std::string AnEventParameterName::Level = "level";
const std::string AnEventParameterName::Coin = "coin";
const std::string AnEventParameterName::Live = "live";
// This key and the next differ from the plain chapter and level keys, so one event can carry both
// kinds without a clash.
const std::string AnEventParameterName::UnLockChapter = "unlock_chapter";
const std::string AnEventParameterName::UnLockLevel = "unlock_level";
const std::string AnEventParameterName::Like = "like";
const std::string AnEventParameterName::Win = "win";
const std::string AnEventParameterName::Suspect = "suspect";
const std::string AnEventParameterName::Right = "right";
const std::string AnEventParameterName::Tries = "tries";

}  // namespace ads
