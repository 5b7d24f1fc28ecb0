// KnifeSounds: the knife game's sound cues on one source and its music loop on another, both
// muted while the stored sound setting is off.
#pragma once

#include <array>
#include <limits>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace knife {

// The moments the game sounds, each with its clip of the same name in kKnifeSoundNames.
enum class KnifeCue { Chop, Juice, Coin, Crash, Bowl, Fever, Won, Failed, Click, Refused };
inline constexpr int kKnifeCueCount = 10;

class KnifeSounds : public platform::ComponentOf<KnifeSounds> {
public:
    // The live service; null once it is gone (the panels it lives under went with a switch of game).
    static inline platform::Ref<KnifeSounds> ins;
    // A cue asked for again sooner than MinRepeatSeconds (unscaled) is dropped: coins landing or
    // splashes bursting in one frame would otherwise stack into one loud blare and use up the
    // mixer's channels.
    static constexpr float kMinRepeatSeconds = 0.04f;
    // Coins land in a shower: a little more room between rings keeps it a patter, not a roar.
    static constexpr float kCoinRepeatSeconds = 0.07f;
    // A held finger climbs the fever tiers two frames apart: the climb rings once, as one rising
    // run, rather than four runs over each other.
    static constexpr float kFeverRepeatSeconds = 0.5f;
    static float MinRepeatSeconds(KnifeCue cue);
    // The cue's share of the source's volume: the cues that come many a second, over one another
    // (chop, juice, coin), sit lower so that together they stay under full scale.
    static float Volume(KnifeCue cue);

    platform::Ref<platform::AudioSource> music;
    platform::Ref<platform::AudioSource> sound;
    // By cue, in KnifeCue order.
    std::array<platform::AudioClipPtr, kKnifeCueCount> clips;

    // The clip name of a cue ("chop", "juice", ...).
    static const char* NameOf(KnifeCue cue);
    // Plays the cue on the live service; a scene built without one stays silent.
    static void Play(KnifeCue cue);

    // The cue once on `sound`, over any cue still playing.
    void PlayCue(KnifeCue cue);
    // Mutes or unmutes both sources as the stored sound setting says; muted music runs on silently,
    // so unmuting resumes it where it is.
    void ApplySettings();

    void Awake() override;
    void OnEnable() override;

private:
    std::array<float, kKnifeCueCount> lastPlayed_ = Never();
    std::array<bool, kKnifeCueCount> reportedMissing_{};

    static std::array<float, kKnifeCueCount> Never() {
        std::array<float, kKnifeCueCount> a;
        a.fill(-std::numeric_limits<float>::infinity());
        return a;
    }
};

}  // namespace knife
