// SdlSpriteTextures: the renderer's textures for sprites, made once per sprite from its pixels or
// from its placeholder recipe, and for render textures, refreshed every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
    // Whether the sprite draws from a texture (Get would give one), without making it.
    bool Textured(const SpritePtr& sprite);
    // Whether every pixel of the sprite's texture is opaque (so it may be drawn without blending).
    bool Opaque(const SpritePtr& sprite);
    // The sprite's texture at width x height pixels, sampled as a scaled copy samples it (a recipe
    // is drawn anew at that size, so its edges stay smooth), for a picture copied one to one. A sprite's first size is made at once, any other once it was asked
    // for on a later frame again, so a size that changes every frame (a panel scaling in) is not
    // copied each frame; a few sizes are
    // kept per sprite, each until it goes undrawn for a while. Null when there is no copy (yet).
    SDL_Texture* AtSize(const SpritePtr& sprite, int width, int height);
    // A texture holding the render texture's current pixels; valid until the next frame.
    SDL_Texture* Get(const RenderTexturePtr& texture);
    // Drops the textures of sprites nobody holds any more and the per-frame ones.
    void EndFrame();

private:
    struct Sized {
        int width = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;  // null until asked for on two frames running
        uint64_t firstAsked = 0;
        uint64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;  // a picture's is made on its first scaled draw
        bool opaque = false;
        bool picture = false;  // the sprite's own pixels make its texture
        // What a recipe texture was made from (a picture's pixels are its sprite's).
        std::vector<uint8_t> recipe;
        int recipeWidth = 0;
        int recipeHeight = 0;
        std::vector<Sized> sized;
    };
    Entry* EntryOf(const SpritePtr& sprite);
    static void Release(Entry& e);
    SDL_Texture* FromRecipe(const Sprite& sprite, Entry& into);
    SDL_Texture* MakeSized(const Sprite& sprite, const Entry& e, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> sprites_;
    std::unordered_map<const RenderTexture*, SDL_Texture*> frameTextures_;
    uint64_t frame_ = 0;
};

}  // namespace platform
