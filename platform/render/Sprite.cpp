/*
 * Routes pixel access through one deferred value, so a waiting painter runs on the first read.
 */
#include "platform/render/Sprite.h"

#include <utility>

namespace platform {

std::vector<uint8_t>& Sprite::PixelsNow() const {
    bool painted = false;
    std::vector<uint8_t>& pixels = pixels_.Get(&painted);
    // Relaxed is enough, as the tally orders no other memory.
    if (painted) painted_.fetch_add(1, std::memory_order_relaxed);
    return pixels;
}

void Sprite::SetPixels(std::vector<uint8_t> rgba) { pixels_.Set(std::move(rgba)); }

void Sprite::PaintLazily(Painter paint) { pixels_.Defer(std::move(paint)); }

}  // namespace platform
