// Letterbox: where the portrait game area sits in a window of any size (centred, as large as fits,
// bars on the other sides), and how window points map into it.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace platform {

struct Letterbox {
    // The game area in drawable pixels, from the window's top-left corner.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The largest area of aspectWidth : aspectHeight that fits the window, centred. A window within a
    // pixel of that shape is all game; a non-positive aspect fills the window.
    static Letterbox Fit(int windowWidth, int windowHeight, int aspectWidth, int aspectHeight);

    // A window point (drawable pixels, origin top left) as a game point (origin bottom left); none in
    // the bars.
    std::optional<Vector2> ToGame(Vector2 window) const;
    // The same, with a point in the bars moved onto the nearest edge of the game area.
    Vector2 ToGameClamped(Vector2 window) const;
    bool FillsWindow(int windowWidth, int windowHeight) const {
        return x == 0 && y == 0 && width == windowWidth && height == windowHeight;
    }
};

// How many pixels a canvas of cssWidth x cssHeight CSS pixels draws at a display density of
// pixelRatio device pixels per CSS pixel: the density up to maxRatio, the browser scaling the canvas
// up beyond it. A density that is not a positive number counts as 1; the size is at least 1 x 1.
struct PixelSize {
    int width = 1;
    int height = 1;
};
PixelSize CanvasPixels(int cssWidth, int cssHeight, double pixelRatio, double maxRatio);

}  // namespace platform
