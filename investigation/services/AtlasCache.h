// AtlasCache: the sprite atlases used most recently, kept in memory up to a byte budget, so a screen
// that comes back to the same art does not have it painted again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SpriteAtlas.h"

namespace investigation {

class AtlasCache {
public:
    explicit AtlasCache(size_t budgetBytes) : budget_(budgetBytes) {}

    // The atlas at the path from the resources, now held as the most recently used. Holding it is
    // what keeps it: the resources release an atlas only once nothing else holds it, and hand out
    // the one they have while they have it. Null when the resources have none (and none is held).
    std::shared_ptr<platform::SpriteAtlas> Get(const std::string& path);

    // Lets go of every atlas (the resources may release them).
    void Clear();

    // The least recently used atlases go first once the held ones' pixels pass the budget; the
    // atlas just asked for is kept even when it alone passes it.
    size_t budgetBytes() const { return budget_; }
    void budgetBytes(size_t bytes);
    size_t heldBytes() const { return heldBytes_; }
    int heldCount() const { return static_cast<int>(held_.size()); }
    bool Holds(const std::string& path) const;

    // The pixel bytes the atlas's sprites hold once painted (4 per pixel).
    static size_t BytesOf(const platform::SpriteAtlas& atlas);

private:
    struct Held {
        std::string path;
        std::shared_ptr<platform::SpriteAtlas> atlas;
        size_t bytes = 0;
    };
    void Drop(size_t index);
    void Trim();

    size_t budget_;
    size_t heldBytes_ = 0;
    // Least recently used first; a handful of entries, so a list beats a map.
    std::vector<Held> held_;
};

}  // namespace investigation
