/*
 * Holds sprites in the order their names were first added, with a map from name to vector index
 * for lookups.
 */
#include "platform/assets/SpriteAtlas.h"

namespace platform {

SpriteAtlas::SpriteAtlas(std::string atlasName, std::vector<SpritePtr> sprites) : name(std::move(atlasName)) {
    for (auto& s : sprites) Add(std::move(s));
}

void SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite) return;
    auto it = byName_.find(sprite->name);
    if (it != byName_.end()) {
        // Reuses the slot, so the indexes in byName_ stay right.
        sprites_[it->second] = std::move(sprite);
        return;
    }
    // Must come before the push: the current size is the index the sprite will get, and the move
    // below empties the pointer.
    byName_.emplace(sprite->name, sprites_.size());
    sprites_.push_back(std::move(sprite));
}

SpritePtr SpriteAtlas::GetSprite(std::string_view spriteName) const {
    auto it = byName_.find(std::string(spriteName));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

}  // namespace platform
