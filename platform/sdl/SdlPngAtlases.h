// SdlPngAtlases: folders of PNGs under the resources become sprite atlases by path, decoded only
// when loaded and released again by UnloadUnusedAssets.
//
// The rule: a folder is an atlas folder when its path below the resources folder has a component
// named exactly "atlas" (the folder itself or one above it) and it holds PNG files, directly or in
// subfolders. Its atlas is registered at that relative path and holds every PNG below it, each named
// by its path from the atlas folder without the extension:
//   resources/book1/atlas/chapter2/level3/1.png          -> atlas "book1/atlas/chapter2/level3", sprite "1"
//   resources/book1/atlas/chapter2/level3/patch/lens.png -> the same atlas, sprite "patch/lens"
// The enclosing folders (".../chapter2", ".../level3/patch") are atlases of their own too; as
// loaders they cost nothing until something asks for them. Files that are not PNGs are skipped with
// a log line when registering; a PNG that does not decode is skipped with a log line when loading.
#pragma once

#include <filesystem>

namespace platform {

// True for a PNG whose folder path (relative to the resources) has an "atlas" component: its
// pictures belong to an atlas, not to the resident sprites.
bool IsAtlasPicture(const std::filesystem::path& relative);

// Registers every atlas folder below root as a SpriteAtlas loader; returns how many. Registered after
// generated atlases at the same paths, so an artist's folder takes their place. A missing root
// registers nothing.
int RegisterPngAtlases(const std::filesystem::path& root);

}  // namespace platform
