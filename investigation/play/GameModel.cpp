/*
 * Runs one play of a level as a small state machine. Awake finds the level the player stands at
 * and loads its sprites; Update then drives Step, which moves the clock only in Play and leaves
 * that state through TimeUp or End. The clock is not kept as a countdown: timeGame gathers played
 * seconds, timeAdd the corrections, and Step derives timeRemaining and timeUse from both. While
 * level is null, Step does nothing.
 */
#include "investigation/play/GameModel.h"

#include <algorithm>
#include <string>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace investigation {

using ads::AnEventName;
using ads::AnEventParameterName;

void GameModel::Awake() {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr) {
        platform::Debug::LogError("GameModel: no MgrGame in the scene");
        return;
    }
    playerModel = mgr->playerModel;
    if (playerModel) {
        bookIndex = playerModel->bookIndex;
        chapterIndex = playerModel->chapterIndex;
        levelIndex = playerModel->levelIndex;
    }
    const std::string where = "level " + std::to_string(levelIndex + 1) + " of chapter " +
                              std::to_string(chapterIndex + 1) + " of book " + std::to_string(bookIndex + 1);
    chapter = mgr->Chapter(bookIndex, chapterIndex);
    if (!chapter) {
        noLevel = "The story has no " + where + ".";
        return;
    }
    book = mgr->books[bookIndex];
    if (levelIndex < 0 || levelIndex >= static_cast<int>(chapter->infoLevelList.size())) {
        platform::Debug::LogError("GameModel: no " + where);
        noLevel = "The story has no " + where + ".";
        chapter = nullptr;
        return;
    }
    const InfoLevel& chosen = chapter->infoLevelList[levelIndex];
    if (!chosen.IsPlayable()) {
        // The book names it when it loads; this play shows why instead of a level that cannot work.
        platform::Debug::LogWarning("GameModel: " + where + " is left out: " + chosen.refusals.front());
        noLevel = chosen.refusals.front();
        return;
    }
    // Points into the chapter's own list, so that list must not be resized during the play. The
    // sprites LoadImage sets therefore land in the story data and stay there until ClearImage.
    level = &chapter->infoLevelList[levelIndex];
    LoadImage();
    findPoints.clear();
}

void GameModel::OnDestroy() { ClearImage(); }

void GameModel::Update() { Step(platform::Time::deltaTime()); }

void GameModel::Play() {
    state = State::Play;
    Step(0);
}

void GameModel::Pause() { state = State::Pause; }

void GameModel::Resume() { state = State::Play; }

void GameModel::Step(float deltaTime) {
    if (state != State::Play || !level) return;
    // Penalties make timeAdd negative. With a limit of 100 s, 40 s played and timeAdd at -10, the
    // rest is 100 - (40 + 10) = 50. timeUse becomes 50 too, so it counts penalties as well as
    // played time. The clamp keeps the clock between 0 and the limit.
    timeRemaining = std::clamp(timeLevel - (timeGame - timeAdd), 0.0f, timeLevel);
    timeUse = timeLevel - timeRemaining;
    if (timeRemaining <= 0) {
        state = State::TimeUp;
        EventTimeUp.Invoke();
        return;
    }
    if (IsFindAll()) {
        End();
        return;
    }
    // Added after the tests, so this frame's time first counts in the next step; a step of 0 only
    // refreshes the values.
    timeGame += deltaTime;
}

bool GameModel::AddPoint(int pointIndex) {
    // IsFindAll compares only sizes, so a duplicate would end the level early. The index itself is
    // not tested; callers must pass one the level has.
    if (std::find(findPoints.begin(), findPoints.end(), pointIndex) != findPoints.end()) return false;
    findPoints.push_back(pointIndex);
    return true;
}

void GameModel::FindError() { timeAdd -= InvestigationTuning::Current().wrongTapPenalty; }

int GameModel::GetHintPointIndex() const {
    if (!level) return -1;
    for (int i = 0; i < static_cast<int>(level->pointList.size()); ++i) {
        if (std::find(findPoints.begin(), findPoints.end(), i) == findPoints.end()) return i;
    }
    return -1;
}

// Points and clues are joined by name: the first row with this point's name and an existing clue
// wins. A row whose clue is not found is logged and passed over, so a later row can still match.
int GameModel::GetImportClue(int pointIndex) const {
    if (!level || !chapter || pointIndex < 0 || pointIndex >= static_cast<int>(level->pointList.size())) return -1;
    const std::string& name = level->pointList[pointIndex].name;
    for (const InfoLevelClue& row : chapter->levelClueList) {
        if (row.point != name) continue;
        const InfoClue* clue = chapter->GetClue(row.clue);
        if (!clue) {
            platform::Debug::LogError("没有找到关卡中点对应的线索");
            continue;
        }
        // The distance from the start of infoClueList is the index, so the third clue gives 2;
        // this needs GetClue to return a pointer into that same list.
        return static_cast<int>(clue - chapter->infoClueList.data());
    }
    return -1;
}

bool GameModel::IsFindAll() const {
    return level && findPoints.size() == level->pointList.size();
}

// The limit itself is still free. Penalties count: 25 s of play and a 10 s penalty make 35, which
// costs a life.
bool GameModel::IsFreeQuit() const { return timeUse <= static_cast<float>(quitMaxTime); }

void GameModel::Quit() {
    state = State::Quit;
    if (!IsFreeQuit()) MinusLive();
}

void GameModel::End() {
    // A clock that ran out decides the play as a time-up, even when the last point was found in
    // that same step: ending it from there (giving up) loses it.
    const bool timedOut = state == State::TimeUp;
    state = State::End;
    isWin = !timedOut && IsFindAll();
    if (!isWin) MinusLive();
    MgrGame* mgr = MgrGame::ins.get();
    if (isWin && mgr) {
        if (mgr->UnLockNextLevel(bookIndex, chapterIndex, levelIndex)) {
            LogUnlockEvents(false);
            // With unlockHint set the unlock is still logged, but no coin award is given.
            if (!unlockHint) isAwardCoin = true;
        } else if (FirstFinishOfStory()) {
            // The story's last level unlocks nothing (the next one is the very first), yet finishing
            // it the first time is a first clear like any other.
            platform::PlayerPrefs::SetInt(ClearGameKey, 1);
            LogUnlockEvents(true);
            if (!unlockHint) isAwardCoin = true;
        }
    }
    // Fired last, so listeners read the final isWin and isAwardCoin.
    EventGameEnd.Invoke();
}

bool GameModel::FirstFinishOfStory() const {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr || !book || !chapter || platform::PlayerPrefs::GetInt(ClearGameKey, 0) != 0) return false;
    // An empty entry after this book counts as the end too. The count is tested first, so the
    // index stays within books.
    const bool lastBook = bookIndex + 1 >= mgr->BookCount() || !mgr->books[bookIndex + 1];
    const bool lastChapter = chapterIndex + 1 >= static_cast<int>(book->chapterList.size());
    const bool lastLevel = levelIndex + 1 >= chapter->levelCount;
    return lastBook && lastChapter && lastLevel;
}

void GameModel::LogUnlockEvents(bool finishedStory) const {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr || !book || !chapter) return;
    if (!finishedStory) {
        const MgrGame::LevelRef next = mgr->GetNextLevel(bookIndex, chapterIndex, levelIndex);
        ads::SdkNetAn::LogEvent(AnEventName::UnlockLevel, 1.0f,
                                {{AnEventParameterName::Book, next.book + 1},
                                 {AnEventParameterName::Chapter, next.chapter + 1},
                                 {AnEventParameterName::Level, next.level + 1}});
    }
    // The returns form a ladder from chapter to book to story: the last level of a book that has a
    // successor logs the chapter and the book, but not ClearGame. Numbers are sent counted from 1.
    if (levelIndex + 1 != chapter->levelCount) return;
    ads::SdkNetAn::LogEvent(AnEventName::ClearChapter, 1.0f,
                            {{AnEventParameterName::Book, bookIndex + 1},
                             {AnEventParameterName::Chapter, chapterIndex + 1}});
    if (chapterIndex + 1 != static_cast<int>(book->chapterList.size())) return;
    ads::SdkNetAn::LogEvent(AnEventName::ClearBook, 1.0f, {{AnEventParameterName::Book, bookIndex + 1}});
    if (bookIndex + 1 < mgr->BookCount() && mgr->books[bookIndex + 1]) return;
    ads::SdkNetAn::LogEvent(AnEventName::ClearGame, 1.0f);
}

bool GameModel::BuyTime() {
    if (!playerModel || playerModel->coin < GetBuyTimeCoin()) return false;
    playerModel->coin -= GetBuyTimeCoin();
    playerModel->Save();
    state = State::Play;
    timeAdd = timeGame - InvestigationTuning::Current().boughtTime;
    Step(0);
    ++buyTimeCount;
    return true;
}

int GameModel::GetBuyTimeCoin() const {
    const InvestigationTuning& tuning = InvestigationTuning::Current();
    // The step is added once and does not grow: with a price of 100 and a step of 50 the purchases
    // cost 100, 150, 150.
    return buyTimeCount == 0 ? tuning.timePrice : tuning.timePrice + tuning.timePriceStep;
}

void GameModel::MinusLive() {
    if (playerModel) playerModel->MinusLive();
}

void GameModel::LoadImage() {
    MgrSprite* sprites = MgrSprite::ins.get();
    if (!level || !sprites) return;
    level->pic1 = sprites->GetLevelSprite(bookIndex, chapterIndex, levelIndex, "pic");
    if (!level->pic1) {
        level->pic1 = sprites->GetLevelSprite(bookIndex, chapterIndex, levelIndex, "1");
        level->pic2 = sprites->GetLevelSprite(bookIndex, chapterIndex, levelIndex, "2");
        for (InfoPoint& p : level->pointList) {
            p.spTop = nullptr;
            p.spBottom = nullptr;
        }
        return;
    }
    // One picture serves both areas here; the differences come from the patches over the points,
    // the plain name for the top and the name with b for the bottom. A button without a patch is
    // made invisible by BuildPoints.
    level->pic2 = level->pic1;
    for (InfoPoint& p : level->pointList) {
        p.spTop = sprites->GetLevelSprite(bookIndex, chapterIndex, levelIndex, "patch/" + p.name);
        p.spBottom = sprites->GetLevelSprite(bookIndex, chapterIndex, levelIndex, "patch/" + p.name + "b");
    }
}

void GameModel::ClearImage() {
    // The sprites are let go before the unload, which can free only what nothing refers to any
    // more.
    if (level) {
        level->pic1 = nullptr;
        level->pic2 = nullptr;
        for (InfoPoint& p : level->pointList) {
            p.spTop = nullptr;
            p.spBottom = nullptr;
        }
    }
    platform::Resources::UnloadUnusedAssets();
}

}  // namespace investigation
