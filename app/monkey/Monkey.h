// Monkey: random input from a seed — taps (mostly on buttons that show), holds, drags, key presses,
// early ad closes, focus losses with time away — fed to the engine at random moments, screen
// transitions and ads included. Spells of it alternate with spells of the game's bot playing, so
// levels are won and lost, lives run out and popups open under it.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "app/bots/Bot.h"

#include "platform/core/Math.h"

namespace platform {
class Engine;
}

namespace app {

class InputRecorder;

class Monkey {
public:
    // Keys fed: the ones the games and the front end read, and a few they do not.
    static constexpr const char* kKeys[] = {"escape", "p", "space", "return", "backspace", "a"};

    // `recorder` hears the ad closes and clock jumps the monkey makes beside the engine's input.
    Monkey(uint64_t seed, InputRecorder& recorder);

    // Before each frame: this frame's input. A focus loss and its return happen within one call, as
    // no frame runs while the window is in the background.
    void BeforeFrame(platform::Engine& engine);
    // After each frame (the bot follows the level it plays).
    void AfterFrame();

    // Chances per frame, and the choice of the next gesture (weights).
    float focusLossPerFrame = 1.0f / 1500;
    float adClosePerFrame = 1.0f / 100;
    // Share of rewarded videos left to play to their end (and pay); the others may close early, as
    // every interstitial may. Without it nearly every video closes before its reward.
    float rewardedFinishShare = 0.5f;
    int tapWeight = 45;
    int holdWeight = 20;
    int dragWeight = 15;
    int keyWeight = 12;
    // Share of taps aimed at a button that shows and takes taps, rather than anywhere.
    float buttonTapShare = 0.75f;
    // Share of spells a bot plays, and the spells' lengths in frames. The focus losses and ad
    // closes go on through the bots' spells.
    float playShare = 0.5f;
    int spellMinFrames = 600;
    int spellMaxFrames = 6000;

private:
    enum class Gesture { None, Tap, Hold, Drag };

    float Uniform(float a, float b);
    int Between(int a, int b);
    bool Chance(float p);
    platform::Vector2 Anywhere();
    platform::Vector2 SomeButton();
    void FocusLossAndBack(platform::Engine& engine);
    void StartGesture(platform::Engine& engine);
    void ContinueGesture();
    enum class Player { None, Detective, Knife };
    // Who plays this frame; starts the next spell when this one is over.
    Player BotPlays(platform::Engine& engine);
    void BotFrame(platform::Engine& engine);

    std::mt19937_64 random_;
    // The show whose early close was last decided, and whether it is left to finish.
    uint64_t judgedShow_ = 0;
    bool letFinish_ = false;
    InputRecorder& recorder_;
    Gesture gesture_ = Gesture::None;
    int frame_ = 0;  // of the gesture
    int length_ = 0;
    platform::Vector2 from_{0, 0};
    platform::Vector2 to_{0, 0};
    int wait_ = 0;
    std::string keyDown_;
    uint64_t seed_;
    // The bot of the game on screen during a bot's spell.
    std::unique_ptr<Bot> bot_;
    // Game time of the bot's last press between runs (or of its spell's start).
    float botPressedAt_ = 0;
    bool playSpell_ = false;
    Player player_ = Player::None;  // this frame
    int spellLeft_ = 0;
};

}  // namespace app
