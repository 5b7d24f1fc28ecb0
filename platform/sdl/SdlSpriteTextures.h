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
    // A texture holding the render texture's current pixels; valid until the next frame.
    SDL_Texture* Get(const RenderTexturePtr& texture);
    // Drops the textures of sprites nobody holds any more and the per-frame ones.
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* FromRecipe(const Sprite& sprite);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> sprites_;
    std::unordered_map<const RenderTexture*, SDL_Texture*> frameTextures_;
};

}  // namespace platform
