// SdlPngSprites: every PNG under a resources folder becomes a sprite at its relative path without
// the extension ("GameUI/Fruit/fruit_3.png" -> "GameUI/Fruit/fruit_3"), before the placeholder art,
// so a drawn picture takes the place of the generated one. PNGs in atlas folders (SdlPngAtlases)
// are left to their atlas.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

struct SDL_Surface;

namespace platform {

// The largest picture a file may hold where no generated picture of its own says otherwise: SDL's
// drawing and the story check's comparisons are sized for pictures of this order, not for more.
constexpr int kMaxPictureSide = 4096;

// The picture as RGBA pixels, named by nobody yet; null with the reason in `error`. The size its
// PNG header gives is checked before anything is decoded: a picture wider than maxWidth or taller
// than maxHeight is refused, so a small file that claims a huge picture costs nothing.
std::shared_ptr<Sprite> DecodePng(const std::filesystem::path& file, std::string& error,
                                  int maxWidth = kMaxPictureSide, int maxHeight = kMaxPictureSide);
// Writes a surface as a PNG file through OutputFile (a temp file renamed over the name, never through
// a link); false with `error` set.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
// Writes a sprite's pixels as a PNG, creating the folder; false with a log line when the sprite has
// no pixels of its size or the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Sprite& sprite);

// Registers the PNGs found below root with the running engine's resources; returns how many. A file
// that does not decode is skipped with a log line; a missing folder registers nothing.
int RegisterPngSprites(const std::filesystem::path& root);

}  // namespace platform
