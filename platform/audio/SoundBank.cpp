/*
 * Looks up sound recipes by name and turns them into clips, either through resource loaders or
 * straight to files. Register defers Make until a path is loaded, while Write calls it for each
 * recipe at once and encodes the result.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <iterator>

#include "platform/assets/Resources.h"
#include "platform/audio/Wav.h"
#include "platform/core/Debug.h"

namespace platform {

SoundBank::SoundBank(std::string owner, std::string folder, std::span<const SoundRecipe> recipes)
    : owner_(std::move(owner)), folder_(std::move(folder)), recipes_(recipes) {}

std::string SoundBank::Path(std::string_view name) const { return folder_ + "/" + std::string(name); }

std::shared_ptr<AudioClip> SoundBank::Make(std::string_view name) const {
    const auto it =
        std::find_if(recipes_.begin(), recipes_.end(), [&](const SoundRecipe& r) { return r.name == name; });
    if (it == recipes_.end()) {
        Debug::LogWarning(owner_ + ": no sound is named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // The seed is the table position plus one, so the third recipe gets 3; inserting or reordering
    // entries changes the noise of those that move.
    Synth synth(static_cast<uint32_t>(std::distance(recipes_.begin(), it) + 1));
    it->compose(synth);
    // This stores the target level; the scaling happens when the clip renders.
    synth.NormalizeTo(it->peak);
    return std::make_shared<AudioClip>(synth.MakeDeferredClip(std::string(name)));
}

int SoundBank::Register() const {
    int count = 0;
    for (const SoundRecipe& recipe : recipes_) {
        // The loader keeps its own copy of the bank: the caller's may be a temporary.
        Resources::RegisterLoader<AudioClip>(Path(recipe.name),
                                             [bank = *this, name = recipe.name] { return bank.Make(name); });
        ++count;
    }
    return count;
}

bool SoundBank::Write(const std::filesystem::path& dir) const {
    bool all = true;
    for (const SoundRecipe& recipe : recipes_) {
        auto clip = Make(recipe.name);
        const auto file = dir / (Path(recipe.name) + ".wav");
        // A failure is remembered but does not stop the remaining files.
        if (!clip || !Wav::Write(file, *clip)) all = false;
    }
    if (!all) Debug::LogWarning(owner_ + ": not every sound was written to " + dir.string());
    return all;
}

}  // namespace platform
