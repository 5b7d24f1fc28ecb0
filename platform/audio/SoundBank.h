// SoundBank: a game's synthesised clips, one recipe each from a fixed table, made on demand,
// registered as resource loaders by path and written out as WAV files for an author to hear.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/assets/AudioClip.h"
#include "platform/audio/Synth.h"

namespace platform {

struct SoundRecipe {
    std::string_view name;
    void (*compose)(Synth&);
    float peak;  // the whole clip is levelled so its loudest sample reaches this
};

class SoundBank {
public:
    // `owner` begins the bank's log lines; clip `name` lives at `folder` + "/" + name. The table
    // must outlive the bank and every loader it registers (a static table does).
    SoundBank(std::string owner, std::string folder, std::span<const SoundRecipe> recipes);

    std::span<const SoundRecipe> recipes() const { return recipes_; }
    std::string Path(std::string_view name) const;

    // One clip (mono, 44100 Hz, named `name`); null with a log line for a name not in the table. Its
    // length is known at once; its samples are synthesised on their first read, so a run without a
    // mixer never pays for them. The seed follows the recipe's place in the table, so changing one
    // recipe leaves the noise of the others as it was.
    std::shared_ptr<AudioClip> Make(std::string_view name) const;

    // Registers every clip as a loader at its path, made on first load and released again by
    // UnloadUnusedAssets; returns how many. Sound files registered afterwards at the same paths
    // take their place.
    int Register() const;

    // Writes every clip as <dir>/<folder>/<name>.wav (16-bit PCM); false with a log line if any
    // could not be written.
    bool Write(const std::filesystem::path& dir) const;

private:
    std::string owner_;
    std::string folder_;
    std::span<const SoundRecipe> recipes_;
};

}  // namespace platform
