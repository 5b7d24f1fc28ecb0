// RenderTexture: an RGBA8 image a camera renders into and image effects read and write; and the
// pool of temporary ones (GetTemporary / ReleaseTemporary) that image effects borrow per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/HideFlags.h"

namespace platform {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture {
public:
    RenderTexture(int w, int h, int depthBits = 0) : width(w), height(h), depth(depthBits) {}

    // Takes effect at the next Create().
    int width;
    int height;
    int depth;  // depth-buffer bits; recorded, no depth buffer is kept
    std::string name;
    HideFlags hideFlags = HideFlags::None;
    // RGBA8, row-major, top row first; empty until Create().
    std::vector<uint8_t> pixels;

    // Allocates width x height pixels, cleared to transparent black; false for a size below 1.
    // An existing image of the same size is kept.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // The previous frame's contents are meant to be read (an accumulation image): counted, so a
    // back end or a test can tell the mark was made.
    void MarkRestoreExpected() { ++restoreMarks_; }
    int restoreExpectedMarks() const { return restoreMarks_; }

    // Out-of-range reads give transparent black; writes are ignored. Creates the image if needed.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    void Fill(const Color& c);

    // A created texture of this size and depth from the running engine's pool (its old contents kept).
    static RenderTexturePtr GetTemporary(int width, int height, int depth = 0);
    // Gives it back to the pool; textures not from the pool are ignored with a warning.
    static void ReleaseTemporary(const RenderTexturePtr& texture);

private:
    bool created_ = false;
    int restoreMarks_ = 0;
};

}  // namespace platform
