/*
 * Runs the game through one shared instance, `ins`: starting, resuming and ending play, setting up
 * a level's fruit and targets, and cutting a fruit slice by slice. setGameStart resets the run
 * flags and calls NextLevel, which fills the lists FruitCreator places from. A cut goes from
 * StartCutEffect into CutRoutine, which reports each slice to the UI, haptics, sound and splash
 * effects, then gives the blade back through KinefColliderReset. `active` and `cut` describe the
 * same sequence and must change together.
 */
#include "knife/GameRoot.h"

#include <array>

#include "knife/CamMove.h"
#include "knife/CameraFollow.h"
#include "knife/FruitCreator.h"
#include "knife/GameData.h"
#include "knife/Kinef.h"
#include "knife/KnifeSounds.h"
#include "knife/LevelConfigure.h"
#include "knife/Piece.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "knife/SplashEffects.h"
#include "knife/screens/ADSManger.h"
#include "knife/screens/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/HapticFeedback.h"

namespace knife {

platform::Ref<GameRoot> GameRoot::ins;

namespace {
struct SpeedLevel {
    float rotateTime;
    float placerSpeed;
};
// Row i - 1 serves speed step i. The placer speeds repeat the table in FruitCreator::setSpeed, so
// change both together.
constexpr std::array<SpeedLevel, 5> kSpeedTable{{{10, 2.6f}, {15, 2.9f}, {20, 3.2f}, {22, 3.6f}, {30, 3.9f}}};
constexpr int kKnifeScene = 1;
}  // namespace

void GameRoot::Awake() {
    ins = this;
    platform::Application::targetFrameRate(35);
    if (GameData::FristEnterAPP()) GameData::setFristSkinInfo();
    // The settings' switch is stored, so a reload or a restart keeps haptics as the player left them.
    snake = GameData::getVibrationOn();
}

void GameRoot::FixedUpdate() {
    // Drop the cached blade between cuts so the next look-up finds the skin shown now.
    if (!active && kinef) kinef->collider = nullptr;
    if (Attract()) attractFor += platform::Time::deltaTime();
}

// The time past the first 8 s maps to 0..1 over the rest period: at 8.75 s resting is 0.5 and the
// pace 0.25, and from 9.5 s on the pace is 0.
float GameRoot::WorldPace() const {
    if (!Attract()) return 1;
    const float resting = (attractFor - kAttractSeconds) / kAttractRestSeconds;
    if (resting <= 0) return 1;
    if (resting >= 1) return 0;
    // Eases out: the road slows as a rolling thing does, fastest at first.
    return (1 - resting) * (1 - resting);
}

// Both values set gameStart, because the world behind the menu moves by the same code as a run;
// false only marks it as attract mode and does not start the player. The placer's finish flag must
// be cleared here, or nothing would be placed in the new level.
void GameRoot::setGameStart(bool start) {
    gameStart = true;
    attract = !start;
    attractFor = 0;
    fruitC->Complete1(false);
    kinef->CrashMode = false;
    if (start && player) player->GameStart(true);
    NextLevel();
}

// Skips NextLevel, so the targets, the score and the placer's finish flag stay as they were.
void GameRoot::setGameContinue() {
    gameStart = true;
    attract = false;
    kinef->CrashMode = false;
    if (player) player->GameStart(true);
}

void GameRoot::setGameEnd() {
    gameStart = false;
    attract = false;
    kinef->CrashMode = true;
    if (player) player->GameStart(false);
    if (UIManager::ins) UIManager::ins->HideGameUIPraise();
}

void GameRoot::NextLevel() {
    int unlock = GameData::getSkinFruitInfo();
    int level = GameData::getCurrentLevel();
    LevelConfigure config(level, unlock);
    randSelectFruits.clear();
    randSixFruits.clear();
    curtScore = 0;
    std::vector<std::string> fruits;
    std::vector<std::string> targets;
    if (!IsGoldLevel(level)) {
        fruits = config.randomeFruit();
        if (config.PassFruit()) targets = *config.PassFruit();
    } else {
        fruits = {"bullion"};
        targets = {"bullion"};
    }
    // Each target keeps two names: for fruit_3, setFruitsComplete matches fruit_3(Clone), while
    // getUnCompleteFruit returns the plain fruit_3 that the placer asks the pool for.
    for (const std::string& name : targets) randSelectFruits.emplace_back(name + "(Clone)", name, false);
    randSixFruits = fruits;
    RefreshGamUIFruits(targets, level);
    pressTime->GetFill(0);
    RefreshGamUIScore();
    UIManager::ins->ResetGameUIUI();
    if (player) player->ShowKinefSkin();
}

void GameRoot::ResetSence() {
    ADSManger::ins->playInterstitial(false);
    platform::SceneManager::LoadScene(kKnifeScene);
}

void GameRoot::StartCutEffect(int _index, const std::map<int, platform::Ref<Piece>>& silces) {
    if (active) return;
    // The result is stored after the first slice has run, so it overwrites a `cut` that
    // KinefColliderReset may already have cleared; hence the check below.
    cut = StartRoutine(CutRoutine(_index, silces), "CutEffect");
    active = true;
    // The first slice is cut inside this call; a sequence that already ended there (an index past
    // the last slice) must not leave the knife waiting for a routine that is gone.
    if (!platform::Engine::Current().scheduler().IsRunning(cut)) {
        cut = {};
        active = false;
    }
}

// Cuts from `start` to the last slice, about 0.06 s apart: with five slices and start 2, slices 2,
// 3 and 4 go through GoMiddle, then the blade comes back. The map is taken by value because the
// coroutine outlives the call that passed it. Its keys must run from 0 without gaps, since at()
// throws on a missing one.
platform::Routine GameRoot::CutRoutine(int start, std::map<int, platform::Ref<Piece>> silces) {
    const bool drop = start != 0;
    for (int i = start;; ++i) {
        if (i >= static_cast<int>(silces.size())) {
            KinefColliderReset();
            co_return;
        }
        // A fruit can be pooled or destroyed while its slices fly off (the collector, a reload): a
        // slice that is gone is passed over, and the blade still comes back when the sequence ends.
        const platform::Ref<Piece>& slice = silces.at(i);
        if (!slice) continue;
        Piece& piece = *slice;
        if (drop) {
            piece.GoMiddle();
        } else {
            piece.GoForward();
        }
        platform::Transform* container = piece.transform().parent();
        platform::Transform* fruit = container ? container->parent() : nullptr;
        std::string name = fruit ? fruit->gameObject().name() : std::string();
        GetOnceIntegral(name);
        RefreshGamUIScore();
        TriggerWarning();
        KnifeSounds::Play(KnifeCue::Chop);
        SplashEffects::ins->playEffects(name, piece.transform().position());
        co_await platform::Wait(0.06f);
    }
}

// Leaves the blade's collider as it is; turning it back on is the work of KinefColliderReset.
void GameRoot::ForceStopCutEffect() {
    if (!cut.valid()) return;
    StopRoutine(cut);
    cut = {};
    active = false;
}

// Looks the blade up again because FixedUpdate drops the cached one between cuts. Clearing `cut`
// does not stop a running routine, so a caller outside it must use ForceStopCutEffect first, while
// the id is still there.
void GameRoot::KinefColliderReset() {
    if (!kinef->collider) kinef->getCollider();
    if (kinef->collider) kinef->collider->enabled(true);
    active = false;
    cut = {};
}

void GameRoot::CameraMove() {
    if (camc) camc->PlayEffect();
}

void GameRoot::TotalPressTime() { pressTime->OnKillBrick(); }

float GameRoot::getFillValue() const { return pressTime->GetFill(); }

void GameRoot::RefreshPressTime() { UIManager::ins->UpdateGameUIPressProgrsss(pressTime->GetFill()); }

void GameRoot::setTrrigerObstacleProgress() {
    // A fill of 0.5 drops to 0.3, and 0.1 stops at 0; a result still above 1 becomes 0.8, as if
    // the meter had been exactly full.
    float fill = getFillValue() - 0.2f;
    if (fill < 0) fill = 0;
    if (fill > 1) fill = 0.8f;
    pressTime->GetFill(fill);
    RefreshPressTime();
    kinef->TrrigerObstacleObj();
}

void GameRoot::ChangeKinefSpeed(int i) {
    if (!kinef) return;
    if (i >= 1 && i <= 5) kinef->rotateTime = kSpeedTable[i - 1].rotateTime;
    ChangeCamerMoveSpeed(i);
}

void GameRoot::ChangeCamerMoveSpeed(int i) {
    if (!fruitC || !camerF) return;
    if (i >= 1 && i <= 5) fruitC->speed = kSpeedTable[i - 1].placerSpeed;
    camerF->setSpeed(i);
}

void GameRoot::GetOnceIntegral(const std::string& _name) { UIManager::ins->UpdateFruitProgress(_name); }

void GameRoot::RefreshGamUIScore() { UIManager::ins->RefreshGamUIScore(); }

void GameRoot::RefreshGamUIFruits(const std::vector<std::string>& strsName, int _level) {
    UIManager::ins->RefreshGamUIFruits(strsName);
    UIManager::ins->UpdateLevelNum(_level);
}

void GameRoot::setFruitsComplete(const std::string& _name) {
    for (auto& record : randSelectFruits) {
        if (record.name == _name) {
            record.complete = true;
            return;
        }
    }
}

// An empty result tells the placer that the finish board is due.
std::vector<std::string> GameRoot::getUnCompleteFruit() const {
    std::vector<std::string> out;
    for (const auto& record : randSelectFruits) {
        if (!record.complete) out.push_back(record.orignName);
    }
    return out;
}

void GameRoot::ChangeKinefSkin(const std::string& _name) {
    if (player) player->ChangeKinefSkin(_name);
}

void GameRoot::ChangeKinefSkin() {
    if (player) player->ShowKinefSkin();
}

void GameRoot::SuccedVibrations() {
    if (snake && Vibrations) Vibrations->Success();
}
void GameRoot::FalsedVibrations() {
    if (snake && Vibrations) Vibrations->Failure();
}
// Plays the selection tick; CutRoutine calls it for each slice it cuts.
void GameRoot::TriggerWarning() {
    if (snake && Vibrations) Vibrations->Selection();
}
void GameRoot::TriggerLightImpact() {
    if (snake && Vibrations) Vibrations->LightImpact();
}

}  // namespace knife
