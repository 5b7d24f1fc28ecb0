// SpriteAtlas: a named set of sprites looked up by sprite name (a level's pictures and patches, a
// chapter's art). Lookups hand out the atlas's own shared sprite, not a copy.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class SpriteAtlas {
public:
    SpriteAtlas() = default;
    SpriteAtlas(std::string name, std::vector<SpritePtr> sprites);

    std::string name;
    // Work another thread may run to make the sprites' pixels ready before their first read (the
    // pictures of a generated atlas); empty when there is none. Safe beside reads of the sprites,
    // which wait for it where they need its result.
    std::function<void()> paintAhead;

    // A sprite with the name of one already held replaces it.
    void Add(SpritePtr sprite);
    // Null when the atlas holds no sprite of that name.
    SpritePtr GetSprite(std::string_view spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<SpritePtr>& sprites() const { return sprites_; }

private:
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace platform
