// RenderTexturePool: the temporary render textures of one engine. A released texture is reused by
// the next request of the same size and depth, and freed after it has gone unused for a few frames.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderTexture.h"

namespace platform {

class RenderTexturePool {
public:
    // Frames a released texture waits for reuse before it is freed.
    static constexpr int kIdleFramesBeforeFree = 15;

    RenderTexturePtr Get(int width, int height, int depth);
    void Release(const RenderTexturePtr& texture);
    // Once a frame: frees textures that went unused for kIdleFramesBeforeFree frames.
    void EndFrame();
    void Clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    size_t inUseCount() const;

private:
    struct Entry {
        RenderTexturePtr texture;
        bool inUse = false;
        int idleFrames = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
