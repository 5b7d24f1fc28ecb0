// SdlPngSprites: every PNG under a resources folder becomes a sprite at its relative path without
// the extension ("GameUI/Fruit/fruit_3.png" -> "GameUI/Fruit/fruit_3"), before the placeholder art,
// so a drawn picture takes the place of the generated one. PNGs in atlas folders (SdlPngAtlases)
// are left to their atlas.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace platform {

// The picture as RGBA pixels, named by nobody yet; null with the decoder's reason in `error`.
std::shared_ptr<Sprite> DecodePng(const std::filesystem::path& file, std::string& error);
// Writes a sprite's pixels as a PNG, creating the folder; false with a log line when the sprite has
// no pixels of its size or the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Sprite& sprite);

// Registers the PNGs found below root with the running engine's resources; returns how many. A file
// that does not decode is skipped with a log line; a missing folder registers nothing.
int RegisterPngSprites(const std::filesystem::path& root);

}  // namespace platform
