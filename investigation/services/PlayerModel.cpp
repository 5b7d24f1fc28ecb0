/*
 * Keeps the player's progress, coins, lives and sound settings in memory and mirrors them in the
 * preferences. Awake notes the start time for the daily gift, loads the stored fields and then
 * starts the routine that refills lives. Methods that change progress, coins or lives finish in
 * Save, which writes the whole set and tells the listeners of EventChange. Stored values are
 * checked as they are read, and times are tick counts handled with saturating arithmetic and day
 * numbers that also work below zero.
 */
#include "investigation/services/PlayerModel.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <tuple>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Saturating.h"
#include "platform/prefs/PlayerPrefs.h"

namespace investigation {

using platform::Clock;
using platform::Debug;
using platform::PlayerPrefs;

namespace {

int64_t RefillTicks() { return static_cast<int64_t>(InvestigationTuning::Current().liveRefillSeconds) * Clock::TicksPerSecond; }

// A tampered tick count may sit near either end of the range; times stay ordered instead of wrapping.
using platform::SaturatingAdd;
using platform::SaturatingSub;

// C++ division rounds toward zero, which would put the ticks just before day 0 into day 0 as well.
// Rounding down keeps days equally long on both sides: -7 / 2 is -3 with a remainder, so the
// result is -4.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days between 0001-01-01 and a proleptic Gregorian date; kept in days so no tick value can overflow.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so a leap day comes last and does not shift the months after
    // it. January and February belong to the year before.
    y -= m <= 2;
    // An era is 400 years, after which the calendar repeats. Subtracting 399 from a negative year
    // rounds down: -1 falls in era -1 with yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // March is month 0 and February month 11. The formula gives the days before each month: 0 for
    // March, (153 + 2) / 5 = 31 for April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days. The first constant counts from 1970-01-01, the second moves the
    // start to 0001-01-01: that date has doe 306, and 306 - 719468 + 719162 = 0.
    return era * 146097 + doe - 719468 + 719162;
}

// The reverse of DaysFromCivil, keeping only the year. Day 0 becomes z = 306, year 0 counted from
// March and month 1, so the last line adds one and returns 1.
int64_t YearOfDays(int64_t days) {
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The terms take out the leap days before dividing by 365. The last one keeps the final day of
    // an era, 146096, in year 399 instead of 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return yoe + era * 400 + (m <= 2);
}

// An int key that holds text (written by hand or by another program) reads as its default, said once.
int ReadInt(const std::string& key, int def) {
    // Reading with two different defaults tells a stored 0 from an unreadable value: a real 0
    // comes back both times, while text returns whichever default was passed.
    if (PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, 0) == 0 && PlayerPrefs::GetInt(key, 1) == 1) {
        Debug::LogWarning("PlayerModel: \"" + key + "\" holds text, not a number; using " + std::to_string(def));
        return def;
    }
    return PlayerPrefs::GetInt(key, def);
}

// A stored number outside lo..hi (a damaged or edited store) reads as the nearest valid value, said once.
int ReadIntIn(const std::string& key, int def, int lo, int hi) {
    const int v = ReadInt(key, def);
    // The default passes through the same check, so it must lie within lo..hi too.
    if (v >= lo && v <= hi) return v;
    const int kept = v < lo ? lo : hi;
    Debug::LogWarning("PlayerModel: \"" + key + "\" holds " + std::to_string(v) + ", outside " + std::to_string(lo) +
                      ".." + std::to_string(hi) + "; using " + std::to_string(kept));
    return kept;
}

// A missing key or text counts as on; a stored number other than 1 counts as off.
bool ReadBool(const std::string& key) { return ReadInt(key, 1) == 1; }

// Tick counts are stored as decimal text; anything else falls back to tick 0 with a log line.
int64_t ReadTicks(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return 0;
    const std::string text = PlayerPrefs::GetString(key, "0");
    // The same two-default test as in ReadInt, the other way round: a stored text "0" returns "0"
    // both times and goes on to be parsed.
    if (text == "0" && PlayerPrefs::GetString(key, "1") == "1") {
        Debug::LogWarning("PlayerModel: \"" + key + "\" holds a number, not a tick count text; using 0");
        return 0;
    }
    if (auto ticks = PlayerModel::ParseTicks(text)) return *ticks;
    Debug::LogWarning("PlayerModel: \"" + key + "\" holds \"" + text + "\", not a tick count; using 0");
    return 0;
}

}  // namespace

// Load must come before the refill routine, whose pass may call Save and would otherwise write
// unloaded fields over the stored ones.
void PlayerModel::Awake() {
    LoadStartTime();
    Load();
    StartRoutine(RefillRoutine(), "LiveRefill");
}

// Listeners run after the write, so they find the store and the fields in agreement. A listener
// that calls Save itself comes straight back here.
void PlayerModel::Save() {
    PlayerPrefs::SetInt("IsOnMusic", isOnMusic ? 1 : 0);
    PlayerPrefs::SetInt("IsOnSound", isOnSound ? 1 : 0);
    PlayerPrefs::SetInt("UnLockBook", unLockBook);
    PlayerPrefs::SetInt("UnLockChapter", unLockChapter);
    PlayerPrefs::SetInt("UnLockLevel", unLockLevel);
    PlayerPrefs::SetInt("BookIndex", bookIndex);
    PlayerPrefs::SetInt("ChapterIndex", chapterIndex);
    PlayerPrefs::SetInt("LevelIndex", levelIndex);
    PlayerPrefs::SetInt("Coin", coin);
    PlayerPrefs::SetInt("Live", live);
    PlayerPrefs::SetString("LiveAddTime", std::to_string(liveAddTime));
    PlayerPrefs::Save();
    EventChange.Invoke(*this);
}

// Raises no EventChange, so whoever needs the loaded values must read them.
void PlayerModel::Load() {
    isOnMusic = ReadBool("IsOnMusic");
    isOnSound = ReadBool("IsOnSound");
    unLockBook = ReadIntIn("UnLockBook", 0, 0, MaxPosition);
    unLockChapter = ReadIntIn("UnLockChapter", 0, 0, MaxPosition);
    unLockLevel = ReadIntIn("UnLockLevel", 0, 0, MaxPosition);
    bookIndex = ReadIntIn("BookIndex", 0, 0, MaxPosition);
    chapterIndex = ReadIntIn("ChapterIndex", 0, 0, MaxPosition);
    levelIndex = ReadIntIn("LevelIndex", 0, 0, MaxPosition);
    coin = ReadIntIn("Coin", StartCoin, 0, MaxCoin);
    live = ReadIntIn("Live", InvestigationTuning::Current().liveMax, 0, MaxStoredLive);
    liveAddTime = ReadTicks("LiveAddTime");
}

void PlayerModel::LoadStartTime() {
    // Read before the new start time overwrites it. On an empty store it is 0, so the first start
    // counts as a new day.
    const int64_t previous = ReadTicks("GameStartTime");
    const int64_t now = Clock::NowTicks();
    PlayerPrefs::SetString("GameStartTime", std::to_string(now));
    PlayerPrefs::Save();
    // Only a date later than the last gift's pays: moving the clock back and forth pays nothing.
    const int64_t lastGift = PlayerPrefs::HasKey(DailyGiftKey) ? ReadTicks(DailyGiftKey) : previous;
    if (IsLaterDate(now, lastGift)) isFirstStartOfDay = true;
}

// From here on LoadStartTime compares with this time instead of the previous start.
// isFirstStartOfDay is left as it is.
void PlayerModel::DailyGiftPaid() {
    PlayerPrefs::SetString(DailyGiftKey, std::to_string(Clock::NowTicks()));
    PlayerPrefs::Save();
}

void PlayerModel::OnChange() { EventChange.Invoke(*this); }

void PlayerModel::MinusLive() {
    // The limit only prevents integer overflow; zero is no floor, so a caller must check for a
    // life first.
    if (live > std::numeric_limits<int>::min()) --live;
    Save();
}

void PlayerModel::AddLive() {
    if (live < std::numeric_limits<int>::max()) ++live;
    Save();
}

bool PlayerModel::BuyLiveToMax() {
    const InvestigationTuning& tuning = InvestigationTuning::Current();
    // Having exactly the price is enough. A refusal changes nothing and raises no event; with 1200
    // coins and 2 lives, the default tuning leaves 200 coins and 5 lives.
    if (coin < tuning.livesRefillCoins) return false;
    coin -= tuning.livesRefillCoins;
    live = tuning.liveMax;
    Save();
    return true;
}

int64_t PlayerModel::RemainingSeconds() const {
    const int64_t ahead = SaturatingSub(liveAddTime, Clock::NowTicks());
    // Rounds down, so the last fraction of a second already reads as 0, as does a due time in the
    // past.
    return ahead > 0 ? ahead / Clock::TicksPerSecond : 0;
}

float PlayerModel::GetLiveAddRemaining() const { return static_cast<float>(RemainingSeconds()); }

std::string PlayerModel::GetLiveAddRemainingTime() const {
    const int64_t seconds = RemainingSeconds();
    char text[48];
    // Minutes are not split into hours: 3700 seconds give "61:40".
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

bool PlayerModel::UnLock(int book, int chapter, int level) {
    // Compares book first, then chapter, then level, so progress only moves forward: (0, 2, 0)
    // beats (0, 1, 9), and an equal position returns false without saving.
    if (std::tie(book, chapter, level) <= std::tie(unLockBook, unLockChapter, unLockLevel)) return false;
    unLockBook = book;
    unLockChapter = chapter;
    unLockLevel = level;
    Save();
    return true;
}

// The same order as UnLock, with the reached position included: at (1, 2, 3), level (1, 1, 9) is
// open and (1, 3, 0) is not.
bool PlayerModel::IsUnLock(int book, int chapter, int level) const {
    if (book != unLockBook) return book < unLockBook;
    if (chapter != unLockChapter) return chapter < unLockChapter;
    return level <= unLockLevel;
}

bool PlayerModel::IsUnLockChapter(int book, int chapter) const {
    return book < unLockBook || (book == unLockBook && chapter <= unLockChapter);
}

// This flag lives only in the preferences, outside Save and Load, and setting it raises no
// EventChange.
bool PlayerModel::IsPlayAdUnlockHint() { return PlayerPrefs::GetInt("IsPlayAdUnlockHint", 0) != 0; }

void PlayerModel::IsPlayAdUnlockHint(bool value) {
    PlayerPrefs::SetInt("IsPlayAdUnlockHint", value ? 1 : 0);
    PlayerPrefs::Save();
}

std::optional<int64_t> PlayerModel::ParseTicks(const std::string& text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The whole text must be one number: "-5" passes, while "12x", " 12" and a value beyond 64
    // bits do not.
    if (ec != std::errc{} || end != last || text.empty()) return std::nullopt;
    return value;
}

int PlayerModel::DayOfYear(int64_t ticks) {
    const int64_t days = FloorDiv(ticks, Clock::TicksPerDay);
    // Counts from 1: day number 31 is 1 February of year 1 and gives 31 - 0 + 1 = 32.
    return static_cast<int>(days - DaysFromCivil(YearOfDays(days), 1, 1) + 1);
}

bool PlayerModel::IsSameDate(int64_t a, int64_t b) {
    // Whole day numbers include the year, so the same day in two different years does not match.
    return FloorDiv(a, Clock::TicksPerDay) == FloorDiv(b, Clock::TicksPerDay);
}

bool PlayerModel::IsLaterDate(int64_t a, int64_t b) {
    return FloorDiv(a, Clock::TicksPerDay) > FloorDiv(b, Clock::TicksPerDay);
}

platform::Routine PlayerModel::RefillRoutine() {
    while (true) {
        // The pass runs before the first wait, so time spent away from the game is credited at the
        // start.
        RefillPass();
        co_await platform::Wait(RefillPassInterval);
    }
}

// A due time overshot is not carried over: the next life falls due a full period after this pass.
void PlayerModel::RefillPass() {
    const int64_t now = Clock::NowTicks();
    // A due time more than one period ahead was set by a clock that was once ahead: waiting for it
    // would keep lives away for as long, so the next life falls due one period from now.
    if (SaturatingSub(liveAddTime, now) > RefillTicks()) {
        Debug::Log("PlayerModel: the next life was due " + std::to_string(SaturatingSub(liveAddTime, now) / Clock::TicksPerSecond) +
                   " s from now, more than one refill period; due in " +
                   std::to_string(InvestigationTuning::Current().liveRefillSeconds) + " s instead");
        // Only the due time moves; no life is given in this case.
        liveAddTime = SaturatingAdd(now, RefillTicks());
        Save();
        return;
    }
    const double seconds = static_cast<double>(SaturatingSub(now, liveAddTime)) / Clock::TicksPerSecond;
    const InvestigationTuning& tuning = InvestigationTuning::Current();
    const float ratio = static_cast<float>(seconds / tuning.liveRefillSeconds);
    // Negative means not yet due. Written as a negated test, it also returns on NaN.
    if (!(ratio >= 0)) return;
    // One life for reaching the due time and one for each full period since: 1500 s late with 600
    // s periods gives a ratio of 2.5, so 2 + 1 = 3 lives. The 64-bit sum cannot overflow before
    // the cap.
    const int64_t grown = static_cast<int64_t>(live) + static_cast<int64_t>(ratio) + 1;
    live = grown > tuning.liveMax ? tuning.liveMax : static_cast<int>(grown);
    // The due time moves on even when lives are full, so a life spent later may return in less
    // than a full period.
    liveAddTime = SaturatingAdd(now, RefillTicks());
    Save();
}

}  // namespace investigation
