#include "app/AutoplayBot.h"

#include <cstdio>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace app {

using platform::GameObject;
using platform::Vector3;

namespace {

// Where the finger rests: the middle of the screen.
const platform::Vector2 kFinger{540, 960};
// Time the knife needs to come up clear of a gear from its lowest pose, with a margin.
constexpr float kLiftSeconds = 0.35f;
constexpr float kMargin = 0.5f;
// Between runs, in the order a player goes through them: the menu, the success screen, a reward
// box, declining the continue offer, and the way back.
constexpr int kTapsBeforeGivingUp = 8;
constexpr const char* kButtons[] = {"PlayButton", "ContinueButton", "Box_0", "ThanksButton", "ExitButton"};

}  // namespace

bool AutoplayBot::GearAhead(const Vector3& knife) const {
    if (speed_ <= 0) return false;
    const float lookahead = speed_ * kLiftSeconds + kMargin;
    for (GameObject* gear : GameObject::FindGameObjectsWithTag("Gear")) {
        auto* shape = gear->GetComponent<platform::Collider>();
        if (!shape) continue;
        const platform::Bounds b = shape->bounds();
        const float centre = glm::dot(b.center - knife, dir_);
        const float half = glm::dot(glm::abs(dir_), b.extents);
        // Close ahead, or still under the blade.
        if (centre - half < lookahead && centre + half > -kMargin) return true;
    }
    return false;
}

bool AutoplayBot::FindButton(platform::Vector2& at) {
    for (const char* name : kButtons) {
        GameObject* g = GameObject::Find(name);
        if (!g || !g->activeInHierarchy()) continue;
        auto* button = g->GetComponent<platform::Button>();
        auto* rect = g->GetComponent<platform::RectTransform>();
        if (!button || !rect || !button->IsInteractable()) continue;
        const auto corners = rect->GetWorldCorners();
        at = platform::RectTransformUtility::WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f);
        return true;
    }
    return false;
}

bool AutoplayBot::BetweenRuns(knife::GameRoot& root, float now, platform::Vector2& tapAt) {
    if (now < waitUntil_) return false;
    // A button that several taps did not move on (something covers it) is given up on.
    if (taps_ < kTapsBeforeGivingUp && FindButton(tapAt)) {
        ++taps_;
        // One tap, then a pause for the screen it opens.
        waitUntil_ = now + 0.6f;
        return true;
    }
    // No panel takes the player anywhere: start the run as the play button would.
    if (!root.player || !root.player->GameStart()) {
        root.setGameStart(true);
        if (!root.player || !root.player->GameStart()) return false;
    }
    OnRunStarted();
    return false;
}

void AutoplayBot::OnRunStarted() {
    ++stats_.runs;
    levelAtStart_ = knife::GameData::getCurrentLevel();
    phase_ = Phase::Playing;
    taps_ = 0;
}

void AutoplayBot::BeforeFrame() {
    const float now = platform::Time::time();
    knife::GameRoot* root = knife::GameRoot::ins.get();
    if (root != root_.get()) {
        // A new scene: after a won level, or the first load.
        root_ = root;
        knife_ = GameObject::Find("Knife");
        if (knife_) lastKnife_ = knife_->transform().position();
        loose_.clear();
        if (phase_ == Phase::Finishing || phase_ == Phase::Playing) phase_ = Phase::Waiting;
        waitUntil_ = now + restartDelay;
    }
    bool down = false;
    if (root && knife_) {
        const Vector3 knife = knife_->transform().position();
        const Vector3 moved = knife - lastKnife_;
        const float dt = platform::Time::deltaTime();
        if (glm::length(moved) > 1e-5f && dt > 0) {
            dir_ = glm::normalize(moved);
            speed_ = glm::length(moved) / dt;
        }
        lastKnife_ = knife;
        const bool takesTouches = root->player && root->player->GameStart();
        switch (phase_) {
            case Phase::Waiting:
                if (takesTouches) {
                    // A tapped play button started the run.
                    OnRunStarted();
                } else if (platform::Vector2 at; !lifting_ && BetweenRuns(*root, now, at)) {
                    platform::Input::SetPointer(true, at);
                    finger_ = at;
                    fingerDown_ = true;
                    lifting_ = true;
                    return;
                }
                break;
            case Phase::Playing:
                if (!takesTouches) {
                    // The run is over: a won level shows its finish, a lost one waits for the next run.
                    if (GameObject* board = GameObject::FindWithTag("Board");
                        board && glm::length(board->transform().position() - knife) < 3.0f) {
                        phase_ = Phase::Finishing;
                    } else {
                        ++stats_.failed;
                        taps_ = 0;
                        phase_ = Phase::Waiting;
                        waitUntil_ = now + restartDelay;
                    }
                } else {
                    down = !GearAhead(knife);
                }
                break;
            case Phase::Finishing:
                break;
        }
    }
    lifting_ = false;
    if (down != fingerDown_ || down) platform::Input::SetPointer(down, down ? kFinger : finger_);
    if (down) finger_ = kFinger;
    fingerDown_ = down;
}

void AutoplayBot::CountSlices() {
    std::unordered_set<const GameObject*> now;
    for (GameObject* slice : GameObject::FindGameObjectsWithTag("fruit")) {
        // Only slices of fruit on the track, not the gold of the celebration.
        platform::Transform* container = slice->transform().parent();
        platform::Transform* fruit = container ? container->parent() : nullptr;
        if (!fruit || !fruit->gameObject().CompareTag("Fruits")) continue;
        auto* body = slice->GetComponent<platform::Rigidbody>();
        if (!body || body->isKinematic) continue;
        now.insert(slice);
        if (!loose_.contains(slice)) ++stats_.slices;
    }
    loose_.swap(now);
}

void AutoplayBot::AfterFrame() {
    CountSlices();
    if (phase_ == Phase::Finishing && knife::GameData::getCurrentLevel() > levelAtStart_) {
        ++stats_.won;
        phase_ = Phase::Waiting;
    }
    if (auto* engine = platform::Engine::TryCurrent()) {
        stats_.mostLiveObjects = std::max(stats_.mostLiveObjects, engine->LiveObjectCount());
    }
}

std::string AutoplayBot::ReportJson(float seconds) const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"game\":\"knife\",\"seconds\":%g,\"runs\":%d,\"won\":%d,\"failed\":%d,\"level\":%d,\"coins\":%d,"
                  "\"slices\":%d}",
                  static_cast<double>(seconds), stats_.runs, stats_.won, stats_.failed,
                  knife::GameData::getCurrentLevel(), knife::GameData::getCurrentMoney(), stats_.slices);
    return line;
}

}  // namespace app
