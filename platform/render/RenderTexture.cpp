/*
 * Keeps an RGBA8 image as a byte vector sized by Create, which SetPixel and Fill run first so that
 * drawing allocates on demand. Colours go in as rounded bytes and come out as floats divided by
 * 255. Temporary textures are passed on to the pool held by the current RenderSystem.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

// Clamps before scaling so the result fits a byte; 0.5 gives 127.5, which rounds to 128.
uint8_t ColorByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool RenderTexture::Create() {
    if (width < 1 || height < 1) return false;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (created_ && pixels.size() == bytes) return true;
    pixels.assign(bytes, 0);
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    pixels.clear();
    pixels.shrink_to_fit();
    created_ = false;
}

Color RenderTexture::GetPixel(int x, int y) const {
    if (!created_ || x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // The public width and height can change before the next Create, so the index is also checked
    // against the real buffer: with 2x2 pixels (16 bytes) and width set to 4, pixel (3, 1) starts
    // at byte 28.
    if (i + 3 >= pixels.size()) return Color::Clear();
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f, pixels[i + 3] / 255.0f};
}

void RenderTexture::SetPixel(int x, int y, const Color& c) {
    // Create comes first, so even an out-of-range write allocates the image.
    if (!Create() || x < 0 || y < 0 || x >= width || y >= height) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[i] = ColorByte(c.r);
    pixels[i + 1] = ColorByte(c.g);
    pixels[i + 2] = ColorByte(c.b);
    pixels[i + 3] = ColorByte(c.a);
}

void RenderTexture::Fill(const Color& c) {
    if (!Create()) return;
    const uint8_t px[4] = {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(px, px + 4, pixels.begin() + static_cast<long>(i));
}

RenderTexturePtr RenderTexture::GetTemporary(int w, int h, int d) {
    return RenderSystem::Current().temporaries().Get(w, h, d);
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& texture) {
    RenderSystem::Current().temporaries().Release(texture);
}

}  // namespace platform
