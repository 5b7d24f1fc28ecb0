// InvestigationSounds: the investigation game's sound cues and background music, made by the
// synthesiser from fixed recipes, so every run hears the same samples without any sound files.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AudioClip.h"

namespace investigation {

// Every clip the game makes; "bg" is the music loop, the rest are short cues.
inline constexpr std::array<std::string_view, 11> kInvestigationSoundNames = {
    "click", "right", "wrong", "hint", "countdown", "gameover", "win", "finish", "bg", "spin", "refused"};

// "investigation/sound/" + name: where the clip is found in the resources.
std::string InvestigationSoundPath(std::string_view name);

// Synthesises one clip (mono, 44100 Hz, named `name`); null with a log line for a name not in
// kInvestigationSoundNames.
std::shared_ptr<platform::AudioClip> MakeInvestigationSound(std::string_view name);

// Registers every clip as a loader at its path, synthesised on first load and released again by
// UnloadUnusedAssets; returns how many. Sound files registered afterwards at the same paths take
// their place.
int RegisterInvestigationSounds();

// Writes every clip as <dir>/investigation/sound/<name>.wav (16-bit PCM) for an author to listen
// to; false with a log line if any could not be written.
bool WriteInvestigationSounds(const std::filesystem::path& dir);

}  // namespace investigation
