// GameRoot: the knife game controller — run states, level set-up, cut sequence, speeds, haptics.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "knife/FruitCompleteState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class HapticFeedback;
}

namespace knife {

class CamMove;
class CameraFollow;
class FruitCreator;
class Kinef;
class Piece;
class Player;
class PresTime;
class RoadManager;

class GameRoot : public platform::ComponentOf<GameRoot> {
public:
    static platform::Ref<GameRoot> ins;

    void Awake() override;
    void FixedUpdate() override;

    // Run control.
    void setGameStart(bool start);
    void setGameContinue();
    void setGameEnd();
    void NextLevel();
    void ResetSence();

    // Cutting.
    void StartCutEffect(int _index, const std::map<int, platform::Ref<Piece>>& silces);
    // Unlike KinefColliderReset, this ends a running cut without turning the blade collider on.
    void ForceStopCutEffect();
    void KinefColliderReset();
    void CameraMove();

    // Fever meter and speed.
    void TotalPressTime();
    float getFillValue() const;
    void RefreshPressTime();
    void setTrrigerObstacleProgress();
    void ChangeKinefSpeed(int i);
    void ChangeCamerMoveSpeed(int i);

    // Targets and score.
    void GetOnceIntegral(const std::string& _name);
    void RefreshGamUIScore();
    void RefreshGamUIFruits(const std::vector<std::string>& strsName, int _level);
    void setFruitsComplete(const std::string& _name);
    // Names come back in their orignName form, in target order; an empty result means no target is
    // left, or that the level had none.
    std::vector<std::string> getUnCompleteFruit() const;

    // Knife skins.
    void ChangeKinefSkin(const std::string& _name);
    void ChangeKinefSkin();

    // Haptics, each only while `snake` is on.
    void SuccedVibrations();
    void FalsedVibrations();
    void TriggerWarning();
    void TriggerLightImpact();

    int CurtScore() const { return curtScore; }
    void CurtScore(int v) { curtScore = v; }
    const std::vector<std::string>& RandSixFruits() const { return randSixFruits; }
    void RandSixFruits(std::vector<std::string> v) { randSixFruits = std::move(v); }
    const std::vector<FruitCompleteState>& RandSelectFruits() const { return randSelectFruits; }
    void RandSelectFruits(std::vector<FruitCompleteState> v) { randSelectFruits = std::move(v); }
    bool GameStart() const { return gameStart; }
    void GameStart(bool v) { gameStart = v; }

    // Behind the menu the world moves for kAttractSeconds after the menu opens, then comes to rest
    // over kAttractRestSeconds: a menu left alone is a still picture, not a road scrolling on and
    // on. A run always moves at full pace.
    static constexpr float kAttractSeconds = 8.0f;
    static constexpr float kAttractRestSeconds = 1.5f;
    // The world behind the menu, started by setGameStart(false).
    bool Attract() const { return gameStart && attract; }
    // The share of its speed the world moves at this step: 1 in a run and early in the attract
    // mode, easing to 0 as the attract mode comes to rest.
    float WorldPace() const;

    // The level kind every knife Part tests the same way.
    static bool IsGoldLevel(int level) { return level % 5 == 0; }

    platform::Ref<platform::HapticFeedback> Vibrations;
    platform::Ref<CamMove> camc;
    platform::Ref<Kinef> kinef;
    platform::Ref<Player> player;
    platform::Ref<PresTime> pressTime;
    platform::Ref<FruitCreator> fruitC;
    platform::Ref<CameraFollow> camerF;
    platform::Ref<RoadManager> road;
    int curtScore = 0;
    std::vector<std::string> randSixFruits;
    // NextLevel clears and refills this list, so a reference to one of its elements must not be
    // kept across levels.
    std::vector<FruitCompleteState> randSelectFruits;
    bool gameStart = false;
    // Loaded from the stored vibration switch in Awake; setting it here does not store it.
    bool snake = true;
    // True while a cut sequence runs; it makes StartCutEffect ignore further requests and stops
    // FixedUpdate from dropping the cached blade.
    bool active = false;
    // Id of the running cut sequence. Clear it together with active, because the blade tests this
    // one and StartCutEffect the other before a new cut.
    platform::RoutineId cut;

private:
    bool attract = false;
    float attractFor = 0;  // seconds of fixed steps since the attract mode began

    platform::Routine CutRoutine(int start, std::map<int, platform::Ref<Piece>> silces);
};

}  // namespace knife
