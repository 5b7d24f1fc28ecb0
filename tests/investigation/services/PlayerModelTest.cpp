// The investigation player's stored progress: first start, lives and their refill across restarts,
// coins, unlock order, settings, the first start of a day, and stored values that were tampered with.
//
// Sections: the fixture; first start; lives and their refill (while playing, across restarts); the
// first start of a day; coins and purchases; unlocks; switches and the hint agreement; tampered and
// out-of-range stored values.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>

#include "investigation/services/PlayerModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/Harness.h"

using investigation::PlayerModel;
using platform::Clock;
using platform::PlayerPrefs;

namespace {

// Pins down how the player model reads, refills, saves and announces its values, under a clock and
// key store that a harness supplies. The model reads its keys and runs a first refill pass when it
// is created, so the order is fixed: harness, then stored keys, then CreateModel. Tests compare
// the model's fields with the stored keys and use the count of EventChange to tell how many saves
// happened. Restart tests run several harnesses one after another on the same data folder, each
// with its own start time.
constexpr int64_t kSecond = Clock::TicksPerSecond;
constexpr int64_t kHour = 3600 * kSecond;

// A test that needs a certain date passes `clockTicks`; a test that restarts the game passes the
// same folder to each harness, which is how the stored keys carry over.
harness::HarnessOptions Options(int64_t clockTicks = 0, const std::filesystem::path& folder = {}) {
    harness::HarnessOptions o;
    o.registerScenes = false;
    o.clockTicks = clockTicks;
    o.dataFolder = folder;
    return o;
}

// The model on its own scene object, created the way a scene creates it; `changes` counts every
// EventChange from before the model's creation on.
PlayerModel& CreateModel(int& changes) {
    auto& object = platform::GameObject::Create("MgrGame");
    // Kept inactive while the component is added, so the model doesn't start before the listener
    // is attached. Activating it at the end runs the first refill pass, and the save made by that
    // pass is then counted.
    object.SetActive(false);
    auto& model = object.AddComponent<PlayerModel>();
    // The lambda keeps a reference to `changes`, so the caller's counter has to live as long as
    // the model can still announce.
    model.EventChange.Add([&changes, &model](PlayerModel& sender) {
        EXPECT_EQ(&sender, &model);
        ++changes;
    });
    object.SetActive(true);
    return model;
}

struct Position {
    // All three count from 0, so {0, 0, 0} is the first level of the first chapter of the first
    // book.
    int book, chapter, level;
};

void ExpectUnlockPosition(const PlayerModel& m, Position p) {
    // Non-fatal checks, so a wrong position reports all the parts that differ.
    EXPECT_EQ(m.unLockBook, p.book);
    EXPECT_EQ(m.unLockChapter, p.chapter);
    EXPECT_EQ(m.unLockLevel, p.level);
}

class PlayerModelTest : public ::testing::Test {
protected:
    harness::Harness h{Options()};
    int changes = 0;
};

TEST_F(PlayerModelTest, FirstStartEverGivesDefaultsAndStoresTheRefillClock) {
    PlayerModel& m = CreateModel(changes);
    // Read after creation and still compared exactly below: the clock moves only when the harness
    // steps it.
    const int64_t now = Clock::NowTicks();

    EXPECT_EQ(m.coin, 300);
    EXPECT_EQ(m.live, PlayerModel::LiveMax);
    EXPECT_TRUE(m.isOnSound);
    EXPECT_TRUE(m.isOnMusic);
    ExpectUnlockPosition(m, {0, 0, 0});
    EXPECT_EQ(m.bookIndex, 0);
    EXPECT_EQ(m.chapterIndex, 0);
    EXPECT_EQ(m.levelIndex, 0);
    EXPECT_TRUE(m.isFirstStartOfDay) << "the previous start defaults to 1 January of the year 1";
    EXPECT_FALSE(PlayerModel::IsPlayAdUnlockHint());

    // The first refill pass ran at creation: due time of the year 1, so lives full and a new due time.
    EXPECT_EQ(m.liveAddTime, now + 600 * kSecond);
    // Creation causes a single save, the one made by the refill pass.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), std::to_string(now));
    EXPECT_EQ(PlayerPrefs::GetString("LiveAddTime"), std::to_string(now + 600 * kSecond));
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMusic"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnSound"), 1);
    EXPECT_FALSE(h.prefs().Dirty()) << "Save hands the store to its writer";
    EXPECT_FALSE(h.log().Contains("PlayerModel"));
}

TEST(PlayerModelDayTest, FirstStartEverOnTheFirstDayOfAYearIsAFirstStartOfDay) {
    // 1 January is day 1 of its year, just like the default previous start, so a comparison of day
    // numbers without the year would wrongly see the same day.
    harness::Harness h(Options(Clock::FromDate(2027, 1, 1) + 9 * kHour));
    int changes = 0;
    EXPECT_TRUE(CreateModel(changes).isFirstStartOfDay) << "1 January of the year 1 is another date";
}

// One stored state and what the first refill pass makes of it. Once the due time is reached, one
// life is granted, plus one more for each full 600 seconds overdue, and the total is cut to 5.
struct RefillCase {
    const char* name;
    int storedLive;
    int64_t dueSecondsAgo;  // negative: still to come
    int expectedLive;
    // Tells whether the pass set a new due time and saved, not whether a life was added: it is
    // true with lives already full, and for a due time a year ahead, where the count stays 0.
    bool refilled;
};

class PlayerModelRefillTest : public ::testing::TestWithParam<RefillCase> {};

TEST_P(PlayerModelRefillTest, FirstPassAtCreationGrantsTheLivesDue) {
    const RefillCase& c = GetParam();
    harness::Harness h(Options());
    const int64_t now = Clock::NowTicks();
    // A negative value puts the due time in the future: -30 gives now + 30 seconds.
    const int64_t due = now - c.dueSecondsAgo * kSecond;
    PlayerPrefs::SetInt("Live", c.storedLive);
    PlayerPrefs::SetString("LiveAddTime", std::to_string(due));
    int changes = 0;
    PlayerModel& m = CreateModel(changes);

    EXPECT_EQ(m.live, c.expectedLive);
    // The new period starts at the moment of the pass, not at the old due time. A life 100 seconds
    // overdue still leaves a full 600 seconds to the next one.
    EXPECT_EQ(m.liveAddTime, c.refilled ? now + 600 * kSecond : due);
    EXPECT_EQ(changes, c.refilled ? 1 : 0);
    // Without a refill the stored count must be just what the test wrote.
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), c.expectedLive);
}

// At 1300 seconds overdue the grant is 1 + 1300 / 600 = 3 lives, so 2 becomes 5. At 599 it is 1
// and at 600 it is 2, which fixes the boundary. On the other side, a due time exactly 600 seconds
// ahead is accepted and waits, while one further ahead is pulled back to one period from now. A
// count of 7 is cut to 5 by a refill.
INSTANTIATE_TEST_SUITE_P(
    PlayerModel, PlayerModelRefillTest,
    ::testing::Values(RefillCase{"OneLifeDue", 2, 100, 3, true},
                      RefillCase{"TwoFullPeriodsOverdue", 2, 1300, 5, true},
                      RefillCase{"CappedAtFive", 4, 2000, 5, true},
                      RefillCase{"FullLivesStillMoveTheClock", 5, 1, 5, true},
                      RefillCase{"DueThisVeryTick", 0, 0, 1, true},
                      RefillCase{"JustUnderOnePeriodOverdue", 0, 599, 1, true},
                      RefillCase{"ExactlyOnePeriodOverdue", 0, 600, 2, true},
                      RefillCase{"LivesAboveTheCapFallBackToIt", 7, 10, 5, true},
                      RefillCase{"NotYetDue", 1, -30, 1, false},
                      RefillCase{"DueOnePeriodAheadWaits", 0, -600, 0, false},
                      // A clock once set a year ahead: the next life falls due one period from now.
                      RefillCase{"DueAYearAheadComesInOnePeriod", 0, -365 * 24 * 3600, 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PlayerModelTest, LivesRefillOneEveryPeriodWhilePlayingUpToTheCap) {
    PlayerPrefs::SetInt("Live", 3);
    // Due 100 seconds ahead, so the first pass at creation grants nothing and the refill happens
    // during play.
    PlayerPrefs::SetString("LiveAddTime", std::to_string(Clock::NowTicks() + 100 * kSecond));
    PlayerModel& m = CreateModel(changes);
    ASSERT_EQ(m.live, 3);

    h.RunFor(99);
    EXPECT_EQ(m.live, 3);
    EXPECT_LE(m.GetLiveAddRemaining(), 1);
    // 99 + 1.6 = 100.6 seconds, just past the due time.
    h.RunFor(1.6f);
    EXPECT_EQ(m.live, 4);
    EXPECT_EQ(changes, 1);
    // The overshoot of at most one pass is not carried over.
    EXPECT_NEAR(m.GetLiveAddRemaining(), 599, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), 4);

    h.RunFor(600);
    EXPECT_EQ(m.live, 5);
    // The third refill falls about 600 seconds into this run and a fourth would come after about
    // 1200, so 1100 seconds contain exactly one more save. That makes the expected total 3.
    h.RunFor(1100);
    EXPECT_EQ(m.live, 5) << "the refill stops at the cap";
    EXPECT_EQ(changes, 3) << "the clock keeps running and saving while lives are full";
    EXPECT_GT(m.GetLiveAddRemaining(), 0);
}

TEST(PlayerModelRestartTest, LivesSpentOneDayRefillAfterTheClockMovedAndProgressIsKept) {
    // Shared by the three harnesses below. Each one lives in its own block, so one run of the game
    // has ended before the next starts.
    const auto folder = harness::MakeTempFolder("ft-playermodel");
    const int64_t start = Clock::FromDate(2026, 12, 22) + 10 * kHour;
    int64_t due = 0;
    {
        harness::Harness h(Options(start, folder));
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        // Three of the five starting lives are spent, leaving 2.
        m.MinusLive();
        m.MinusLive();
        m.MinusLive();
        m.coin += 45;
        m.isOnMusic = false;
        m.bookIndex = 1;
        m.chapterIndex = 2;
        m.levelIndex = 3;
        // Called after the fields above are set, because its save writes them out along with the
        // new unlock position.
        EXPECT_TRUE(m.UnLock(1, 2, 3));
        EXPECT_EQ(m.live, 2);
        due = m.liveAddTime;
        // Spending lives doesn't restart the refill clock; the due time is still the one set at
        // creation.
        EXPECT_EQ(due, start + 600 * kSecond);
    }
    {
        // 700 seconds after the due time: one full period plus a part of the next.
        harness::Harness h(Options(due + 700 * kSecond, folder));
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        // 2 + 1 for the due life + 700 / 600 = 1 for the full period gives 4.
        EXPECT_EQ(m.live, 4);
        // The pass runs 700 seconds after the old due time and adds a whole period: 700 + 600 =
        // 1300.
        EXPECT_EQ(m.liveAddTime, due + 1300 * kSecond);
        EXPECT_EQ(m.coin, 345);
        EXPECT_FALSE(m.isOnMusic);
        EXPECT_TRUE(m.isOnSound);
        EXPECT_EQ(m.bookIndex, 1);
        EXPECT_EQ(m.chapterIndex, 2);
        EXPECT_EQ(m.levelIndex, 3);
        ExpectUnlockPosition(m, {1, 2, 3});
        EXPECT_FALSE(m.isFirstStartOfDay) << "same day, later";
    }
    {
        // The next morning: lives full again, and a new day.
        harness::Harness h(Options(start + 22 * kHour, folder));
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        EXPECT_EQ(m.live, 5);
        EXPECT_TRUE(m.isFirstStartOfDay);
    }
    std::filesystem::remove_all(folder);
}

// Two starts of the game on one store; `firstOfDay` is the answer expected at the second.
struct DayCase {
    const char* name;
    int64_t previous;
    int64_t now;
    bool firstOfDay;
};

class PlayerModelStartDateTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(PlayerModelStartDateTest, FirstStartOfDayComparesTheCalendarDate) {
    const DayCase& c = GetParam();
    const auto folder = harness::MakeTempFolder("ft-playermodel-day");
    {
        harness::Harness h(Options(c.previous, folder));
        int changes = 0;
        // Creating the model is enough to store the start time. No gift is marked as paid here, so
        // the next start is judged against this one.
        CreateModel(changes);
    }
    {
        harness::Harness h(Options(c.now, folder));
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        EXPECT_EQ(m.isFirstStartOfDay, c.firstOfDay);
        // The start time is rewritten on each start, also when the date hasn't changed.
        EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), std::to_string(c.now));
    }
    std::filesystem::remove_all(folder);
}

// The pairs are chosen so that shortcuts fail. Two minutes across midnight make a new day, while
// 15 hours within one date do not. 22 December is day 356 in both 2026 and 2027, so the year has
// to count, and from New Year's Eve to New Year the day number falls from 365 to 1, so a later
// date can have a smaller number.
INSTANTIATE_TEST_SUITE_P(
    PlayerModel, PlayerModelStartDateTest,
    ::testing::Values(
        DayCase{"SameDayLater", Clock::FromDate(2026, 12, 22) + 8 * kHour, Clock::FromDate(2026, 12, 22) + 23 * kHour,
                false},
        DayCase{"AcrossMidnight", Clock::FromDate(2026, 12, 22) + 24 * kHour - 60 * kSecond,
                Clock::FromDate(2026, 12, 23) + 60 * kSecond, true},
        DayCase{"NewYearsEveToNewYear", Clock::FromDate(2026, 12, 31) + 20 * kHour,
                Clock::FromDate(2027, 1, 1) + 8 * kHour, true},
        DayCase{"SameDayOfTheYearAYearLater", Clock::FromDate(2026, 12, 22) + 10 * kHour,
                Clock::FromDate(2027, 12, 22) + 10 * kHour, true},
        // Day 60 of both years, yet different dates.
        DayCase{"LeapDayAndTheFirstOfMarch", Clock::FromDate(2027, 3, 1) + kHour,
                Clock::FromDate(2028, 2, 29) + kHour, true},
        DayCase{"LastDayOfALeapYear", Clock::FromDate(2028, 12, 30) + kHour, Clock::FromDate(2028, 12, 31) + kHour,
                true}),
    [](const auto& p) { return std::string(p.param.name); });

// The daily gift belongs to a date later than the last paid one: moving the clock back and forth
// pays nothing more, and a store written before the gift's date was kept counts its previous start.
TEST(PlayerModelDayTest, TheDailyGiftComesOnlyOnADateLaterThanTheLastPaidOne) {
    const auto folder = harness::MakeTempFolder("ft-playermodel-gift");
    const int64_t day = Clock::FromDate(2026, 12, 22) + 10 * kHour;
    constexpr int64_t kDay = 24 * kHour;
    // The rows build on each other through the shared folder, so their order matters: each start
    // is judged by the gifts paid in the rows above it.
    struct Start {
        const char* name;
        int64_t at;
        bool gift;
    } starts[] = {
        {"first start ever", day, true},
        {"the clock set back a day", day - kDay, false},
        {"back to the paid day", day, false},
        {"set back again", day - 3 * kDay, false},
        {"the next day", day + kDay, true},
        {"the same next day later", day + kDay + 5 * kHour, false},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        harness::Harness h(Options(s.at, folder));
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        EXPECT_EQ(m.isFirstStartOfDay, s.gift);
        // Records the paid date. Paid on `day`, the next three starts are no later and get
        // nothing; `day + kDay` is later and pays, and five hours on it is still that same date.
        if (m.isFirstStartOfDay) m.DailyGiftPaid();
    }
    {
        // Without the gift's date, the previous start stands for the last gift: one in the future pays nothing.
        harness::Harness h(Options(day + 2 * kDay, folder));
        PlayerPrefs::DeleteKey(PlayerModel::DailyGiftKey);
        // The previous start lies at day + 9 and the clock at day + 2, so today is not later than
        // the date that replaces the missing gift date.
        PlayerPrefs::SetString("GameStartTime", std::to_string(day + 9 * kDay));
        int changes = 0;
        EXPECT_FALSE(CreateModel(changes).isFirstStartOfDay);
    }
    std::filesystem::remove_all(folder);
}

TEST(PlayerModelDayTest, DayOfYearOfDates) {
    struct Case {
        int64_t ticks;
        // 0 marks a row where the exact day isn't asserted and only the range 1 to 366 is checked.
        int day;
    } cases[] = {
        {0, 1},
        {Clock::FromDate(2026, 12, 22) + 10 * kHour, 356},
        {Clock::FromDate(2027, 3, 1), 60},
        {Clock::FromDate(2028, 3, 1), 61},
        {Clock::FromDate(2028, 12, 31) + 24 * kHour - 1, 366},
        {-1, 366},  // the last tick of the year 0, a leap year
        {INT64_MIN, 0},  // only a day within the year is asked of the ends of the range
        {INT64_MAX, 0},
    };
    for (const auto& c : cases) {
        // 1 March is day 60 in 2027 and day 61 in 2028, so leap years must be counted. Adding 24
        // hours less one tick to 31 December 2028 still gives day 366, not day 1 of the next year.
        const int day = PlayerModel::DayOfYear(c.ticks);
        if (c.day != 0) {
            EXPECT_EQ(day, c.day) << c.ticks;
        }
        EXPECT_GE(day, 1);
        EXPECT_LE(day, 366);
    }
}

// Remaining time is cut down to whole seconds and doesn't go below zero: 61.5 seconds read as 61
// and show as "01:01", and 5 seconds overdue show as "00:00". Minutes aren't carried into hours,
// so 6059 seconds become "100:59".
TEST_F(PlayerModelTest, RemainingTimeCutsFractionsAndShowsMinutesAndSeconds) {
    PlayerModel& m = CreateModel(changes);
    struct Case {
        int64_t aheadTicks;
        float seconds;
        const char* text;
    } cases[] = {
        {9 * kSecond / 10, 0, "00:00"},   {kSecond, 1, "00:01"},   {615 * kSecond / 10, 61, "01:01"},
        {545 * kSecond, 545, "09:05"},    {600 * kSecond, 600, "10:00"}, {0, 0, "00:00"},
        {-5 * kSecond, 0, "00:00"},       {6000 * kSecond + 59 * kSecond, 6059, "100:59"},
    };
    const int64_t now = Clock::NowTicks();
    for (const auto& c : cases) {
        // Set directly on the model; the clock doesn't move inside the loop, so `now` holds for
        // each case.
        m.liveAddTime = now + c.aheadTicks;
        EXPECT_EQ(m.GetLiveAddRemaining(), c.seconds) << c.text;
        EXPECT_EQ(m.GetLiveAddRemainingTime(), c.text);
    }
}

TEST_F(PlayerModelTest, LivesGoUpAndDownWithoutBoundsAndEverySaveIsAnnounced) {
    PlayerModel& m = CreateModel(changes);
    // Drops the save made at creation, so that only the calls below are counted.
    changes = 0;
    m.AddLive();
    EXPECT_EQ(m.live, 6) << "a rewarded life may pass the cap";
    // From 6 down by 7 gives -1: the model doesn't stop at zero, so a caller has to check the
    // count before taking a life.
    for (int i = 0; i < 7; ++i) m.MinusLive();
    EXPECT_EQ(m.live, -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), -1);
    // One save for the added life and seven for the lives taken.
    EXPECT_EQ(changes, 8);
    m.OnChange();
    EXPECT_EQ(changes, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), -1);
}

// The price is a flat 1000 coins, whether one life is missing or all five: 999 is refused, 1000
// leaves 0 and 1001 leaves 1. A refused purchase changes no field and announces nothing.
TEST_F(PlayerModelTest, BuyingLivesNeedsTheirPrice) {
    PlayerModel& m = CreateModel(changes);
    const int64_t due = m.liveAddTime;
    struct Case {
        int coin, live;
        bool bought;
        int coinAfter, liveAfter;
    } cases[] = {
        {1000, 1, true, 0, 5}, {999, 0, false, 999, 0}, {1001, 2, true, 1, 5}, {5000, 0, true, 4000, 5},
    };
    for (const auto& c : cases) {
        m.coin = c.coin;
        m.live = c.live;
        changes = 0;
        EXPECT_EQ(m.BuyLiveToMax(), c.bought) << c.coin;
        EXPECT_EQ(m.coin, c.coinAfter);
        EXPECT_EQ(m.live, c.liveAfter);
        EXPECT_EQ(changes, c.bought ? 1 : 0);
        EXPECT_EQ(m.liveAddTime, due) << "the refill clock is not touched";
        // A refusal doesn't save, so the store would still hold the coins of an earlier case.
        if (c.bought) {
            EXPECT_EQ(PlayerPrefs::GetInt("Coin"), c.coinAfter);
        }
    }
}

// Positions are ordered by book, then chapter, then level. Going from {0, 1, 7} to {0, 2, 0} is a
// step forward although the level number drops, because the chapter decides first.
TEST_F(PlayerModelTest, UnlockOnlyMovesForward) {
    PlayerModel& m = CreateModel(changes);
    m.unLockBook = 0;
    m.unLockChapter = 1;
    m.unLockLevel = 7;
    m.Save();
    changes = 0;

    EXPECT_TRUE(m.UnLock(0, 2, 0));
    ExpectUnlockPosition(m, {0, 2, 0});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockChapter"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockLevel"), 0);

    // An earlier chapter, the current position itself, and earlier chapters with a higher level: a
    // large level number can't make up for a lower chapter.
    const Position refused[] = {{0, 1, 7}, {0, 2, 0}, {0, 1, 9}, {0, 0, 40}};
    for (const auto& p : refused) EXPECT_FALSE(m.UnLock(p.book, p.chapter, p.level)) << p.chapter << "," << p.level;
    ExpectUnlockPosition(m, {0, 2, 0});
    EXPECT_EQ(changes, 1) << "a refused unlock saves nothing";

    EXPECT_TRUE(m.UnLock(0, 2, 1));
    EXPECT_TRUE(m.UnLock(1, 0, 0));
    // Book 1 is already open, so no chapter or level of book 0 counts as forward.
    EXPECT_FALSE(m.UnLock(0, 9, 9));
    ExpectUnlockPosition(m, {1, 0, 0});
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockBook"), 1);
}

// A level is asked for with all three numbers, a chapter without the level. With the unlock at {0,
// 5, 3}, level 4 of chapter 5 is closed while its chapter is open, and level 30 of chapter 4 is
// open because its whole chapter lies behind.
TEST_F(PlayerModelTest, PlayableLevelsAndChaptersAreThoseAtOrBeforeTheUnlockPosition) {
    PlayerModel& m = CreateModel(changes);
    struct Case {
        Position unlock, asked;
        bool level, chapter;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, true, true},   {{0, 0, 0}, {0, 0, 1}, false, true},
        {{0, 0, 0}, {0, 1, 0}, false, false}, {{0, 5, 3}, {1, 0, 0}, false, false},
        {{0, 5, 3}, {0, 5, 3}, true, true},   {{0, 5, 3}, {0, 5, 4}, false, true},
        {{0, 5, 3}, {0, 4, 30}, true, true},  {{1, 0, 0}, {0, 9, 9}, true, true},
        {{1, 2, 0}, {1, 1, 8}, true, true},   {{1, 2, 0}, {1, 3, 0}, false, false},
    };
    for (const auto& c : cases) {
        m.unLockBook = c.unlock.book;
        m.unLockChapter = c.unlock.chapter;
        m.unLockLevel = c.unlock.level;
        const auto& a = c.asked;
        EXPECT_EQ(m.IsUnLock(a.book, a.chapter, a.level), c.level) << a.book << a.chapter << a.level;
        EXPECT_EQ(m.IsUnLockChapter(a.book, a.chapter), c.chapter) << a.book << a.chapter;
    }
}

TEST_F(PlayerModelTest, SwitchesAreOnExactlyWhenStoredAsOne) {
    // A 2 reads as off, unlike the hint agreement, where any value but 0 counts as yes. The next
    // save replaces it with 0.
    PlayerPrefs::SetInt("IsOnMusic", 2);
    PlayerPrefs::SetInt("IsOnSound", 0);
    PlayerModel& m = CreateModel(changes);
    EXPECT_FALSE(m.isOnMusic);
    EXPECT_FALSE(m.isOnSound);
    m.isOnSound = true;
    m.Save();
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnSound"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMusic"), 0);
}

TEST_F(PlayerModelTest, HintAdAgreementIsStoredAndFlushedAtOnce) {
    EXPECT_FALSE(PlayerModel::IsPlayAdUnlockHint());
    PlayerModel::IsPlayAdUnlockHint(true);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPlayAdUnlockHint"), 1);
    // The setter flushes by itself, without going through the model's save.
    EXPECT_FALSE(h.prefs().Dirty());
    EXPECT_TRUE(PlayerModel::IsPlayAdUnlockHint());
    PlayerPrefs::SetInt("IsPlayAdUnlockHint", 7);
    EXPECT_TRUE(PlayerModel::IsPlayAdUnlockHint()) << "any value but 0 means agreed";
    PlayerModel::IsPlayAdUnlockHint(false);
    EXPECT_EQ(PlayerPrefs::GetInt("IsPlayAdUnlockHint"), 0);
    EXPECT_FALSE(PlayerModel::IsPlayAdUnlockHint());
}

class PlayerModelTamperedTickTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PlayerModelTamperedTickTest, UnreadableDueTimeCountsAsLongPastWithALogLine) {
    harness::Harness h(Options());
    PlayerPrefs::SetString("LiveAddTime", GetParam());
    PlayerPrefs::SetInt("Live", 1);
    PlayerPrefs::SetInt("Coin", 777);
    int changes = 0;
    PlayerModel& m = CreateModel(changes);
    const int64_t now = Clock::NowTicks();

    EXPECT_TRUE(h.log().Contains("\"LiveAddTime\" holds \"" + std::string(GetParam()) + "\", not a tick count"));
    // An unreadable due time reads as long past, so the pass grants more periods than are missing
    // and the cap leaves 5.
    EXPECT_EQ(m.live, PlayerModel::LiveMax);
    EXPECT_EQ(m.liveAddTime, now + 600 * kSecond);
    EXPECT_EQ(PlayerPrefs::GetString("LiveAddTime"), std::to_string(now + 600 * kSecond)) << "repaired by the save";
    EXPECT_EQ(m.coin, 777) << "nothing else is lost";
}

// A strict reader is expected: trailing letters, a leading space, a plus sign, an exponent and a
// doubled minus are all refused, and so is a 20-digit number that doesn't fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(PlayerModel, PlayerModelTamperedTickTest,
                         ::testing::Values("abc", "", "12x", " 5", "+5", "1e9", "99999999999999999999", "--1"));

TEST(PlayerModelTamperedTest, UnreadableStartTimeCountsAsTheStartOfTimeAndIsRewritten) {
    harness::Harness h(Options());
    PlayerPrefs::SetString("GameStartTime", "yesterday");
    int changes = 0;
    PlayerModel& m = CreateModel(changes);
    EXPECT_TRUE(h.log().Contains("\"GameStartTime\" holds \"yesterday\", not a tick count"));
    EXPECT_TRUE(m.isFirstStartOfDay);
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), std::to_string(Clock::NowTicks()));
}

TEST(PlayerModelTamperedTest, ValuesOfTheWrongTypeReadAsTheirDefaults) {
    harness::Harness h(Options());
    // Text isn't converted, even when it looks like a number: the coins become the default 300,
    // not 5000, and the music stays on despite the "0".
    PlayerPrefs::SetString("Coin", "5000");
    PlayerPrefs::SetString("IsOnMusic", "0");
    PlayerPrefs::SetInt("LiveAddTime", 12);
    PlayerPrefs::SetInt("Live", 2);
    int changes = 0;
    PlayerModel& m = CreateModel(changes);

    EXPECT_TRUE(h.log().Contains("\"Coin\" holds text, not a number; using 300"));
    EXPECT_TRUE(h.log().Contains("\"IsOnMusic\" holds text"));
    EXPECT_TRUE(h.log().Contains("\"LiveAddTime\" holds a number"));
    EXPECT_EQ(m.coin, 300);
    EXPECT_TRUE(m.isOnMusic);
    // The due time of the wrong type counts as long past, so the 2 stored lives are filled up to
    // the cap.
    EXPECT_EQ(m.live, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 300) << "the save stores each key with its own type again";
    EXPECT_EQ(PlayerPrefs::GetString("LiveAddTime"), std::to_string(m.liveAddTime));
}

TEST(PlayerModelTamperedTest, TickCountsAtTheEndsOfTheRangeNeitherCrashNorWrap) {
    const std::string lowest = std::to_string(INT64_MIN), highest = std::to_string(INT64_MAX);
    {
        harness::Harness h(Options());
        // The distance from this value to now doesn't fit in a signed 64-bit number. A plain
        // subtraction would overflow, so the full 5 lives also show that the overdue time is
        // worked out without it.
        PlayerPrefs::SetString("LiveAddTime", lowest);
        PlayerPrefs::SetString("GameStartTime", lowest);
        PlayerPrefs::SetInt("Live", 0);
        int changes = 0;
        PlayerModel& m = CreateModel(changes);
        EXPECT_EQ(m.live, 5) << "a due time at the start of the range is long past";
        EXPECT_TRUE(m.isFirstStartOfDay);
        // An extreme but readable tick count is accepted without a complaint.
        EXPECT_FALSE(h.log().Contains("PlayerModel"));
    }
    {
        harness::Harness h(Options());
        PlayerPrefs::SetString("LiveAddTime", highest);
        PlayerPrefs::SetInt("Live", 0);
        int changes = 0;
        // Taken before the run, because RunFor moves the clock and the due time is measured from
        // creation.
        const int64_t created = Clock::NowTicks();
        PlayerModel& m = CreateModel(changes);
        h.RunFor(2);
        EXPECT_EQ(m.live, 0) << "not due yet";
        EXPECT_EQ(m.liveAddTime, created + 600 * kSecond)
            << "a due time at the end of the range comes one period after the start";
        EXPECT_TRUE(h.log().Contains("more than one refill period"));
        const std::string text = m.GetLiveAddRemainingTime();
        // About 598 seconds are left after the two seconds of play, which shows as nine minutes
        // and some seconds.
        EXPECT_EQ(text.substr(0, 3), "09:") << text;
        EXPECT_LT(std::stoi(text.substr(text.size() - 2)), 60);
        m.AddLive();
        EXPECT_EQ(m.live, 1);
    }
}

TEST(PlayerModelTamperedTest, LifeCountsAtTheEndsOfTheIntRangeStayInRange) {
    harness::Harness h(Options());
    PlayerPrefs::SetInt("Live", INT_MAX);
    // Keeps the refill away until the checks on the large count are done; a pass at creation would
    // cut it to 5.
    PlayerPrefs::SetString("LiveAddTime", std::to_string(Clock::NowTicks() + 100 * kSecond));
    int changes = 0;
    PlayerModel& m = CreateModel(changes);
    EXPECT_EQ(m.live, PlayerModel::MaxStoredLive) << "a stored count beyond any play reads as the largest one";
    m.AddLive();
    // The limit applies when the stored value is read, not to lives gained afterwards.
    EXPECT_EQ(m.live, PlayerModel::MaxStoredLive + 1);
    h.RunFor(101);
    EXPECT_EQ(m.live, 5) << "the refill brings lives back to the cap";
    m.live = INT_MIN;
    m.MinusLive();
    // One less than INT_MIN would be signed overflow, which is undefined in C++, so the count has
    // to stay where it is.
    EXPECT_EQ(m.live, INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("Live"), INT_MIN);
}

}  // namespace

namespace {

// Reading pulls a number to the nearer end of its range and logs the key: -1000 coins become 0,
// and 1 << 30 for the level becomes MaxPosition. Each limit belongs to its key, so coins, lives
// and positions have their own upper ends.
TEST(PlayerModelStoredRangeTest, StoredValuesOutsideTheirRangeReadAsTheNearestValidOne) {
    struct Case {
        const char* key;
        int stored;
        // A pointer to member, so one loop can check a different field in each row.
        int PlayerModel::*field;
        int expected;
    };
    const Case cases[] = {
        {"Coin", -1000, &PlayerModel::coin, 0},
        {"Coin", 2147483647, &PlayerModel::coin, PlayerModel::MaxCoin},
        {"Live", -3, &PlayerModel::live, 0},
        {"Live", 2147483647, &PlayerModel::live, PlayerModel::MaxStoredLive},
        {"UnLockChapter", -1, &PlayerModel::unLockChapter, 0},
        {"LevelIndex", 1 << 30, &PlayerModel::levelIndex, PlayerModel::MaxPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.stored));
        // A new harness for each row, so a value stored for one key can't affect the next.
        harness::Harness h(Options());
        platform::PlayerPrefs::SetInt(c.key, c.stored);
        // No life due yet, so the refill at creation leaves the count as read.
        platform::PlayerPrefs::SetString("LiveAddTime", std::to_string(Clock::NowTicks() + 100 * kSecond));
        int changes = 0;
        PlayerModel& model = CreateModel(changes);
        EXPECT_EQ(model.*(c.field), c.expected);
        EXPECT_TRUE(h.log().Contains(std::string("\"") + c.key + "\" holds"));
    }
}

}  // namespace
