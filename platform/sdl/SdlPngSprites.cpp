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

namespace platform {
namespace {

std::shared_ptr<Sprite> Decode(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->width = rgba->w;
    sprite->height = rgba->h;
    sprite->shape = "image";
    sprite->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(sprite->pixels.data() + static_cast<size_t>(y) * row, src + static_cast<size_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sprite;
}

}  // namespace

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
        if (!it->is_regular_file() || ext != ".png") continue;
        std::string path = std::filesystem::relative(file, root).replace_extension().generic_string();
        auto sprite = Decode(file);
        if (!sprite) {
            Debug::LogWarning("sprite " + path + ": cannot read " + file.string() + ": " + IMG_GetError());
            continue;
        }
        sprite->name = file.stem().string();
        registry.Register<Sprite>(path, sprite);
        ++count;
    }
    return count;
}

}  // namespace platform
