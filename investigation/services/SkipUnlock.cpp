#include "investigation/services/SkipUnlock.h"

#include <charconv>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace investigation {

using platform::PlayerPrefs;

void SkipUnlock::Start() {
    if (buttonSkip) buttonSkip->onClick.Add(this, &SkipUnlock::OnSkip);
    if (buttonClear) buttonClear->onClick.Add(this, &SkipUnlock::OnClear);
}

std::optional<int> SkipUnlock::ParseNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(' ') + 1;
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    // Stopping short of end rejects trailing text and inner spaces: " 12 " trims to "12" and gives
    // 12, while "1 2" stops after the 1 and gives none. A number too large for int fails through
    // ec.
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void SkipUnlock::OnSkip() {
    if (!playerModel) {
        platform::Debug::LogWarning("SkipUnlock: no player model to move");
        return;
    }
    // A field that is missing or holds no whole number reads as 0, which is refused below.
    auto number = [](const auto& field) { return field ? ParseNumber(field->text()).value_or(0) : 0; };
    const int b = number(inputBook);
    const int c = number(inputChapter);
    const int l = number(inputLevel);
    // Position 0 or below would name no level at all, and the game would index its books with it.
    if (b < 1 || c < 1 || l < 1) {
        platform::Debug::LogWarning("SkipUnlock: book, chapter and level must be whole numbers from 1");
        return;
    }
    PlayerModel& m = *playerModel;
    m.unLockBook = m.bookIndex = b - 1;
    m.unLockChapter = m.chapterIndex = c - 1;
    m.unLockLevel = m.levelIndex = l - 1;
    if (selectLevel) selectLevel(b - 1, c - 1, l - 1);
    m.Save();
}

void SkipUnlock::OnClear() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    if (!playerModel) return;
    playerModel->Load();
    playerModel->OnChange();
}

}  // namespace investigation
