// The debug panel over the player model: typed positions move the unlock and current level, bad
// input changes nothing, and the clear button wipes every stored key back to a new player.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "investigation/services/PlayerModel.h"
#include "investigation/services/SkipUnlock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/platform/ui/UiFixture.h"

using investigation::PlayerModel;
using investigation::SkipUnlock;
using platform::PlayerPrefs;

namespace {

// Drives the skip panel with real buttons and input fields against a real player model and key
// store. The constructor seeds the store, creates the model, wires the panel to it and steps two
// frames before a test begins. A test then types three numbers, triggers the panel by tap or by a
// direct call, and looks at four results: the model's fields, the stored keys, the count of
// EventChange and the selections passed to the callback. Typed numbers start at 1, while the
// model, the store and the callback count from 0.
class PlayerModelSkipUnlockTest : public uitest::UiFixture {
protected:
    PlayerModelSkipUnlockTest() {
        // Stored before the model is created, so that it starts from a used store; the second key
        // is there to show that clearing reaches beyond the player's own progress.
        PlayerPrefs::SetInt("Coin", 2500);
        PlayerPrefs::SetInt("KnifeGameKey", 9);
        model = &platform::GameObject::Create("MgrGame").AddComponent<PlayerModel>();
        model->EventChange.Add([this](PlayerModel&) { ++changes; });

        auto& panel = platform::UI::CreateObject("SkipUnlock", Root());
        book = &Field("InputBook", {-300, 0});
        chapter = &Field("InputChapter", {0, 0});
        level = &Field("InputLevel", {300, 0});
        skipButton = &AddButton("ButtonSkip", {-200, -300}, {300, 120}, skipClicks);
        clearButton = &AddButton("ButtonClear", {200, -300}, {300, 120}, clearClicks);
        skip = &panel.AddComponent<SkipUnlock>();
        skip->inputBook = platform::Ref<platform::InputField>(book);
        skip->inputChapter = platform::Ref<platform::InputField>(chapter);
        skip->inputLevel = platform::Ref<platform::InputField>(level);
        skip->buttonSkip = platform::Ref<platform::Button>(skipButton);
        skip->buttonClear = platform::Ref<platform::Button>(clearButton);
        skip->playerModel = platform::Ref<PlayerModel>(model);
        // Stands in for the level selection and records each call, so a test can see both the
        // position passed and how often it was passed.
        skip->selectLevel = [this](int b, int c, int l) { selections.emplace_back(b, c, l); };
        h.Step(2);
        // Saves made while the scene starts are dropped from the count, leaving only what the test
        // itself causes.
        changes = 0;
    }

    platform::InputField& Field(const std::string& name, platform::Vector2 pos) {
        return AddImage(name, pos, {250, 100}).gameObject().AddComponent<platform::InputField>();
    }

    void Type(const std::string& b, const std::string& c, const std::string& l) {
        book->text(b);
        chapter->text(c);
        level->text(l);
    }

    PlayerModel* model = nullptr;
    SkipUnlock* skip = nullptr;
    platform::InputField* book = nullptr;
    platform::InputField* chapter = nullptr;
    platform::InputField* level = nullptr;
    platform::Button* skipButton = nullptr;
    platform::Button* clearButton = nullptr;
    int skipClicks = 0, clearClicks = 0, changes = 0;
    std::vector<std::tuple<int, int, int>> selections;
};

TEST_F(PlayerModelSkipUnlockTest, SkipMovesUnlockCurrentLevelAndSelectionToTheTypedLevel) {
    Type("2", "3", "4");
    h.Tap(skipButton->gameObject());
    ASSERT_EQ(skipClicks, 1);

    // Each typed number is lowered by one: 2, 3, 4 becomes book 1, chapter 2, level 3.
    EXPECT_EQ(std::tie(model->unLockBook, model->unLockChapter, model->unLockLevel), std::make_tuple(1, 2, 3));
    EXPECT_EQ(std::tie(model->bookIndex, model->chapterIndex, model->levelIndex), std::make_tuple(1, 2, 3));
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], std::make_tuple(1, 2, 3));
    // Unlock position and current level move together in one announced save, so listeners don't
    // see one moved without the other.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockBook"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelIndex"), 3);
    EXPECT_TRUE(model->IsUnLock(1, 2, 3));
    // The unlock position itself is playable, the level right after it is not.
    EXPECT_FALSE(model->IsUnLock(1, 2, 4));
    // The panel may also move the position back, unlike an unlock earned in play.
    Type("1", "1", "1");
    h.Tap(skipButton->gameObject());
    EXPECT_EQ(std::tie(model->unLockBook, model->unLockChapter, model->unLockLevel), std::make_tuple(0, 0, 0));
}

TEST_F(PlayerModelSkipUnlockTest, InputThatIsNotALevelNumberChangesNothing) {
    // A valid skip first, giving the position 0, 1, 2 that the bad inputs must leave alone.
    Type("1", "2", "3");
    skip->OnSkip();
    changes = 0;
    selections.clear();
    // Among the refused forms are a letter, a fraction, zero, a negative number and 99999999999,
    // which is too large for a 32-bit int. The bad part moves between the three fields, so each of
    // them has to be checked.
    const std::vector<std::vector<std::string>> bad = {
        {"x", "2", "3"}, {"1", "", "3"}, {"1", "2", "3.5"}, {"0", "1", "1"}, {"1", "-2", "1"}, {"99999999999", "1", "1"},
    };
    for (const auto& t : bad) {
        // Cleared on each round, so the message found below comes from this input and not from an
        // earlier one.
        h.log().Clear();
        Type(t[0], t[1], t[2]);
        skip->OnSkip();
        EXPECT_TRUE(h.log().Contains("SkipUnlock: book, chapter and level must be whole numbers from 1"))
            << t[0] << "/" << t[1] << "/" << t[2];
    }
    EXPECT_EQ(std::tie(model->unLockBook, model->unLockChapter, model->unLockLevel), std::make_tuple(0, 1, 2));
    EXPECT_EQ(PlayerPrefs::GetInt("UnLockLevel"), 2);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(selections.empty());

    Type(" 2 ", "1", "1");
    skip->OnSkip();
    EXPECT_EQ(model->unLockBook, 1) << "spaces around a number are fine";
}

TEST_F(PlayerModelSkipUnlockTest, ClearWipesEveryStoredKeyAndTheModelStartsOver) {
    model->coin = 2500;
    model->live = 1;
    model->isOnSound = false;
    // This skip also moves the position away from 0, so the zeros expected after the clear can't
    // be leftovers of a fresh model.
    Type("2", "1", "5");
    skip->OnSkip();
    PlayerModel::IsPlayAdUnlockHint(true);
    changes = 0;

    h.Tap(clearButton->gameObject());
    ASSERT_EQ(clearClicks, 1);
    EXPECT_EQ(model->coin, 300);
    EXPECT_EQ(model->live, 5);
    EXPECT_TRUE(model->isOnSound);
    EXPECT_EQ(std::tie(model->unLockBook, model->unLockChapter, model->unLockLevel), std::make_tuple(0, 0, 0));
    EXPECT_EQ(model->bookIndex, 0);
    EXPECT_FALSE(PlayerModel::IsPlayAdUnlockHint());
    EXPECT_FALSE(PlayerPrefs::HasKey("KnifeGameKey")) << "every key of the store goes";
    // At least one announcement is required; how many saves the clearing takes is left open.
    EXPECT_GE(changes, 1);
    // The wiped state has already been handed to the store's writer, so it doesn't wait for a
    // later save.
    EXPECT_FALSE(h.prefs().Dirty());
}

}  // namespace
