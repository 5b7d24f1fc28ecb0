// SdlPngSprites: every PNG under a resources folder becomes a sprite at its relative path without
// the extension ("GameUI/Fruit/fruit_3.png" -> "GameUI/Fruit/fruit_3"), before the placeholder art,
// so a drawn picture takes the place of the generated one.
#pragma once

#include <filesystem>

namespace platform {

// Registers the PNGs found below root with the running engine's resources; returns how many. A file
// that does not decode is skipped with a log line; a missing folder registers nothing.
int RegisterPngSprites(const std::filesystem::path& root);

}  // namespace platform
