/*
 * Turns a seeded random stream into one frame of input at a time. BeforeFrame lets go of the last
 * key, may act out a focus loss, may close a running ad, and then gives the frame to a bot, to the
 * gesture under way, to the pause after it or to a new gesture, in that order. Every draw made
 * here comes from one generator, so adding, dropping or reordering a draw changes all that the
 * same seed does afterwards. Ad closes and clock jumps are reported to the recorder by hand, right
 * where they are made.
 */
#include "app/monkey/Monkey.h"

#include <vector>

#include "app/bots/BotFactory.h"
#include "app/monkey/InputRecorder.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UI.h"
#include "scenes/GameSwitch.h"

namespace app {

namespace {
// Seconds away while the game has no focus: mostly a glance elsewhere, now and then long enough
// for lives to refill and the day to move on.
constexpr float kShortAwayMax = 20;
constexpr float kLongAwayMax = 3 * 3600;
constexpr float kLongAwayShare = 0.2f;
// Game seconds the knife bot may go without a press between runs before its spell ends.
constexpr float kKnifeBotIdleSeconds = 12;
}  // namespace

Monkey::Monkey(uint64_t seed, InputRecorder& recorder)
    : random_(seed ^ 0x6d6f6e6b6579ULL), recorder_(recorder), seed_(seed) {}

float Monkey::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
// Both ends are included, so picks from a list pass size - 1, and `a` must not exceed `b`.
int Monkey::Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }
bool Monkey::Chance(float p) { return Uniform(0, 1) < p; }

platform::Vector2 Monkey::Anywhere() {
    return {Uniform(0, static_cast<float>(platform::Input::screenWidth())),
            Uniform(0, static_cast<float>(platform::Input::screenHeight()))};
}

platform::Vector2 Monkey::SomeButton() {
    std::vector<platform::Button*> buttons;
    for (platform::Scene* scene : platform::SceneManager::LoadedScenes()) {
        for (platform::GameObject* root : scene->GetRootGameObjects()) {
            for (platform::Button* b : root->GetComponentsInChildren<platform::Button>()) {
                if (b->IsInteractable()) buttons.push_back(b);
            }
        }
    }
    // With an empty list the pick below would ask for a number between 0 and -1, which the
    // distribution does not allow.
    if (buttons.empty()) return Anywhere();
    platform::Button* b = buttons[static_cast<size_t>(Between(0, static_cast<int>(buttons.size()) - 1))];
    return platform::UI::ScreenCenterOf(b->gameObject()) + platform::Vector2{Uniform(-12, 12), Uniform(-12, 12)};
}

void Monkey::FocusLossAndBack(platform::Engine& engine) {
    engine.SetPaused(true);
    engine.SetPaused(false);
    const float away = Chance(kLongAwayShare) ? Uniform(0, kLongAwayMax) : Uniform(0, kShortAwayMax);
    // The cast drops the fraction of a second: a draw of 19.7 moves the clock on by 19 seconds.
    // The recorder gets the same absolute value, so a replay lands on it exactly.
    const int64_t ticks = platform::Clock::NowTicks() + static_cast<int64_t>(away) * platform::Clock::TicksPerSecond;
    platform::Clock::Set(ticks);
    recorder_.ClockSet(ticks);
}

void Monkey::StartGesture(platform::Engine& engine) {
    const int total = tapWeight + holdWeight + dragWeight + keyWeight;
    // The weights are taken off one after another until the pick goes below zero. With the
    // defaults the total is 92: picks 0 to 11 are a key, 12 to 56 a tap, 57 to 76 a hold and 77 to
    // 91 a drag. The total must be at least 1.
    int pick = Between(0, total - 1);
    // Frames to sit out after this gesture; BeforeFrame counts them down only once no gesture is
    // left.
    wait_ = Between(0, 40);
    if ((pick -= keyWeight) < 0) {
        keyDown_ = kKeys[Between(0, static_cast<int>(std::size(kKeys)) - 1)];
        platform::Input::SetKey(keyDown_, true);
        return;
    }
    // A press on a running ad lands on the ad, not on the game (the overlay takes it).
    if (engine.GetSystem<platform::AdMediationSdk>().Running()) return;
    frame_ = 0;
    if ((pick -= tapWeight) < 0) {
        gesture_ = Gesture::Tap;
        from_ = to_ = Chance(buttonTapShare) ? SomeButton() : Anywhere();
        length_ = Between(1, 2);
    } else if ((pick -= holdWeight) < 0) {
        gesture_ = Gesture::Hold;
        from_ = to_ = Anywhere();
        length_ = Between(5, 150);
    } else {
        gesture_ = Gesture::Drag;
        from_ = Chance(0.5f) ? SomeButton() : Anywhere();
        to_ = Anywhere();
        length_ = Between(4, 40);
    }
    platform::Input::SetPointer(true, from_);
}

// Moves a started gesture on by one frame. A drag from x 0 to 100 with length 4 goes to 25, 50 and
// 75 and lifts at 100; taps and holds send nothing until they lift.
void Monkey::ContinueGesture() {
    ++frame_;
    const float along = static_cast<float>(frame_) / static_cast<float>(length_);
    const platform::Vector2 at = from_ + (to_ - from_) * along;
    if (frame_ >= length_) {
        platform::Input::SetPointer(false, to_);
        gesture_ = Gesture::None;
    } else if (gesture_ == Gesture::Drag) {
        platform::Input::SetPointer(true, at);
    }
}

Monkey::Player Monkey::BotPlays(platform::Engine& engine) {
    const float now = platform::Time::time();
    // The knife bot starts a run by itself, with no input, after 20 s with nothing to press, which a
    // replay could not repeat: its spell ends before that, and never in the middle of a run.
    const bool knifeRun = player_ == Player::Knife && bot_->inRun();
    if (player_ == Player::Knife && !knifeRun && now - botPressedAt_ > kKnifeBotIdleSeconds) spellLeft_ = 0;
    // The count keeps falling during a knife run, below zero if need be, so an overdue spell ends
    // on the first frame after the run.
    if (--spellLeft_ <= 0 && !knifeRun) {
        playSpell_ = Chance(playShare);
        spellLeft_ = Between(spellMinFrames, spellMaxFrames);
    }
    Player next = Player::None;
    if (playSpell_) next = scenes::CurrentGame() == scenes::Game::Investigation ? Player::Detective : Player::Knife;
    if (next != player_) {
        // A finger left down by whoever had it lifts before the next one starts.
        if (engine.input().pointerDown) platform::Input::SetPointer(false, engine.input().pointer);
        // Keeps bot_ empty whenever nobody plays, which AfterFrame relies on.
        bot_.reset();
        if (next == Player::Detective) {
            BotSetup setup;
            setup.seed = seed_ + static_cast<uint64_t>(Between(0, 1 << 30));
            bot_ = MakeBot(scenes::Game::Investigation, setup);
        }
        if (next == Player::Knife) {
            bot_ = MakeBot(scenes::Game::Knife);
            botPressedAt_ = now;
        }
        player_ = next;
    }
    // Drops a random gesture cut short by the bot, or it would carry on from its old place after
    // the spell.
    if (player_ != Player::None) gesture_ = Gesture::None;
    return player_;
}

void Monkey::BotFrame(platform::Engine& engine) {
    const bool betweenRuns = !bot_->inRun();
    const bool wasDown = engine.input().pointerDown;
    bot_->BeforeFrame();
    if (betweenRuns && !wasDown && engine.input().pointerDown) botPressedAt_ = platform::Time::time();
    if (bot_->startsWithoutInput() > 0) {
        platform::Debug::LogError("monkey: the knife bot started a run without input; a replay will differ");
    }
}

void Monkey::AfterFrame() {
    if (bot_) bot_->AfterFrame();
}

void Monkey::BeforeFrame(platform::Engine& engine) {
    // The release comes before any other input, so a key stays down for one frame even when a bot
    // takes over next.
    if (!keyDown_.empty()) {
        platform::Input::SetKey(keyDown_, false);
        keyDown_.clear();
    }
    if (Chance(focusLossPerFrame)) FocusLossAndBack(engine);
    auto& ads = engine.GetSystem<platform::AdMediationSdk>();
    if (const std::optional<platform::RunningAd> running = ads.Running()) {
        // The choice is drawn once for each show and kept. Drawn anew every frame, it would soon
        // come out as "close" for nearly every rewarded video.
        if (running->show != judgedShow_) {
            judgedShow_ = running->show;
            letFinish_ = running->kind == platform::AdKind::Rewarded && Chance(rewardedFinishShare);
        }
        if (!letFinish_ && Chance(adClosePerFrame)) {
            ads.CloseRunning();
            recorder_.AdClosed();
        }
    }
    if (BotPlays(engine) != Player::None) {
        BotFrame(engine);
    } else if (gesture_ != Gesture::None) {
        ContinueGesture();
    } else if (wait_ > 0) {
        --wait_;
    } else {
        StartGesture(engine);
    }
}

}  // namespace app
