/*
 * Lends textures by linear search: Get takes the first free entry of equal width, height and
 * depth, or adds a new one. Release marks the entry free, and EndFrame ages the free entries and
 * erases those idle too long. The pool shares ownership, so an entry still lent out stays listed.
 */
#include "platform/render/RenderTexturePool.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace platform {

RenderTexturePtr RenderTexturePool::Get(int width, int height, int depth) {
    for (Entry& e : entries_) {
        const RenderTexture& t = *e.texture;
        if (!e.inUse && t.width == width && t.height == height && t.depth == depth) {
            e.inUse = true;
            e.idleFrames = 0;
            // Allocates again if a borrower released the pixels themselves; otherwise the old
            // contents stay.
            e.texture->Create();
            return e.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depth);
    texture->name = "TempBuffer " + std::to_string(entries_.size()) + " " + std::to_string(width) + "x" +
                    std::to_string(height);
    texture->Create();
    entries_.push_back({texture, true, 0});
    return texture;
}

void RenderTexturePool::Release(const RenderTexturePtr& texture) {
    if (!texture) return;
    for (Entry& e : entries_) {
        if (e.texture != texture) continue;
        if (!e.inUse) Debug::LogWarning("temporary render texture released twice: " + texture->name);
        e.inUse = false;
        e.idleFrames = 0;
        return;
    }
    Debug::LogWarning("ReleaseTemporary of a render texture not from GetTemporary: " + texture->name);
}

void RenderTexturePool::EndFrame() {
    for (Entry& e : entries_) {
        if (!e.inUse) ++e.idleFrames;
    }
    // The count is raised before this test: with a limit of 15, a released texture survives 15
    // calls and goes on the 16th.
    std::erase_if(entries_, [](const Entry& e) { return !e.inUse && e.idleFrames > kIdleFramesBeforeFree; });
}

size_t RenderTexturePool::inUseCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inUse; }));
}

}  // namespace platform
