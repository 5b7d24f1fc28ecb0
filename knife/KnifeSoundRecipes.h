// KnifeSoundRecipes: the knife game's sound cues and music loop, made by the synthesiser from fixed
// recipes, so the game sounds the same on every run without any sound files.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AudioClip.h"

namespace knife {

// Every clip the game makes; "music" is the loop, the rest are short cues.
inline constexpr std::array<std::string_view, 11> kKnifeSoundNames = {
    "chop", "juice", "coin", "crash", "bowl", "fever", "won", "failed", "click", "refused", "music"};

// "knife/sound/" + name: where the clip is found in the resources, and where a .wav or .ogg file
// below the resources folder replaces it.
std::string KnifeSoundPath(std::string_view name);

// Synthesises one clip (mono, 44100 Hz, named `name`); null with a log line for a name not in
// kKnifeSoundNames.
std::shared_ptr<platform::AudioClip> MakeKnifeSound(std::string_view name);

// Registers every clip as a loader at its path; returns how many. Sound files registered
// afterwards at the same paths take their place.
int RegisterKnifeSounds();

// Writes every clip as <dir>/knife/sound/<name>.wav; false with a log line if any could not be written.
bool WriteKnifeSounds(const std::filesystem::path& dir);

}  // namespace knife
