/*
 * Keeps recently used atlases alive by holding shared pointers in a list that runs from least to
 * most recently used. Get asks the resources first, then puts the entry at the back, and Trim
 * drops entries from the front while the total passes the budget. heldBytes_ must stay the sum of
 * the entries' bytes, so the two change together.
 */
#include "investigation/services/AtlasCache.h"

#include <algorithm>

#include "platform/assets/Resources.h"

namespace investigation {

std::shared_ptr<platform::SpriteAtlas> AtlasCache::Get(const std::string& path) {
    // Asked of the resources every time: while the atlas is held they hand back that same one, and
    // an atlas registered again at the path is seen at once.
    std::shared_ptr<platform::SpriteAtlas> atlas = platform::Resources::Load<platform::SpriteAtlas>(path);
    auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; });
    if (it != held_.end()) {
        if (atlas && it->atlas == atlas) {
            // Moves this entry to the back: asking for B in A, B, C leaves A, C, B.
            std::rotate(it, it + 1, held_.end());
            return atlas;
        }
        Drop(static_cast<size_t>(it - held_.begin()));
    }
    if (!atlas) return nullptr;
    const size_t bytes = BytesOf(*atlas);
    held_.push_back({path, atlas, bytes});
    heldBytes_ += bytes;
    Trim();
    return atlas;
}

void AtlasCache::Clear() {
    held_.clear();
    heldBytes_ = 0;
}

void AtlasCache::budgetBytes(size_t bytes) {
    budget_ = bytes;
    Trim();
}

bool AtlasCache::Holds(const std::string& path) const {
    return std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; });
}

size_t AtlasCache::BytesOf(const platform::SpriteAtlas& atlas) {
    size_t bytes = 0;
    for (const platform::SpritePtr& s : atlas.sprites()) {
        // Works from the declared size, so nothing is painted to measure it: 512 by 320 counts
        // 655360 bytes.
        if (s && s->width > 0 && s->height > 0) bytes += static_cast<size_t>(s->width) * static_cast<size_t>(s->height) * 4;
    }
    return bytes;
}

void AtlasCache::Drop(size_t index) {
    // Subtracted before the erase, which destroys the entry holding the number.
    heldBytes_ -= held_[index].bytes;
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AtlasCache::Trim() {
    while (held_.size() > 1 && heldBytes_ > budget_) Drop(0);
}

}  // namespace investigation
