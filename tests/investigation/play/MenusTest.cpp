// The investigation menus through the real scene and taps: home's play and book buttons, the book
// list's highlight and placeholder, the chapter and level lists with their locks, badges, back
// buttons and rebuilds, and the analytics of their openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/CellBook.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/CellLevel.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/story/StoryBooks.h"
#include "platform/ui/Text.h"
#include "tests/investigation/play/MenusFixture.h"

namespace {

using namespace investigation;
using menus_test::kFade;
using menus_test::kSwitch;
using Names = ads::AnEventName;
using Params = ads::AnEventParameterName;
using platform::PlayerPrefs;

// Drives the menu screens of the loaded investigation scene and checks what a player would see. A
// test first calls Load, because the fixture loads nothing by itself, sometimes seeding the store
// that the scene reads. It then brings a screen up by tapping or by a direct transition, runs
// frames until the switch has landed, and checks which screens are active, what their cells show,
// the manager's selection and the analytics sent. Selection, progress and lives live on the
// manager and its player model, so tests can alter them between loading and tapping.
class MenusTest : public menus_test::MenusFixture {
protected:
    // Shows the level list of that chapter in place of the home screen, as the chapter list would.
    FrameLevelList& ShowLevels(int book, int chapter) {
        // The indices go in before the transition, because the list builds its cells when it is
        // shown. Home must be the screen showing, since it is the one switched away from. With
        // both fade times at 0, two frames are enough.
        FrameLevelList& list = Get<FrameLevelList>();
        list.bookIndex = book;
        list.chapterIndex = chapter;
        MgrFrame::Transition(Get<FrameHome>(), list, 0, 0);
        h.Step(2);
        return list;
    }
    // Indices count from zero: Select(0, 1, 2) means the first book, its second chapter and that
    // chapter's third level. It changes the manager's selection and leaves the stored progress
    // alone.
    void Select(int book, int chapter, int level) {
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
    }
    // Ordered book, chapter, level, so one vector comparison covers all three.
    std::vector<int> Selection() { return {mgr().selectBookIndex, mgr().selectChapterIndex, mgr().selectLevelIndex}; }
};

TEST_F(MenusTest, HomeLogsItsOpeningOnceWithTheStoredProgress) {
    Load([] {
        PlayerPrefs::SetInt("Coin", 420);
        PlayerPrefs::SetInt("Live", 3);
        // The next life is not yet due, so the refill leaves the lives as stored.
        PlayerPrefs::SetString("LiveAddTime",
                               std::to_string(platform::Clock::NowTicks() + 300 * platform::Clock::TicksPerSecond));
        PlayerPrefs::SetInt("UnLockChapter", 1);
        PlayerPrefs::SetInt("UnLockLevel", 2);
    });
    h.RunFor(kFade);
    EXPECT_TRUE(Shown<FrameHome>());
    EXPECT_FALSE(Shown<FrameFirstOfDay>()) << "the day's gift was taken earlier";

    auto opened = h.Events(Names::HomeOpen);
    // Stops the test here when no event was sent, since opened[0] is read next.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].valueToSum, 1.0f);
    // IntParam gives -1000 for a missing or non-integer parameter, so an absent value fails the
    // comparison instead of throwing.
    EXPECT_EQ(IntParam(opened[0], Params::Coin), 420);
    EXPECT_EQ(IntParam(opened[0], Params::Live), 3);
    // The store counts from zero and the event from one: stored chapter 1 is reported as 2, and
    // stored level 2 as 3.
    EXPECT_EQ(IntParam(opened[0], Params::UnLockChapter), 2);
    EXPECT_EQ(IntParam(opened[0], Params::UnLockLevel), 3);

    // Shown again later in the run: no second start.
    MgrFrame::Transition(Get<FrameHome>(), Get<FrameBookList>(), 0, 0);
    h.Step(2);
    // Home has now been hidden and shown again, which would raise the count to 2 if the event were
    // tied to each showing.
    MgrFrame::Transition(Get<FrameBookList>(), Get<FrameHome>(), 0, 0);
    h.Step(2);
    EXPECT_TRUE(Shown<FrameHome>());
    EXPECT_EQ(h.Events(Names::HomeOpen).size(), 1u);
}

TEST_F(MenusTest, HomeCountersAndSettingsOpenTheirScreensOverTheHomeScreen) {
    struct Case {
        const char* name;
        // Pointers to members let the table exist before any scene does; they are applied to the
        // home screen and fixture inside the loop, after that case's Load.
        platform::Ref<platform::Button> FrameHome::*button;
        bool (MenusTest::*shown)();
    };
    const Case cases[] = {
        {"coins", &FrameHome::buttonShop, &MenusTest::Shown<FrameShop>},
        {"lives", &FrameHome::buttonLive, &MenusTest::Shown<FrameLive>},
        {"settings", &FrameHome::buttonSetting, &MenusTest::Shown<FrameSettings>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so the screen opened by the previous one no longer lies
        // over home. The home reference is taken after it for the same reason.
        Load();
        FrameHome& home = Get<FrameHome>();
        ASSERT_TRUE(home.*c.button);
        h.Tap(*(home.*c.button));
        h.RunFor(kFade);
        EXPECT_TRUE((this->*c.shown)());
        EXPECT_TRUE(Shown<FrameHome>());
    }
    // The counters show the stored coins and lives.
    player().coin = 321;
    // This runs in the scene of the last case, with the settings screen still open over home; home
    // stays active, so its counter can still be read.
    player().Save();
    h.Step(2);
    EXPECT_EQ(Get<FrameHome>().buttonShop->GetComponent<ButtonShop>()->textNum->text(), "321");
}

TEST_F(MenusTest, HomePlayGoesToTheLoadingScreenOrForAChaptersFirstLevelToItsStoryAndWithoutLivesToTheLivesScreen) {
    struct Case {
        const char* name;
        int level;
        int lives;
        bool loading, story, livesScreen;
    };
    // Lives are checked as well as the level: a single life is enough to start, and zero lives
    // leads to the lives screen. Level index 0 goes to the story, while index 2 goes straight to
    // loading.
    const Case cases[] = {
        {"level 3", 2, 5, true, false, false},
        {"first level", 0, 1, false, true, false},
        {"no lives", 2, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        FrameHome& home = Get<FrameHome>();
        Select(0, 1, c.level);
        player().live = c.lives;
        h.Tap(*home.buttonPlay);
        // Long enough for both fades, yet shorter than the roughly 2.1 s after which the loading
        // screen gives way to the game, so that screen is still up when it is checked.
        h.RunFor(kSwitch);
        EXPECT_EQ(home.playMethod, FrameHome::PlayMethodPlay);
        EXPECT_EQ(Shown<FrameLevelLoading>(), c.loading);
        EXPECT_EQ(Shown<FrameAnimation>(), c.story);
        EXPECT_EQ(Shown<FrameLive>(), c.livesScreen);
        EXPECT_EQ(Shown<FrameHome>(), c.livesScreen) << "the lives screen opens over the home screen";
        // Home plays the selection it was given; neither playing nor being turned away for lack of
        // lives may change it.
        EXPECT_EQ(Selection(), (std::vector<int>{0, 1, c.level}));
    }
}

TEST_F(MenusTest, BookListHighlightsThePlayersBookIgnoresComingSoonAndOpensTheChapterList) {
    Load([] {
        PlayerPrefs::SetInt("BookIndex", 1);
        PlayerPrefs::SetInt("UnLockBook", 1);
    });
    FrameHome& home = Get<FrameHome>();
    FrameBookList& books = Get<FrameBookList>();
    h.Tap(*home.buttonBook);
    h.Step(2);
    EXPECT_EQ(home.playMethod, FrameHome::PlayMethodBook);
    ASSERT_TRUE(Shown<FrameBookList>());
    // Each cell shows the title resources/books.xml gives its book.
    const std::vector<std::string> titles = investigation::RegisteredBookTitles();
    ASSERT_EQ(titles, (std::vector<std::string>{"The Lighthouse on Gull Rock", "The Night Express", "The Lady in Grey"}));
    // One cell per book, then the placeholder.
    std::vector<std::string> names, expected;
    // With three titles the expected names are Book1, Book2, Book3 and ComingSoon, so both the
    // order and the count of cells are checked.
    for (const auto& cell : books.cellBookList) names.push_back(cell->gameObject().name());
    for (size_t i = 1; i <= titles.size(); ++i) expected.push_back("Book" + std::to_string(i));
    expected.push_back("ComingSoon");
    EXPECT_EQ(names, expected);
    for (size_t i = 0; i < titles.size(); ++i) {
        bool shown = false;
        // The title is looked for among all the texts below the cell, so the test does not depend
        // on which of them carries it.
        for (const platform::Text* t : books.cellBookList[i]->gameObject().GetComponentsInChildren<platform::Text>(true)) {
            shown = shown || t->text() == titles[i];
        }
        EXPECT_TRUE(shown) << titles[i];
    }
    // Reads the cells afresh at each call, so the same check serves before and after taps and
    // after the list is shown again.
    auto highlighted = [&] {
        std::vector<bool> out;
        for (const auto& cell : books.cellBookList) out.push_back(cell->selectBox->gameObject().activeSelf());
        return out;
    };
    // Sized from the cells, placeholder included: with four cells the expectation is false, true,
    // false, false. Stored book index 1 is the second cell.
    std::vector<bool> secondOnly(books.cellBookList.size(), false);
    secondOnly[1] = true;
    EXPECT_EQ(highlighted(), secondOnly) << "the player's book, the second";

    h.Tap(*books.cellBookList.back()->button);
    // Waits a full switch although nothing should happen, so that a wrongly started one would have
    // landed before the checks.
    h.RunFor(kSwitch);
    EXPECT_TRUE(Shown<FrameBookList>());
    EXPECT_TRUE(Shown<FrameHome>());
    EXPECT_FALSE(Shown<FrameChapterList>());
    EXPECT_EQ(highlighted(), secondOnly) << "the player's book, the second";

    h.Tap(*books.cellBookList[0]->button);
    h.Step(2);
    EXPECT_FALSE(Shown<FrameBookList>());
    // The book list lay over home, so opening a chapter list has to hide both screens.
    EXPECT_FALSE(Shown<FrameHome>());
    ASSERT_TRUE(Shown<FrameChapterList>());
    FrameChapterList& chapters = Get<FrameChapterList>();
    EXPECT_EQ(chapters.bookIndex, 0);
    EXPECT_EQ(chapters.cellList.size(), mgr().books[0]->chapterList.size());
    // A count of one also shows that the tap on the placeholder logged no opening.
    EXPECT_EQ(h.Events(Names::ChapterListOpen).size(), 1u);

    // Back on the book list (as after the chapter list's back button), its own back button goes home.
    MgrFrame::Transition(chapters, books, 0, 0);
    h.Step(2);
    EXPECT_EQ(highlighted(), secondOnly) << "the player's book, not the one tapped";
    // Choosing a book hid home, so going back has to end with home active again.
    h.Tap(*books.buttonBack);
    h.Step(2);
    EXPECT_FALSE(Shown<FrameBookList>());
    EXPECT_TRUE(Shown<FrameHome>());
}

TEST_F(MenusTest, ChapterListShowsEachChapterLocksThoseAheadOfTheProgressAndALockedOneRefusesItsTap) {
    Load([] {
        PlayerPrefs::SetInt("UnLockChapter", 1);
        PlayerPrefs::SetInt("ChapterIndex", 0);
    });
    // The selection differs from the stored chapter: the selection is highlighted.
    Select(0, 1, 0);
    FrameChapterList& list = ShowChapters(0);
    const auto& chapters = mgr().books[0]->chapterList;
    ASSERT_EQ(list.cellList.size(), chapters.size());
    // The checks below rely on exactly three chapters: with progress at 1, indices 0 and 1 are
    // open and index 2 is the one locked.
    ASSERT_EQ(chapters.size(), 3u);
    for (size_t i = 0; i < list.cellList.size(); ++i) {
        SCOPED_TRACE(i);
        CellChapter& cell = *list.cellList[i];
        EXPECT_EQ(cell.gameObject().name(), "Cell" + std::to_string(i));
        EXPECT_TRUE(cell.gameObject().activeSelf());
        EXPECT_EQ(cell.textTitle->text(), chapters[i].title);
        // Asserted first because the next line reads the sprite's name through it.
        ASSERT_TRUE(cell.ImageChaper->sprite());
        EXPECT_EQ(cell.ImageChaper->sprite()->name, "chapter");
        EXPECT_EQ(cell.imageSelected->gameObject().activeSelf(), i == 1);
        EXPECT_EQ(cell.goLock->activeSelf(), i == 2);
    }
    // Were the template left active, it would appear as an extra cell beside the real ones.
    EXPECT_FALSE(list.cellTemplate->gameObject().activeSelf());

    h.Tap(*list.cellList[2]);
    h.RunFor(kSwitch);
    EXPECT_TRUE(Shown<FrameChapterList>()) << "a locked chapter cannot be opened";
    EXPECT_FALSE(Shown<FrameLevelList>());

    // Index 1 equals the stored progress, the edge case: the chapter reached is itself open.
    h.Tap(*list.cellList[1]);
    h.RunFor(kSwitch);
    EXPECT_FALSE(Shown<FrameChapterList>());
    ASSERT_TRUE(Shown<FrameLevelList>());
    FrameLevelList& levels = Get<FrameLevelList>();
    EXPECT_EQ(levels.bookIndex, 0);
    EXPECT_EQ(levels.chapterIndex, 1);
    EXPECT_EQ(levels.textTitle->text(), chapters[1].title);
}

TEST_F(MenusTest, ChapterListBackFollowsHowThePlayerLeftHome) {
    struct Case {
        int playMethod;
        bool toHome;
    };
    // Only PlayMethodPlay leads back to home; 0 and PlayMethodBook both lead to the book list.
    for (const Case c : {Case{0, false}, Case{FrameHome::PlayMethodPlay, true}, Case{FrameHome::PlayMethodBook, false}}) {
        SCOPED_TRACE(c.playMethod);
        Load();
        // Set directly in place of tapping home's play or book button, which would record it. It
        // has to be in place before the back button is tapped.
        Get<FrameHome>().playMethod = c.playMethod;
        FrameChapterList& list = ShowChapters(0);
        h.Tap(*list.buttonBack);
        h.RunFor(kSwitch);
        EXPECT_FALSE(Shown<FrameChapterList>());
        EXPECT_EQ(Shown<FrameHome>(), c.toHome);
        EXPECT_EQ(Shown<FrameBookList>(), !c.toHome);
    }
}

// Book 1's first chapter grown to twelve levels whose modes run day, night, an unknown mode and a
// negative one.
void GrowFirstChapter(MgrGame& mgr) {
    InfoChapter& chapter = mgr.books[0]->chapterList[0];
    // A copy, not a reference: assign replaces the vector's elements, so a reference to the first
    // one would not survive to be copied twelve times.
    const InfoLevel model = chapter.infoLevelList[0];
    chapter.infoLevelList.assign(12, model);
    // Mode 1 stands at indices 1, 4, 7 and 11, so those are the night levels; the unknown mode is
    // at 5 and the negative one at 8.
    const int modes[] = {0, 1, 0, 0, 1, 7, 0, 1, -1, 0, 0, 1};
    for (int i = 0; i < 12; ++i) chapter.infoLevelList[static_cast<size_t>(i)].mode = modes[i];
    // The count is held apart from the vector, so both are changed to keep them in step.
    chapter.levelCount = 12;
}

TEST_F(MenusTest, LevelListNumbersTwelveCellsWithTheirBadgesAndLocksAndAShowingAfterProgressRebuildsThem) {
    Load();
    // Alters the books of the scene just loaded, so it must follow Load and come before the level
    // list builds its cells.
    GrowFirstChapter(mgr());
    // Set once the chapter has grown: a stored position beyond the story is brought into it.
    player().unLockLevel = 4;
    player().Save();
    FrameLevelList& list = ShowLevels(0, 0);
    const auto& levels = mgr().books[0]->chapterList[0].infoLevelList;
    ASSERT_EQ(list.cellList.size(), 12u);
    EXPECT_EQ(list.textTitle->text(), mgr().books[0]->chapterList[0].title);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        CellLevel& cell = *list.cellList[static_cast<size_t>(i)];
        EXPECT_EQ(cell.gameObject().name(), "Cell" + std::to_string(i));
        EXPECT_EQ(cell.textTitle->text(), std::to_string(i + 1));
        // With progress at 4, cells 0 to 3 are won, cell 4 is open and unmarked, and cells 5 to 11
        // are locked.
        EXPECT_EQ(cell.goLock->activeSelf(), i > 4);
        ASSERT_TRUE(cell.goDone);
        EXPECT_EQ(cell.goDone->activeSelf(), i < 4) << "won levels are marked, the open one is not";
        // Day, unknown and negative modes all expect a hidden badge; the sprite is compared only
        // where one shows.
        const bool night = levels[static_cast<size_t>(i)].mode == 1;
        EXPECT_EQ(cell.imageMode->gameObject().activeSelf(), night);
        if (night) {
            EXPECT_EQ(cell.imageMode->sprite(), cell.spModes[1]);
        }
    }
    EXPECT_TRUE(h.log().Contains("level mode -1 has no badge"));
    auto opened = h.Events(Names::LevelListOpen);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(IntParam(opened[0], Params::Book), 1);
    EXPECT_EQ(IntParam(opened[0], Params::Chapter), 1);

    // Unlocked in between (a level won): showing the list again builds fresh cells.
    const platform::Ref<CellLevel> old = list.cellList[6];
    player().UnLock(0, 0, 6);
    MgrFrame::Transition(list, Get<FrameHome>(), 0, 0);
    h.Step(2);
    MgrFrame::Transition(Get<FrameHome>(), list, 0, 0);
    h.Step(2);
    EXPECT_FALSE(old) << "the old cells are gone";
    ASSERT_EQ(list.cellList.size(), 12u);
    // The boundary has moved from 4 to 6: cells 0 to 5 are won, 6 is open and 7 to 11 are locked.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(list.cellList[static_cast<size_t>(i)]->goLock->activeSelf(), i > 6) << i;
        EXPECT_EQ(list.cellList[static_cast<size_t>(i)]->goDone->activeSelf(), i < 6) << i;
    }
    EXPECT_EQ(h.Events(Names::LevelListOpen).size(), 2u);
}

// Once the unlock has moved to a later chapter, every level of the chapter before is won, its last
// one included; in the chapter reached nothing is won yet.
TEST_F(MenusTest, LevelListMarksAChaptersLastLevelWonOnceTheNextChapterIsOpen) {
    Load([] {
        PlayerPrefs::SetInt("UnLockChapter", 1);
        PlayerPrefs::SetInt("UnLockLevel", 0);
    });
    const struct {
        int chapter;
        bool won;
    } cases[] = {{0, true}, {1, false}};
    // The unlocked level is 0 here, so comparing level numbers alone would mark nothing won in
    // chapter 0. The chapter has to be compared first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        FrameLevelList& list = ShowLevels(0, c.chapter);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(list.cellList.empty());
        for (const auto& cell : list.cellList) {
            EXPECT_EQ(cell->goDone->activeSelf(), c.won);
            EXPECT_FALSE(cell->goDone->activeSelf() && cell->goLock->activeSelf());
        }
        // ShowLevels switches away from home, so home is put back for the next case.
        MgrFrame::Transition(list, Get<FrameHome>(), 0, 0);
        h.Step(2);
    }
}

TEST_F(MenusTest, LevelCellTapsPlayTheLevelUnlessItIsLockedOrTheLivesAreGone) {
    struct Case {
        const char* name;
        int level;
        int lives;
        bool plays, livesScreen;
    };
    const Case cases[] = {
        {"level 3", 2, 5, true, false},
        {"first level", 0, 5, true, false},
        {"locked", 4, 5, false, false},
        {"no lives", 2, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([] { PlayerPrefs::SetInt("UnLockLevel", 3); });
        GrowFirstChapter(mgr());
        // A selection that no case taps, so an untouched one, {1, 1, 1}, can be told from one
        // written by the tap, such as {0, 0, 2}.
        Select(1, 1, 1);
        FrameLevelList& list = ShowLevels(0, 0);
        // Changed after the cells are built, so the tap has to go by the lives at that moment.
        player().live = c.lives;
        h.Tap(*list.cellList[static_cast<size_t>(c.level)]);
        h.RunFor(kSwitch);
        // The level list stays active for a locked level and also beneath the lives screen.
        EXPECT_EQ(Shown<FrameLevelList>(), !c.plays);
        EXPECT_EQ(Shown<FrameLive>(), c.livesScreen);
        EXPECT_EQ(Shown<FrameLevelLoading>(), c.plays && c.level != 0);
        EXPECT_EQ(Shown<FrameAnimation>(), c.plays && c.level == 0);
        // A refused tap must leave the earlier selection whole, while an accepted one replaces all
        // three indices.
        const std::vector<int> expected = c.plays ? std::vector<int>{0, 0, c.level} : std::vector<int>{1, 1, 1};
        EXPECT_EQ(Selection(), expected);
    }
}

TEST_F(MenusTest, LevelListBackReturnsToTheChapterList) {
    Load();
    FrameLevelList& list = ShowLevels(0, 1);
    h.Tap(*list.buttonBack);
    h.RunFor(kSwitch);
    EXPECT_FALSE(Shown<FrameLevelList>());
    ASSERT_TRUE(Shown<FrameChapterList>());
    // The chapter list was not shown earlier in this test, so its cells have to come from this
    // return.
    EXPECT_EQ(Get<FrameChapterList>().cellList.size(), mgr().books[0]->chapterList.size());
}

}  // namespace
