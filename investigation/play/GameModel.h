// GameModel: the rules of one play of one level: found points, the clock with its penalties and
// purchases, hints and leaving, and the outcome with its lives, unlocks, award and analytics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "investigation/story/InfoChapter.h"
#include "investigation/story/InfoLevel.h"
#include "investigation/services/InvestigationTuning.h"
#include "investigation/story/MgrInfo.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace investigation {

class GameModel : public platform::ComponentOf<GameModel> {
public:
    enum class State : int32_t { None = 0, Play = 1, Pause = 2, TimeUp = 3, Quit = 4, End = 5 };

    // Seconds of used time within which leaving the level costs no life.
    static constexpr int quitMaxTime = 30;
    // The defaults; a play reads the values InvestigationTuning holds.
    static constexpr float TimeLimit = InvestigationTuning{}.timeLimit;
    static constexpr float WrongTapPenalty = InvestigationTuning{}.wrongTapPenalty;
    // What a time purchase leaves on the clock.
    static constexpr float BoughtTime = InvestigationTuning{}.boughtTime;
    // Added to the price for every purchase after the first in one play of a level.
    static constexpr int BuyTimeStep = InvestigationTuning{}.timePriceStep;
    // Remembers that the whole story was once finished, so only the first finish pays and logs.
    static constexpr const char* ClearGameKey = "IsClearGame";

    platform::Event<> EventGameEnd;
    platform::Event<> EventTimeUp;
    State state = State::None;
    bool isWin = false;
    int bookIndex = 0;
    int chapterIndex = 0;
    int levelIndex = 0;
    std::shared_ptr<MgrInfo> book;
    InfoChapter* chapter = nullptr;
    InfoLevel* level = nullptr;
    bool unlockHint = false;
    float timeLevel = InvestigationTuning::Current().timeLimit;
    float timeGame = 0;
    float timeAdd = 0;
    float timeRemaining = InvestigationTuning::Current().timeLimit;
    float timeUse = 0;
    std::vector<int> findPoints;
    bool isAwardCoin = false;
    platform::Ref<PlayerModel> playerModel;
    int buyTimeCount = 0;

    // Takes the level from the player's last-started position and loads its pictures.
    void Awake() override;
    // The timer step.
    void Update() override;
    void OnDestroy() override;

    // State Play and one timer step at once.
    void Play();
    void Pause();
    void Resume();
    // False when the point was already found.
    bool AddPoint(int pointIndex);
    void FindError();
    // The lowest unfound point, -1 once all are found.
    int GetHintPointIndex() const;
    // The index in the chapter's clue list of the clue the point carries, or -1.
    int GetImportClue(int pointIndex) const;
    bool IsFindAll() const;
    bool IsFreeQuit() const;
    // Leaves through the quit confirmation: a life unless leaving is free.
    void Quit();
    // Decides the level: a life on a loss; on a first clear the unlock events and the award.
    void End();
    // False, with nothing changed, when the player cannot pay; otherwise 60 s on the clock and play.
    bool BuyTime();
    int GetBuyTimeCoin() const;
    void MinusLive();
    void LoadImage();
    void ClearImage();

    // False when the level named by the player's position does not exist in the books or is left
    // out for breaking a rule of play (nothing to play); the model then stays in None and never
    // decides anything, and noLevel says why.
    bool HasLevel() const { return level != nullptr; }
    std::string noLevel;

private:
    void Step(float deltaTime);
    void LogUnlockEvents(bool finishedStory) const;
    bool FirstFinishOfStory() const;
};

}  // namespace investigation
