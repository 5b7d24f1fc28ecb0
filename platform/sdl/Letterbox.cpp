/*
 * Fits a fixed aspect ratio into a window as a centred box and maps window points into that box.
 * Fit computes the box that ToGame and ToGameClamped then use to remove the offset and turn y
 * upwards. CanvasPixels separately turns a CSS size into a bounded pixel size.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight) {
    Letterbox box;
    box.width = std::max(windowWidth, 1);
    box.height = std::max(windowHeight, 1);
    if (aspectWidth <= 0 || aspectHeight <= 0) return box;
    const double aspect = static_cast<double>(aspectWidth) / aspectHeight;
    const int fitWidth = static_cast<int>(std::lround(box.height * aspect));
    const int fitHeight = static_cast<int>(std::lround(box.width / aspect));
    const int windowW = box.width, windowH = box.height;
    // Each side is derived from the other and cut to the window, so the tighter one wins:
    // 1920x1200 at 16:9 gives 2133 cut to 1920, and 1080, leaving y at 60.
    box.width = std::clamp(fitWidth, 1, windowW);
    box.height = std::clamp(fitHeight, 1, windowH);
    box.x = (windowW - box.width) / 2;
    box.y = (windowH - box.height) / 2;
    return box;
}

PixelSize CanvasPixels(int cssWidth, int cssHeight, double pixelRatio, double maxRatio) {
    // A ratio that is not finite or not positive counts as 1, which keeps the later cast to int
    // well defined.
    double ratio = std::isfinite(pixelRatio) && pixelRatio > 0 ? pixelRatio : 1.0;
    if (std::isfinite(maxRatio) && maxRatio > 0) ratio = std::min(ratio, maxRatio);
    auto side = [ratio](int css) {
        const double pixels = std::round(static_cast<double>(std::max(css, 1)) * ratio);
        return static_cast<int>(std::clamp(pixels, 1.0, 16384.0));
    };
    return {side(cssWidth), side(cssHeight)};
}

std::optional<Vector2> Letterbox::ToGame(Vector2 window) const {
    const float gx = window.x - static_cast<float>(x);
    const float gy = window.y - static_cast<float>(y);
    // The far edges are outside, so neighbouring pixels belong to either the box or the bar.
    if (gx < 0 || gy < 0 || gx >= static_cast<float>(width) || gy >= static_cast<float>(height)) return std::nullopt;
    return Vector2{gx, static_cast<float>(height) - gy};
}

Vector2 Letterbox::ToGameClamped(Vector2 window) const {
    // Here the far edge is included, so x can equal width, a value ToGame rejects.
    const float gx = std::clamp(window.x - static_cast<float>(x), 0.0f, static_cast<float>(width));
    const float gy = std::clamp(window.y - static_cast<float>(y), 0.0f, static_cast<float>(height));
    return {gx, static_cast<float>(height) - gy};
}

}  // namespace platform
