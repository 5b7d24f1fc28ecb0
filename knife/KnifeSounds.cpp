/*
 * Turns each cue into an array index shared by its name, clip, last-played time and warning flag.
 * A static call goes through `ins`, set on Awake, to the live component, which drops cues it
 * cannot play or that repeat too soon.
 */
#include "knife/KnifeSounds.h"

#include <string>

#include "knife/GameData.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace knife {

namespace {
// Must follow KnifeCue order; a name left out would still compile and leave a null pointer for
// NameOf to return.
constexpr const char* kCueNames[kKnifeCueCount] = {"chop",  "juice", "coin",   "crash", "bowl",
                                                   "fever", "won",   "failed", "click", "refused"};
}  // namespace

const char* KnifeSounds::NameOf(KnifeCue cue) { return kCueNames[static_cast<int>(cue)]; }

float KnifeSounds::MinRepeatSeconds(KnifeCue cue) {
    switch (cue) {
        case KnifeCue::Fever:
            return kFeverRepeatSeconds;
        case KnifeCue::Coin:
            return kCoinRepeatSeconds;
        default:
            return kMinRepeatSeconds;
    }
}

float KnifeSounds::Volume(KnifeCue cue) {
    switch (cue) {
        case KnifeCue::Chop:
            return 0.7f;
        case KnifeCue::Juice:
        case KnifeCue::Coin:
            return 0.55f;
        case KnifeCue::Click:
        case KnifeCue::Fever:
            return 0.8f;
        default:
            return 1.0f;
    }
}

void KnifeSounds::Play(KnifeCue cue) {
    if (KnifeSounds* service = ins.get()) service->PlayCue(cue);
}

void KnifeSounds::PlayCue(KnifeCue cue) {
    const int i = static_cast<int>(cue);
    const platform::AudioClipPtr& clip = clips[i];
    if (!sound || !clip) {
        // Warns once per cue, as the flag is never cleared.
        if (!reportedMissing_[i]) {
            reportedMissing_[i] = true;
            platform::Debug::LogWarning(std::string("KnifeSounds: no ") + (sound ? "clip" : "sound source") +
                                        " for \"" + NameOf(cue) + "\"; that cue stays silent");
        }
        return;
    }
    const float now = platform::Time::unscaledTime();
    // Dropped requests leave the stored time alone, so steady ones still sound: chops at 0, 0.03
    // and 0.06 s play at 0 and 0.06. The initial minus infinity lets the first through.
    if (now - lastPlayed_[i] < MinRepeatSeconds(cue)) return;
    lastPlayed_[i] = now;
    sound->PlayOneShot(clip, Volume(cue));
}

void KnifeSounds::ApplySettings() {
    const bool on = GameData::getSoundOn();
    if (sound) sound->mute = !on;
    if (music) music->mute = !on;
}

void KnifeSounds::Awake() { ins = this; }

void KnifeSounds::OnEnable() { ApplySettings(); }

}  // namespace knife
