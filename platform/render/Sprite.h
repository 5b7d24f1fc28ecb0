// Sprite: a named image that UI images and renderers draw; pixels are optional (placeholder art
// draws from its colour and shape recipe) and may be painted on their first read.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Deferred.h"
#include "platform/core/Math.h"

namespace platform {

struct Sprite {
    using Painter = std::function<std::vector<uint8_t>()>;

    Sprite() = default;
    explicit Sprite(std::string spriteName) : name(std::move(spriteName)) {}

    std::string name;
    int width = 64;   // in pixels; the native size of an image showing it
    int height = 64;
    Color tint = Color::White();
    // A free-form drawing recipe the placeholder art understands ("circle", "rounded", "knife", ...).
    std::string shape = "rect";
    std::string label;

    // RGBA8, row-major, top row first; empty when the back end draws the sprite from its recipe.
    // A sprite given a painter paints them here, on the first call, and never again. Warning: the
    // first read writes, so one thread at a time reads a sprite that has not painted yet.
    const std::vector<uint8_t>& Pixels() const { return PixelsNow(); }
    // The same, to change in place.
    std::vector<uint8_t>& Pixels() { return PixelsNow(); }
    // Replaces the pixels, and the painter if one has not run yet.
    void SetPixels(std::vector<uint8_t> rgba);
    // The pixels are painted by `paint` on their first read instead of now, so a run that never
    // draws the sprite never pays for it. Width and height must already be the picture's.
    void PaintLazily(Painter paint);

    // True when the sprite has pixels or a painter waiting; paints nothing.
    bool HasPixels() const { return pixels_.Pending() || !pixels_.Current().empty(); }
    // True while the painter has not run.
    bool PaintPending() const { return pixels_.Pending(); }

    // How many sprites this process has painted from their painters so far.
    static int64_t PaintedCount() { return painted_.load(std::memory_order_relaxed); }

private:
    std::vector<uint8_t>& PixelsNow() const;

    mutable Deferred<std::vector<uint8_t>> pixels_;
    static inline std::atomic<int64_t> painted_{0};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
