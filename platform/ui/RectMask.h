// RectMask: clips the drawing and the pointer hits of everything below it to its rectangle.
#pragma once

#include "platform/core/Component.h"

namespace platform {

// The clip is the screen-aligned bounds of the rectangle, so it is exact for unrotated masks
// (scroll view viewports), and nested masks clip to their overlap.
class RectMask : public ComponentOf<RectMask> {
public:
    RectMask() = default;
};

}  // namespace platform
