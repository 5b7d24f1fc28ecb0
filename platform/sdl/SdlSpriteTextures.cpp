#include "platform/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {

namespace {

// Placeholder art stays small: a recipe is a mask, drawn stretched to whatever rectangle shows it.
constexpr int kMaxRecipeSide = 256;

// SDL's software renderer samples a 2-pixel-wide texture as if it were one texel, so tiny images
// are enlarged (each texel repeated) to at least this many pixels a side before upload.
constexpr int kMinTextureSide = 4;

// Textures are kept in the renderer's first format, the one whose blended copies onto a window
// surface (and the headless target) take SDL's fast blitters; the pixels come as RGBA bytes.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Texture* StaticTexture(SDL_Renderer* r, const void* rgba, int pitch, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(r, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    std::vector<uint8_t> converted(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, pitch, kTextureFormat, converted.data(), w * 4) != 0 ||
        SDL_UpdateTexture(t, nullptr, converted.data(), w * 4) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}

SDL_Texture* FromRgba(SDL_Renderer* r, const uint8_t* pixels, int w, int h) {
    int factor = (kMinTextureSide + std::min(w, h) - 1) / std::min(w, h);
    std::vector<uint8_t> enlarged;
    if (factor > 1) {
        int bw = w * factor, bh = h * factor;
        enlarged.resize(static_cast<size_t>(bw) * static_cast<size_t>(bh) * 4);
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                const uint8_t* src = pixels + (static_cast<size_t>(y / factor) * static_cast<size_t>(w) + static_cast<size_t>(x / factor)) * 4;
                std::copy(src, src + 4, enlarged.data() + (static_cast<size_t>(y) * static_cast<size_t>(bw) + static_cast<size_t>(x)) * 4);
            }
        }
        pixels = enlarged.data();
        w = bw;
        h = bh;
    }
    SDL_Texture* t = StaticTexture(r, pixels, w * 4, w, h);
    if (!t) {
        Debug::LogError(std::string("SDL texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Coverage of a pixel centre by an ellipse or a rounded rectangle, with a one-pixel soft edge.
float Coverage(const std::string& shape, float x, float y, float w, float h) {
    if (shape == "circle") {
        float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
        // 1 on the ellipse's outline, less inside, whatever the proportions of the box.
        float d = std::sqrt(dx * dx + dy * dy);
        // One pixel as a fraction of the shorter half side. In a 20 x 20 circle this is 0.1, so a
        // pixel centre half a pixel inside the outline gets 0.05 / 0.1 + 0.5 = 1.
        float edge = 1.0f / (std::min(w, h) / 2);
        return std::clamp((1 - d) / edge + 0.5f, 0.0f, 1.0f);
    }
    float radius = std::min(w, h) * 0.2f;
    // The nearest point of the box shrunk by the radius. Along a straight side only one axis
    // differs; near a corner both do, which rounds it. In a 20 x 20 box the radius is 4: (0.5, 10)
    // is 3.5 away and filled, (0.5, 0.5) is 4.95 away and empty.
    float cx = std::clamp(x, radius, w - radius), cy = std::clamp(y, radius, h - radius);
    float d = std::hypot(x - cx, y - cy);
    return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}

bool IsRecipeShape(const std::string& shape) { return shape == "circle" || shape == "rounded"; }

// White pixels of w x h whose alpha is the shape's coverage, its soft edge one pixel wide.
std::vector<uint8_t> RecipePixels(const std::string& shape, int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float a = Coverage(shape, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(w),
                               static_cast<float>(h));
            px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<uint8_t>(std::lround(a * 255));
        }
    }
    return px;
}

bool AllOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return !rgba.empty();
}

}  // namespace

// Sizes kept per sprite, and frames a size is kept undrawn.
constexpr size_t kMaxSizes = 8;
constexpr uint64_t kKeepSizedFrames = 120;

void SdlSpriteTextures::Release(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    for (Sized& s : e.sized) {
        if (s.texture) SDL_DestroyTexture(s.texture);
    }
    e.texture = nullptr;
    e.sized.clear();
}

SdlSpriteTextures::~SdlSpriteTextures() {
    for (auto& [key, e] : sprites_) Release(e);
    for (auto& [key, t] : frameTextures_) SDL_DestroyTexture(t);
}

SDL_Texture* SdlSpriteTextures::FromRecipe(const Sprite& sprite, Entry& into) {
    if (!IsRecipeShape(sprite.shape)) return nullptr;
    float scale = std::min(1.0f, static_cast<float>(kMaxRecipeSide) / static_cast<float>(std::max(sprite.width, sprite.height)));
    int w = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
    int h = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
    std::vector<uint8_t> px = RecipePixels(sprite.shape, w, h);
    SDL_Texture* t = FromRgba(renderer_, px.data(), w, h);
    if (t && std::min(w, h) >= kMinTextureSide) {
        into.recipe = std::move(px);
        into.recipeWidth = w;
        into.recipeHeight = h;
    }
    return t;
}

SDL_Texture* SdlSpriteTextures::Get(const SpritePtr& sprite) {
    Entry* e = EntryOf(sprite);
    if (!e) return nullptr;
    if (!e->texture && e->picture) {
        e->texture = FromRgba(renderer_, sprite->Pixels().data(), sprite->width, sprite->height);
        e->picture = e->texture != nullptr;
    }
    return e->texture;
}

bool SdlSpriteTextures::Textured(const SpritePtr& sprite) {
    Entry* e = EntryOf(sprite);
    return e && (e->texture || e->picture);
}

bool SdlSpriteTextures::Opaque(const SpritePtr& sprite) {
    Entry* e = EntryOf(sprite);
    return e && e->opaque;
}

SDL_Texture* SdlSpriteTextures::AtSize(const SpritePtr& sprite, int width, int height) {
    Entry* e = EntryOf(sprite);
    if (!e || !(e->texture || e->picture) || width < 1 || height < 1) return nullptr;
    auto it = std::find_if(e->sized.begin(), e->sized.end(),
                           [&](const Sized& s) { return s.width == width && s.height == height; });
    if (it == e->sized.end()) {
        if (e->sized.size() >= kMaxSizes) {
            auto oldest = std::min_element(e->sized.begin(), e->sized.end(),
                                           [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
            if (oldest->texture) SDL_DestroyTexture(oldest->texture);
            e->sized.erase(oldest);
        }
        // The first size is made at once (a still screen shows its copy from its first frame);
        // another waits for a second frame at that size.
        const bool first = e->sized.empty();
        e->sized.push_back(Sized{width, height, nullptr, frame_, frame_});
        if (!first) return nullptr;
        it = std::prev(e->sized.end());
        it->texture = MakeSized(*sprite, *e, width, height);
        return it->texture;
    }
    it->lastUsed = frame_;
    if (!it->texture && it->firstAsked < frame_) it->texture = MakeSized(*sprite, *e, width, height);
    return it->texture;
}

SDL_Texture* SdlSpriteTextures::MakeSized(const Sprite& sprite, const Entry& e, int width, int height) {
    // A recipe is drawn anew at the size it shows at: its small mask scaled up would show its
    // corners as steps.
    if (!e.recipe.empty()) {
        const std::vector<uint8_t> px = RecipePixels(sprite.shape, width, height);
        SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (made) {
            SDL_UpdateTexture(made, nullptr, px.data(), width * 4);
        } else {
            Debug::LogError("sprite " + sprite.name + ": no copy at " + std::to_string(width) + " x " +
                            std::to_string(height) + ": " + SDL_GetError());
        }
        return made;
    }
    const std::vector<uint8_t>& pixels = sprite.Pixels();
    const int w = sprite.width, h = sprite.height;
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4 || w < kMinTextureSide ||
        h < kMinTextureSide) {
        return nullptr;
    }
    SDL_Texture* sized = nullptr;
    // SDL's own scaled copy, so the picture shows the pixels a scaled draw of it would.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), w, h, 32, w * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (from && to) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(from, nullptr, to, nullptr) == 0) {
            sized = StaticTexture(renderer_, to->pixels, to->pitch, width, height);
        }
    }
    if (!sized) Debug::LogError("sprite " + sprite.name + ": no copy at " + std::to_string(width) + " x " +
                                std::to_string(height) + ": " + SDL_GetError());
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    return sized;
}

SdlSpriteTextures::Entry* SdlSpriteTextures::EntryOf(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto it = sprites_.find(sprite.get());
    // The same address may come back for a new sprite once the old one died.
    if (it != sprites_.end() && it->second.sprite.lock() == sprite) return &it->second;
    if (it != sprites_.end()) {
        Release(it->second);
        sprites_.erase(it);
    }
    Entry fresh{sprite};
    SDL_Texture* t = nullptr;
    bool opaque = false;
    bool picture = false;
    size_t need = static_cast<size_t>(std::max(0, sprite->width)) * static_cast<size_t>(std::max(0, sprite->height)) * 4;
    // A sprite with a painter paints here, on its first draw.
    const std::vector<uint8_t>& pixels = sprite->Pixels();
    if (!pixels.empty()) {
        if (pixels.size() == need && need > 0) {
            // Its texture at its own size is made when first drawn scaled: a picture shown
            // upright is copied from a copy at the size it shows at and never needs it.
            picture = true;
            opaque = AllOpaque(pixels);
        } else {
            Debug::LogWarning("sprite " + sprite->name + ": " + std::to_string(pixels.size()) +
                              " bytes of pixels do not match " + std::to_string(sprite->width) + " x " +
                              std::to_string(sprite->height) + "; drawn from its recipe");
            t = FromRecipe(*sprite, fresh);
        }
    } else if (sprite->width > 0 && sprite->height > 0) {
        t = FromRecipe(*sprite, fresh);
    }
    fresh.texture = t;
    fresh.opaque = opaque;
    fresh.picture = picture;
    Entry& e = sprites_[sprite.get()];
    e = std::move(fresh);
    return &e;
}

SDL_Texture* SdlSpriteTextures::Get(const RenderTexturePtr& texture) {
    if (!texture || !texture->IsCreated() || texture->width < 1 || texture->height < 1) return nullptr;
    size_t need = static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4;
    if (texture->pixels.size() != need) return nullptr;
    auto it = frameTextures_.find(texture.get());
    // Within a frame the first upload is reused, so pixels changed after that first call show only
    // once EndFrame has cleared the map.
    if (it != frameTextures_.end()) return it->second;
    SDL_Texture* t = FromRgba(renderer_, texture->pixels.data(), texture->width, texture->height);
    // Only successes are stored, so a failed upload is tried again on the next call.
    if (t) frameTextures_[texture.get()] = t;
    return t;
}

void SdlSpriteTextures::EndFrame() {
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            Release(it->second);
            it = sprites_.erase(it);
            continue;
        }
        std::vector<Sized>& sized = it->second.sized;
        for (auto s = sized.begin(); s != sized.end();) {
            if (frame_ - s->lastUsed > kKeepSizedFrames) {
                if (s->texture) SDL_DestroyTexture(s->texture);
                s = sized.erase(s);
            } else {
                ++s;
            }
        }
        ++it;
    }
    ++frame_;
    for (auto& [key, t] : frameTextures_) SDL_DestroyTexture(t);
    frameTextures_.clear();
}

}  // namespace platform
