#include "platform/render/Sprite.h"

#include <utility>

namespace platform {

void Sprite::PaintNow() const {
    // Taken out first, so a painter that reads its own sprite cannot run twice.
    Painter paint = std::move(paint_);
    paint_ = nullptr;
    pixels_ = paint();
    painted_.fetch_add(1, std::memory_order_relaxed);
}

void Sprite::SetPixels(std::vector<uint8_t> rgba) {
    paint_ = nullptr;
    pixels_ = std::move(rgba);
}

void Sprite::PaintLazily(Painter paint) {
    paint_ = std::move(paint);
    if (paint_) pixels_.clear();
}

}  // namespace platform
