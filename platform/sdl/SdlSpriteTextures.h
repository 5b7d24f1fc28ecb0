// SdlSpriteTextures: the renderer's textures for sprites, made once per sprite from its pixels or
// from its placeholder recipe, and for render textures, refreshed every frame.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlSpriteTextures {
public:
    explicit SdlSpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    // Null for a sprite that draws as a plain rectangle of its tint (no pixels, shape "rect").
    SDL_Texture* Get(const SpritePtr& sprite);
    // Whether every pixel of the sprite's texture is opaque (so it may be drawn without blending).
    bool Opaque(const SpritePtr& sprite);
    // The sprite at width x height pixels, sampled as a scaled copy samples it, for a picture
    // copied one to one; made again when the size changes (the window was resized). Null when the
    // sprite has no pixels of its own.
    SDL_Texture* AtSize(const SpritePtr& sprite, int width, int height);
    // A texture holding the render texture's current pixels; valid until the next frame.
    SDL_Texture* Get(const RenderTexturePtr& texture);
    // Drops the textures of sprites nobody holds any more and the per-frame ones.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        SDL_Texture* sized = nullptr;  // at sizedWidth x sizedHeight
        int sizedWidth = 0;
        int sizedHeight = 0;
    };
    Entry* EntryOf(const SpritePtr& sprite);
    static void Release(Entry& e);
    SDL_Texture* FromRecipe(const Sprite& sprite);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> sprites_;
    std::unordered_map<const RenderTexture*, SDL_Texture*> frameTextures_;
};

}  // namespace platform
