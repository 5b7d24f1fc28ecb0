/*
 * Converts between PNG files and sprites holding tightly packed RGBA bytes, and registers the PNGs
 * below a folder as resident sprites. RegisterPngSprites walks the tree, leaves atlas pictures
 * aside and passes each remaining file through DecodePng before storing it under its relative
 * path. WritePng goes the other way and accepts only a sprite whose pixel buffer matches its size.
 */
#include "platform/sdl/SdlPngSprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlPngAtlases.h"

namespace platform {

std::shared_ptr<Sprite> DecodePng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // Files arrive in many layouts, palettes included; this makes each pixel four bytes in the
    // order R, G, B, A. The loaded surface is no longer needed after that, even if the conversion
    // failed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->shape = "image";
    std::vector<uint8_t>& pixels = sprite->Pixels();
    pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so pitch can exceed width * 4. Copying row by row drops the
        // padding: a picture 3 pixels wide takes 12 bytes per row in the sprite.
        std::memcpy(pixels.data() + static_cast<size_t>(y) * row, src + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sprite;
}

bool WritePng(const std::filesystem::path& file, const Sprite& sprite) {
    const size_t bytes = static_cast<size_t>(std::max(sprite.width, 0)) * static_cast<size_t>(std::max(sprite.height, 0)) * 4;
    const std::vector<uint8_t>& pixels = sprite.Pixels();
    // SDL is given only a pointer and the dimensions, so a buffer smaller than these would be read
    // past its end. Negative sizes were clamped to 0 above and are refused here too.
    if (bytes == 0 || pixels.size() != bytes) {
        Debug::LogWarning("sprite " + sprite.name + ": no pixels to write to " + file.string());
        return false;
    }
    std::error_code ec;
    // A folder that cannot be created is not reported here; the save below then fails and logs it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The surface only borrows the pixels; IMG_SavePNG does not write to them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), sprite.width,
                                                              sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Debug::LogWarning("sprite " + sprite.name + ": cannot write " + file.string() + ": " + IMG_GetError());
    // Frees only the surface, as the pixels still belong to the sprite. A null surface is accepted
    // by SDL and does nothing.
    SDL_FreeSurface(surface);
    return ok;
}

int RegisterPngSprites(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return 0;
    int count = 0;
    auto& registry = Resources::Registry();
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        std::string ext = file.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        // The extension was lowercased above, so ".PNG" counts; a folder named "x.png" does not.
        if (!it->is_regular_file() || ext != ".png") continue;
        const std::filesystem::path relative = std::filesystem::relative(file, root);
        // Atlas pictures are decoded when their atlas is loaded, not kept resident.
        if (IsAtlasPicture(relative)) continue;
        std::string path = std::filesystem::path(relative).replace_extension().generic_string();
        std::string error;
        auto sprite = DecodePng(file, error);
        if (!sprite) {
            Debug::LogWarning("sprite " + path + ": cannot read " + file.string() + ": " + error);
            continue;
        }
        // The sprite's own name is just the file's stem, while the registry key is the whole
        // relative path: "fruit_3" against "GameUI/Fruit/fruit_3".
        sprite->name = file.stem().string();
        registry.Register<Sprite>(path, sprite);
        ++count;
    }
    return count;
}

}  // namespace platform
