// The investigation game scene as the app builds it, and the way between the two games: the screens
// all exist and are found by class, the services are wired, and a player goes knife -> investigation
// -> knife with both games' progress and the knife panels intact.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/SdkNetAd.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComClickSound.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/UISwitch.h"
#include "investigation/play/CellLevel.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/services/FrameQuitApp.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/screens/UIManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/ui/UI.h"
#include "scenes/GameSwitch.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Content.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;

// The launch scene goes on to `gameScene`, so this one field decides which game a harness started
// from the splash ends up in. Tests that load a game's scene directly pass that same scene here.
harness::HarnessOptions Options(int gameScene) {
    harness::HarnessOptions o;
    o.sceneOptions.gameScene = gameScene;
    return o;
}

// Looks through all the loaded scenes and not just the active one, so a scene left loaded beside
// the new one is still found. The walk between the games uses this to show that the old scene is
// really gone.
bool Loaded(int buildIndex) {
    for (platform::Scene* s : platform::SceneManager::LoadedScenes()) {
        if (s->buildIndex() == buildIndex) return true;
    }
    return false;
}

// A screen class the scene does not hold.
class FrameNowhere : public FrameOf<FrameNowhere> {};

// Asks for that screen every frame; `after` tells whether the frame's work went past the lookup.
class AsksForNowhere : public platform::ComponentOf<AsksForNowhere> {
public:
    // Stays false as long as the lookup in Update does not return to it.
    bool after = false;
    int frames = 0;
    // The frame is counted before the lookup and `after` is set behind it, so the pair tells
    // "never called" from "called but stopped". Three steps must give frames 3 and after false.
    void Update() override {
        ++frames;
        MgrFrame::Get<FrameNowhere>();
        after = true;
    }
};

// googletest builds a new fixture for each test, so each one starts with its own engine and a
// freshly loaded scene. The day's gift is taken before the scene loads, and the tests then count
// on the home screen being the only one open.
class InvestigationScene : public ::testing::Test {
protected:
    InvestigationScene() : h(Options(scenes::kInvestigationScene)) {
        harness::TakeTodaysGift();
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
    }

    // The screens below the root in their order, and which of them are open.
    std::vector<std::string> OpenScreens() {
        // Walks the direct children of the manager's root in sibling order. The order of the names
        // is therefore part of what a test compares: {"FrameBookList", "FrameShop"} also says that
        // the shop comes after the book list.
        std::vector<std::string> out;
        platform::Transform& root = MgrFrame::ins->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            platform::GameObject& child = root.GetChild(i).gameObject();
            // A child without a FrameBase is not a screen and is passed over. `activeSelf` asks
            // for the child's own switch, whatever its parents are set to.
            if (child.GetComponent<FrameBase>() && child.activeSelf()) out.push_back(child.name());
        }
        return out;
    }

    // Constructed before the constructor's body runs, which needs it to load the scene, and
    // destroyed with the fixture after each test.
    harness::Harness h;
};

// Looks a screen up by its class alone and then checks that the object found carries the expected
// name. A closed screen must be found too, as nearly all of them are closed when this runs.
template <class T>
void ExpectFound(const char* name, bool popup) {
    SCOPED_TRACE(name);
    T& screen = MgrFrame::Get<T>();
    EXPECT_EQ(screen.gameObject().name(), name);
    // Compares two truths, so it fails both for a popup without ComPopFrame and for a full screen
    // that has one. The word `template` is needed because the type of `screen` depends on T.
    EXPECT_EQ(screen.template GetComponent<ComPopFrame>() != nullptr, popup);
    if (popup) {
        EXPECT_NE(screen.transform().Find("Popup"), nullptr);
    }
}

// Seven full screens and thirteen popups make the twenty. The last check comes after all the
// lookups, so it also shows that looking a screen up does not open it.
TEST_F(InvestigationScene, HoldsTheTwentyScreensFoundByClassWithHomeOpen) {
    ExpectFound<FrameHome>("FrameHome", false);
    ExpectFound<FrameBookList>("FrameBookList", false);
    ExpectFound<FrameChapterList>("FrameChapterList", false);
    ExpectFound<FrameLevelList>("FrameLevelList", false);
    ExpectFound<FrameLevelLoading>("FrameLevelLoading", false);
    ExpectFound<FrameAnimation>("FrameAnimation", false);
    ExpectFound<FrameGame>("FrameGame", false);
    ExpectFound<FramePause>("FramePause", true);
    ExpectFound<FrameQuitLevel>("FrameQuitLevel", true);
    ExpectFound<FrameTimeIsUp>("FrameTimeIsUp", true);
    ExpectFound<FrameUnlockHint>("FrameUnlockHint", true);
    ExpectFound<FrameFindClue>("FrameFindClue", true);
    ExpectFound<FrameEndingWin>("FrameEndingWin", true);
    ExpectFound<FrameEndingFail>("FrameEndingFail", true);
    ExpectFound<FrameShop>("FrameShop", true);
    ExpectFound<FrameLive>("FrameLive", true);
    ExpectFound<FrameFirstOfDay>("FrameFirstOfDay", true);
    ExpectFound<FrameSettings>("FrameSettings", true);
    ExpectFound<FrameReport>("FrameReport", true);
    ExpectFound<FrameQuitApp>("FrameQuitApp", true);
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"FrameHome"});
}

TEST_F(InvestigationScene, AMissingScreenClassIsLoggedAndTheHandlerStops) {
    // The caller is an object of its own outside the screens' root, so it cannot show up in
    // OpenScreens().
    auto& caller = platform::GameObject::Create("Caller").AddComponent<AsksForNowhere>();
    h.Step(3);
    // The failed lookup ends that one Update only: the component is called again on the next
    // frame, which gives three calls for three steps.
    EXPECT_EQ(caller.frames, 3);
    EXPECT_FALSE(caller.after);
    // The message is matched in two pieces, so the words between them may change without breaking
    // the test.
    EXPECT_TRUE(h.log().Contains("没有找到"));
    EXPECT_TRUE(h.log().Contains("FrameNowhere 类型的实例"));
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"FrameHome"});
}

TEST_F(InvestigationScene, ServicesAreWiredToTheManagerAndItsBooks) {
    // The ASSERT lines come first because the code below goes through these pointers. A missing
    // service then ends the test with a message and not with a crash.
    ASSERT_TRUE(MgrGame::ins);
    ASSERT_TRUE(MgrGame::ins->playerModel);
    for (const auto& book : MgrGame::ins->books) EXPECT_NE(book, nullptr);
    ASSERT_TRUE(MgrSprite::ins);
    ASSERT_TRUE(MgrSound::ins);
    MgrSound& sound = *MgrSound::ins;
    ASSERT_TRUE(sound.aSourceMusic);
    ASSERT_TRUE(sound.aSourceSound);
    // Each clip slot of the sound manager is listed by hand. A clip added there has to be added
    // here as well to be checked.
    const platform::AudioClipPtr clips[] = {sound.clipBg,   sound.clipClick, sound.clipCountDown, sound.clipGameOver,
                                            sound.clipHint, sound.clipRight, sound.clipSpin,      sound.clipFinish,
                                            sound.clipWin,  sound.clipWrong};
    for (const auto& clip : clips) {
        // Stops at a null clip, as the next line reads its length and name. A length above zero
        // shows there is sound to play and not just an object in the slot.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f) << clip->name;
    }
    // The music source loops the background clip by itself; cues play on the other source.
    EXPECT_TRUE(sound.aSourceMusic->loop);
    EXPECT_EQ(sound.aSourceMusic->clip, sound.clipBg);
    EXPECT_TRUE(sound.aSourceMusic->isPlaying());
    EXPECT_FALSE(sound.aSourceSound->isPlaying());
}

// Setting a flag on the player model is not enough by itself here: each change is followed by
// Save(), and the sources are checked straight after it with no frame in between.
TEST_F(InvestigationScene, SettingsMuteTheRealSources) {
    MgrSound& sound = *MgrSound::ins;
    PlayerModel& player = *MgrGame::ins->playerModel;
    player.isOnMusic = false;
    player.Save();
    EXPECT_TRUE(sound.aSourceMusic->mute);
    EXPECT_FALSE(sound.aSourceSound->mute);
    // Muted music keeps playing silently, so switching it on again needs no restart.
    EXPECT_TRUE(sound.aSourceMusic->isPlaying());
    // Both flags change under a single Save() and in opposite directions. Mixing up the two
    // sources, or failing to lift a mute, would show in the next two checks.
    player.isOnSound = false;
    player.isOnMusic = true;
    player.Save();
    EXPECT_FALSE(sound.aSourceMusic->mute);
    EXPECT_TRUE(sound.aSourceSound->mute);
}

TEST_F(InvestigationScene, ScreensOpenAndCloseThroughTheScreenManager) {
    FrameHome& home = MgrFrame::Get<FrameHome>();
    FrameBookList& books = MgrFrame::Get<FrameBookList>();
    // The two times add up to 1.2 seconds, and the run of 1.4 leaves 0.2 to spare before the open
    // screens are compared.
    MgrFrame::Transition(home, books, 0.6f, 0.6f);
    h.RunFor(1.4f);
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"FrameBookList"});

    FrameShop& shop = MgrFrame::Get<FrameShop>();
    shop.Open();
    h.RunFor(0.7f);
    // A popup opens over the current screen without closing it, so both are listed here, and
    // closing the shop leaves the book list as it was.
    EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"FrameBookList", "FrameShop"}));
    shop.Close();
    h.RunFor(0.7f);
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{"FrameBookList"});
    // The fade image rests between transitions.
    ASSERT_TRUE(MgrFrame::fadeBg);
    EXPECT_FALSE(MgrFrame::fadeBg->gameObject().activeSelf());
}

// Every button of every screen and popup plays the click once (cell templates carry it to their
// copies); a picture's point buttons answer with the right sound only; a button that takes no
// click stays silent.
TEST_F(InvestigationScene, EveryButtonClicksAndAPointAnswersWithTheRightSoundOnly) {
    GameImageArea& top = *MgrFrame::Get<FrameGame>().top;
    std::vector<std::string> silent;
    // The argument `true` takes in inactive objects, so the buttons of closed screens and the cell
    // templates are checked as well. The walk runs before the game screen has been opened.
    for (platform::Button* button : MgrFrame::ins->GetComponentsInChildren<platform::Button>(true)) {
        // Compares object addresses and not names, so exactly two objects are excused from the
        // click: the point templates of the upper and the lower picture.
        const bool point = &button->gameObject() == &top.pImagePoint->gameObject() ||
                           &button->gameObject() == &MgrFrame::Get<FrameGame>().bottom->pImagePoint->gameObject();
        const size_t sounds = button->gameObject().GetComponents<ComClickSound>().size();
        // The count must match exactly, since a second ComClickSound on a button would be as wrong
        // as none. Offenders are gathered by name, so one failing run lists them all.
        if (sounds != (point ? 0u : 1u)) silent.push_back(button->gameObject().name() + " carries " + std::to_string(sounds));
    }
    EXPECT_TRUE(silent.empty()) << ::testing::PrintToString(silent);

    const std::string click = MgrSound::ins->clipClick->name;
    const std::string right = MgrSound::ins->clipRight->name;
    // Counts over all the audio events recorded since the harness started, so the numbers below
    // are running totals: 1 after the settings button, 2 after the switch, still 2 after the
    // disabled cell, 3 after the enabled one. Only one-shot plays count, which leaves out the
    // looping music.
    auto plays = [](const std::string& clip) {
        int n = 0;
        for (const auto& e : platform::AudioSystem::Current().events()) {
            n += e.kind == platform::AudioEvent::Kind::PlayOneShot && e.clip == clip;
        }
        return n;
    };
    // Goes through a screen position as a finger does, so the object has to be open and within
    // reach of the tap. That is why the test lets a popup settle before tapping inside it.
    auto tap = [&](const platform::GameObject& obj) { h.Tap(platform::UI::ScreenCenterOf(obj)); };

    // A screen's own button, a switch, a copied list cell.
    tap(MgrFrame::Get<FrameHome>().buttonSetting->gameObject());
    EXPECT_EQ(plays(click), 1);
    h.RunFor(0.7f);
    tap(MgrFrame::Get<FrameSettings>().switchSound->button->gameObject());
    EXPECT_EQ(plays(click), 2);
    // Switched off directly and not through Close(), so there is no closing time to wait for
    // before the list is tapped.
    MgrFrame::Get<FrameSettings>().gameObject().SetActive(false);
    FrameLevelList& list = MgrFrame::Get<FrameLevelList>();
    MgrFrame::Transition(MgrFrame::Get<FrameHome>(), list, 0, 0);
    h.Step(3);
    ASSERT_FALSE(list.cellList.empty());
    // The same cell is tapped twice with only this flag changed between the taps, so the flag
    // alone accounts for the silence.
    list.cellList[0]->button->interactable(false);
    tap(list.cellList[0]->button->gameObject());
    EXPECT_EQ(plays(click), 2) << "a button that is not interactable stays silent";
    list.cellList[0]->button->interactable(true);
    tap(list.cellList[0]->button->gameObject());
    EXPECT_EQ(plays(click), 3);

    // On the game screen the hint button clicks, a point does not.
    MgrFrame::Transition(list, MgrFrame::Get<FrameGame>(), 0, 0);
    h.RunFor(1.5f);
    ASSERT_TRUE(MgrGame::ins->gameModel && !top.pointList.empty());
    // Taken afresh here, so the checks below measure only what the point and the hint button add.
    const int clicks = plays(click);
    tap(top.pointList[0]->gameObject());
    EXPECT_EQ(plays(right), 1);
    EXPECT_EQ(plays(click), clicks);
    tap(MgrFrame::Get<FrameGame>().buttonHint->gameObject());
    EXPECT_EQ(plays(click), clicks + 1);
}

// A stored position outside the story (with a valid checksum) moves to the nearest level the story
// holds, with a log line, and that level plays.
TEST(InvestigationStoredPosition, IsClampedToTheStoryAndItsLevelPlays) {
    // `stored` lists just the keys a case writes; the others keep what the harness starts with.
    // `last` is where the player should end up, and `unlock` the furthest position open to them.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
        MgrGame::LevelRef last;
        MgrGame::LevelRef unlock;
    };
    // The story's very last level, whatever the number of books: {-1, -1, -1} in a case below.
    constexpr MgrGame::LevelRef kEnd{-1, -1, -1};
    // All indexes count from zero, so "level 51" is stored as 50 and lands on {0, 0, 3}, the
    // fourth and last level of the first chapter. A chapter past the end goes to the last chapter
    // of that book, {1, 2, 0}, while a book past the end goes to the story's very last level. The
    // last case moves only the unlock position and leaves the other one at the start.
    const Case cases[] = {
        {"level 51", {{"LevelIndex", 50}}, {0, 0, 3}, {0, 0, 0}},
        {"book 6", {{"BookIndex", 5}, {"ChapterIndex", 2}, {"LevelIndex", 4}}, kEnd, {0, 0, 0}},
        {"chapter 41 of book 2", {{"BookIndex", 1}, {"ChapterIndex", 40}}, {1, 2, 0}, {0, 0, 0}},
        {"an unlock position past the end", {{"UnLockBook", 9}, {"UnLockChapter", 9}, {"UnLockLevel", 999}},
         {0, 0, 0}, kEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has an engine of its own, so keys stored by one case cannot reach the next.
        harness::Harness h(Options(scenes::kInvestigationScene));
        harness::TakeTodaysGift();
        // Written after the harness exists and before the scene loads, because the position is put
        // right while the scene starts.
        for (const auto& [key, value] : c.stored) platform::PlayerPrefs::SetInt(key, value);
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
        MgrGame& mgr = *MgrGame::ins;
        PlayerModel& player = *mgr.playerModel;
        // Turns the marker into a real position and returns any other one unchanged. It reads the
        // loaded books, so it can only be used once the scene is up. If the last of 2 books had 3
        // chapters with 5 levels in the third, the marker would become {1, 2, 4}.
        const auto resolved = [&mgr, kEnd](MgrGame::LevelRef ref) {
            if (!(ref == kEnd)) return ref;
            const int book = mgr.BookCount() - 1;
            const auto& chapters = mgr.books[static_cast<size_t>(book)]->chapterList;
            return MgrGame::LevelRef{book, static_cast<int>(chapters.size()) - 1, chapters.back().levelCount - 1};
        };
        const MgrGame::LevelRef last = resolved(c.last), unlock = resolved(c.unlock);
        EXPECT_EQ((MgrGame::LevelRef{player.bookIndex, player.chapterIndex, player.levelIndex}), last);
        // The manager keeps its own selection beside the player's stored position. Both must be
        // corrected, as the level that opens is the selected one.
        EXPECT_EQ((MgrGame::LevelRef{mgr.selectBookIndex, mgr.selectChapterIndex, mgr.selectLevelIndex}), last);
        EXPECT_EQ((MgrGame::LevelRef{player.unLockBook, player.unLockChapter, player.unLockLevel}), unlock);
        EXPECT_TRUE(h.log().Contains("is outside the story; using"));
        // Waits for pending writes before the value is read back. The default of -1 is no valid
        // index, so a key that was never stored fails the comparison.
        h.prefs().WaitForWrites();
        EXPECT_EQ(platform::PlayerPrefs::GetInt("LevelIndex", -1), last.level) << "stored back";

        MgrFrame::Transition(MgrFrame::Get<FrameHome>(), MgrFrame::Get<FrameGame>(), 0, 0);
        // The transition itself takes no time; the eight seconds are for the level to open and its
        // clock to run down past the limit checked below.
        h.RunFor(8);
        ASSERT_TRUE(mgr.gameModel);
        EXPECT_TRUE(mgr.gameModel->HasLevel());
        EXPECT_LT(mgr.gameModel->timeRemaining, 119.0f) << "the clock runs";
    }
}

// The resources folder renamed away: the home screen says which books are missing and where the
// game looked, the log says it once, and play goes nowhere.
TEST(InvestigationWithoutResources, TheHomeScreenNamesWhatIsMissingAndWhereItLooked) {
    // Only the outer folder is made. The "resources" folder inside it is never created, and that
    // is what the harness is pointed at.
    const auto folder = harness::MakeTempFolder("ft-no-resources");
    harness::HarnessOptions o = Options(scenes::kInvestigationScene);
    o.resourcesRoot = folder / "resources";
    {
        harness::Harness h(o);
        harness::TakeTodaysGift();
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
        FrameHome& home = MgrFrame::Get<FrameHome>();
        ASSERT_TRUE(home.textNotice);
        // Asks for `activeInHierarchy`, since a notice below a hidden parent would not be seen by
        // the player.
        EXPECT_TRUE(home.textNotice->gameObject().activeInHierarchy());
        const std::string notice = home.textNotice->text();
        // Without the list of books the folders count, and at least the first book is looked for.
        EXPECT_NE(notice.find((o.resourcesRoot / "book1" / "book.xml").string()), std::string::npos) << notice;
        EXPECT_TRUE(h.log().Contains((o.resourcesRoot / "books.xml").string() + " cannot be read"));
        // Counts the lines that start with this sentence, so a message repeated on each frame
        // would fail as surely as a missing one.
        int logged = 0;
        for (const auto& line : h.log().Lines()) logged += line.text.starts_with("The story cannot be played in full.");
        EXPECT_EQ(logged, 1);
        // The button still takes the tap here; what must not happen is a change of screen. Two
        // seconds later home is still showing and neither the loading screen nor the animation has
        // opened.
        h.Tap(platform::UI::ScreenCenterOf(home.buttonPlay->gameObject()));
        h.RunFor(2);
        EXPECT_TRUE(home.gameObject().activeInHierarchy());
        EXPECT_FALSE(MgrFrame::Get<FrameLevelLoading>().gameObject().activeInHierarchy());
        EXPECT_FALSE(MgrFrame::Get<FrameAnimation>().gameObject().activeInHierarchy());
    }
    {
        // With the story in place the notice stays hidden.
        harness::Harness h(Options(scenes::kInvestigationScene));
        harness::TakeTodaysGift();
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
        EXPECT_FALSE(MgrFrame::Get<FrameHome>().textNotice->gameObject().activeInHierarchy());
    }
    // Comes after the inner blocks, so both engines are gone before the folder is deleted.
    std::filesystem::remove_all(folder);
}

// A book whose chapter 1 has a level without points (level 2) and a level with a point outside the
// picture (level 3): the book still loads, each bad level is logged and left out, a player who
// reaches one sees why on the game screen and leaves by the pause button at no cost, and the
// chapter plays on: winning level 1 unlocks level 4, which plays.
TEST(InvestigationWithBadLevels, ALevelTheCheckRefusesShowsWhyAndTheChapterPlaysOn) {
    const auto folder = harness::MakeTempFolder("ft-bad-levels");
    const auto root = folder / "resources";
    // The damage below is done to a full copy, so the resources the other tests use stay as they
    // are.
    std::filesystem::copy(scenes::DefaultResourcesRoot(), root, std::filesystem::copy_options::recursive);
    std::string book;
    {
        // Read and written in binary mode, so nothing in the file changes but the two edits.
        std::ifstream in(root / "book1" / "book.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        book = text.str();
    }
    // Finds the title first and then the first <Points> after it, which picks out level 2. If the
    // title is not there, the inner search gives npos, the outer one then starts at npos and fails
    // too, and the assert catches both.
    const size_t level2 = book.find("<Points>", book.find("<Title>A visitor was expected</Title>"));
    ASSERT_NE(level2, std::string::npos);
    // The 9 is the length of "</Points>", so the cut runs from the opening tag through the end of
    // the closing one.
    book.replace(level2, book.find("</Points>", level2) + 9 - level2, "<Points></Points>");
    // The lens of level 3, wherever the book puts it, moved past the picture's right edge.
    const size_t lensPoint = book.find("<Point name=\"lens\"");
    ASSERT_NE(lensPoint, std::string::npos);
    // Searched after the first edit, which shifts whatever follows it. The text from the tag's '>'
    // up to the comma is the x coordinate; at 2000 the point lies well outside a picture 1024
    // pixels wide.
    const size_t lens = book.find('>', lensPoint) + 1;
    book.replace(lens, book.find(',', lens) - lens, "2000");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // harness below loads it.
    std::ofstream(root / "book1" / "book.xml", std::ios::binary) << book;

    harness::HarnessOptions o = Options(scenes::kInvestigationScene);
    o.resourcesRoot = root;
    {
        harness::Harness h(o);
        harness::OpenInvestigation(h);
        h.RunFor(1);
        MgrGame& mgr = *MgrGame::ins;
        ASSERT_TRUE(mgr.books[0]) << "one bad level does not drop the book";
        // Levels left out are reported in the log only. The notice for a story that cannot be
        // played in full stays empty.
        EXPECT_TRUE(mgr.storyNotice.empty()) << mgr.storyNotice;
        EXPECT_TRUE(h.log().Contains("story book book1/book: chapter 1 level 2 is left out: chapter 1 level 2: a level "
                                     "needs at least one <Point>"));
        EXPECT_TRUE(h.log().Contains("story book book1/book: chapter 1 level 3 is left out: chapter 1 level 3 point "
                                     "\"lens\": its tap rectangle of 120 pixels reaches beyond the 1024 x 768 picture"));
        PlayerModel& player = *mgr.playerModel;
        FrameGame& screen = MgrFrame::Get<FrameGame>();
        // Selects a level of the first chapter by its zero-based index and opens the game screen
        // on it. The ASSERT inside leaves only this lambda, so the test itself goes on after a
        // failure here.
        auto play = [&](int level) {
            mgr.selectBookIndex = 0;
            mgr.selectChapterIndex = 0;
            mgr.selectLevelIndex = level;
            // Starts from the game screen itself when it is still open, as between two levels, and
            // otherwise from home. The casts give both branches the common type that the
            // conditional operator needs.
            FrameBase& from = screen.gameObject().activeSelf() ? static_cast<FrameBase&>(screen)
                                                                : static_cast<FrameBase&>(MgrFrame::Get<FrameHome>());
            MgrFrame::Transition(from, screen, 0, 0);
            h.RunFor(3);
            ASSERT_TRUE(mgr.gameModel);
        };
        auto shows = [](const FrameBase& f) { return f.gameObject().activeInHierarchy(); };

        // Level 1 plays and is won by finding every point.
        play(0);
        ASSERT_TRUE(mgr.gameModel->HasLevel());
        EXPECT_FALSE(screen.goLevelNotice->activeSelf());
        const int points = static_cast<int>(mgr.gameModel->level->pointList.size());
        for (int i = 0; i < points; ++i) {
            h.Tap(platform::UI::ScreenCenterOf(screen.top->pointList.at(i)->gameObject()));
            h.RunFor(0.4f);
            // Finding a point may open the clue popup. It is closed and given time to go before
            // the next point is tapped.
            if (shows(MgrFrame::Get<FrameFindClue>())) {
                MgrFrame::Get<FrameFindClue>().Close();
                h.RunFor(0.7f);
            }
        }
        h.RunFor(1.5f);
        ASSERT_TRUE(shows(MgrFrame::Get<FrameEndingWin>()));
        // Level 1 has index 0. Indexes 1 and 2 were left out, so the win unlocks index 3, which is
        // level 4.
        EXPECT_EQ((MgrGame::LevelRef{player.unLockBook, player.unLockChapter, player.unLockLevel}),
                  (MgrGame::LevelRef{0, 0, 3}))
            << "the levels left out do not stand in the way";
        // The win popup has to be gone before the next rounds, which check that it is not showing.
        MgrFrame::Get<FrameEndingWin>().gameObject().SetActive(false);

        // Levels 2 and 3 show why they cannot be played, cost nothing and leave by the pause button.
        for (int level : {1, 2}) {
            SCOPED_TRACE("level " + std::to_string(level + 1));
            // Taken before the level opens, so a life lost on the way in would count as well as
            // one lost on leaving.
            const int lives = player.live;
            play(level);
            GameModel& game = *mgr.gameModel;
            EXPECT_FALSE(game.HasLevel());
            EXPECT_EQ(game.state, GameModel::State::None);
            EXPECT_TRUE(screen.goLevelNotice->activeInHierarchy());
            const std::string notice = screen.textLevelNotice->text();
            EXPECT_NE(notice.find(FrameGame::LevelNoticeTitle), std::string::npos) << notice;
            // Each bad level must give its own reason: the missing points for index 1, the
            // misplaced lens for index 2.
            EXPECT_NE(notice.find(level == 1 ? "a level needs at least one <Point>" : "point \"lens\""),
                      std::string::npos)
                << notice;
            EXPECT_FALSE(screen.buttonHint->gameObject().activeInHierarchy());
            EXPECT_FALSE(shows(MgrFrame::Get<FrameEndingWin>()));
            EXPECT_FALSE(shows(MgrFrame::Get<FrameEndingFail>()));
            h.Tap(platform::UI::ScreenCenterOf(screen.buttonPause->gameObject()));
            h.RunFor(0.6f);
            FramePause& pause = MgrFrame::Get<FramePause>();
            ASSERT_TRUE(shows(pause));
            h.Tap(platform::UI::ScreenCenterOf(pause.buttonList->gameObject()));
            h.RunFor(2);
            EXPECT_TRUE(shows(MgrFrame::Get<FrameLevelList>()));
            EXPECT_FALSE(shows(MgrFrame::Get<FrameQuitLevel>())) << "leaving costs no life, so no confirmation";
            EXPECT_EQ(player.live, lives);
            // Still the value set by winning level 1: opening and leaving a refused level does not
            // move the unlock position.
            EXPECT_EQ(player.unLockLevel, 3);
            // Puts the list away so the next level does not start with it still open.
            MgrFrame::Get<FrameLevelList>().gameObject().SetActive(false);
        }
        // Counted before level 4 is played, which is why the total is one: level 1 started, and
        // levels 2 and 3 were opened but never started.
        int starts = 0;
        for (const auto& e : h.appEvents().events()) starts += e.name == "level_start";
        EXPECT_EQ(starts, 1) << "only the played level starts";

        // Level 4 plays.
        play(3);
        ASSERT_TRUE(mgr.gameModel->HasLevel());
        EXPECT_FALSE(screen.goLevelNotice->activeSelf());
        // The same screen object hid this button for the refused levels, so this shows it comes
        // back after them.
        EXPECT_TRUE(screen.buttonHint->gameObject().activeInHierarchy());
        EXPECT_LT(mgr.gameModel->timeRemaining, 119.0f) << "the clock runs";
    }
    std::filesystem::remove_all(folder);
}

// The knife game as the app starts it, with the ad layer beneath.
class GameSwitchWalk : public ::testing::Test {
protected:
    // Goes in through the launch scene, with the ads configured before it loads. The first wait
    // ends when the knife game's two singletons exist, the second when the splash object is gone.
    // Each gives up after 12 seconds without failing, so a start that went wrong shows in the
    // test's first check of the panels.
    GameSwitchWalk() : h(Options(scenes::kKnifeScene)) {
        harness::TakeTodaysGift();
        h.ads().Configure(*platform::AdMediationSettings::Preset("always"));
        h.LoadScene(scenes::kLaunchScene);
        h.RunUntil([] { return knife::UIManager::ins && knife::GameRoot::ins; }, 12);
        h.RunUntil([] { return !platform::GameObject::Find("Splash"); }, 12);
        h.Step(2);
    }

    void TapObject(const platform::GameObject& obj) { h.Tap(platform::UI::ScreenCenterOf(obj)); }

    // Finds panels by their tag and not through UIManager, so it still works, and should give an
    // empty list, once the knife scene and its manager are gone.
    std::vector<std::string> ActiveKnifePanels() {
        std::vector<std::string> out;
        for (platform::GameObject* g : platform::GameObject::FindGameObjectsWithTag(knife::UIManager::kPanelTag)) {
            if (g->activeInHierarchy()) out.push_back(g->name());
        }
        return out;
    }

    harness::Harness h;
};

TEST_F(GameSwitchWalk, KnifeToInvestigationAndBackKeepsBothGames) {
    // Set while the knife game is running and read back after the round trip, so the values have
    // to outlive the unloading of the scene.
    knife::GameData::setCurrentLevel(7);
    knife::GameData::setCurrentMoney(480);
    ASSERT_EQ(ActiveKnifePanels(), std::vector<std::string>{"Main"});

    platform::Transform* open = knife::UIManager::ins->transform().Find("Main/InvestigationButton");
    ASSERT_NE(open, nullptr);
    TapObject(open->gameObject());
    // The managers of the other game appearing is the sign that the switch is done. The assert
    // guards the lines below, which use them.
    ASSERT_TRUE(h.RunUntil([] { return MgrFrame::ins && MgrGame::ins; }, 2));
    h.Step(2);
    EXPECT_EQ(scenes::CurrentGame(), scenes::Game::Investigation);
    EXPECT_FALSE(Loaded(scenes::kKnifeScene));
    // No knife panel or HUD stays over the investigation screens.
    EXPECT_FALSE(knife::UIManager::ins);
    EXPECT_TRUE(ActiveKnifePanels().empty());
    EXPECT_TRUE(MgrFrame::Get<FrameHome>().gameObject().activeInHierarchy());
    EXPECT_TRUE(h.log().Contains("opening the investigation game"));

    PlayerModel& player = *MgrGame::ins->playerModel;
    player.coin = 777;
    // Saved before leaving, because the manager holding this model goes away with its scene. The
    // last check reads the coins from the model of a newly loaded scene.
    player.Save();

    platform::Transform* back = MgrFrame::Get<FrameHome>().transform().Find("ButtonKnife");
    ASSERT_NE(back, nullptr);
    TapObject(back->gameObject());
    ASSERT_TRUE(h.RunUntil([] { return knife::UIManager::ins && knife::GameRoot::ins; }, 2));
    h.Step(3);
    EXPECT_EQ(scenes::CurrentGame(), scenes::Game::Knife);
    EXPECT_FALSE(Loaded(scenes::kInvestigationScene));
    EXPECT_FALSE(MgrGame::ins);
    EXPECT_EQ(ActiveKnifePanels(), std::vector<std::string>{"Main"});
    EXPECT_EQ(knife::GameData::getCurrentLevel(), 7);
    EXPECT_EQ(knife::GameData::getCurrentMoney(), 480);
    // The knife menu still works: play starts a run.
    TapObject(knife::UIManager::ins->transform().Find("Main/PlayButton")->gameObject());
    EXPECT_EQ(ActiveKnifePanels(), std::vector<std::string>{"Game"});

    // And the investigation game finds its coins again.
    scenes::OpenGame(scenes::Game::Investigation);
    ASSERT_TRUE(h.RunUntil([] { return MgrGame::ins && MgrGame::ins->playerModel; }, 2));
    EXPECT_EQ(MgrGame::ins->playerModel->coin, 777);
}

// Only the launch scene is loaded by hand; the splash has to reach the investigation game by
// itself, within 12 seconds, without the knife game's root being there at the end.
TEST(GameChoice, TheSplashLoadsTheGameTheOptionsName) {
    harness::Harness h(Options(scenes::kInvestigationScene));
    h.LoadScene(scenes::kLaunchScene);
    ASSERT_TRUE(h.RunUntil([] { return MgrFrame::ins && MgrGame::ins; }, 12));
    EXPECT_FALSE(knife::GameRoot::ins);
    EXPECT_TRUE(h.log().Contains("investigation scene loaded"));
}

TEST(GameChoice, NamesParseAndMapToTheirScenes) {
    // Starts as Knife, so the first parse must really write its result for the scene check to
    // pass.
    scenes::Game g = scenes::Game::Knife;
    ASSERT_TRUE(scenes::ParseGame("investigation", g));
    EXPECT_EQ(scenes::SceneOf(g), scenes::kInvestigationScene);
    ASSERT_TRUE(scenes::ParseGame("knife", g));
    EXPECT_EQ(scenes::SceneOf(g), scenes::kKnifeScene);
    // Names are matched with their case: "knife" is accepted and "Knife" is refused.
    EXPECT_FALSE(scenes::ParseGame("Knife", g));
    EXPECT_EQ(g, scenes::Game::Knife);
}

}  // namespace
