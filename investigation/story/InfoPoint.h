// InfoPoint: one point to find in a level, where it lies in picture pixels and its patch sprites.
#pragma once

#include <cstdint>
#include <string>

#include "platform/assets/XmlDocument.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace investigation {

class InfoPoint {
public:
    std::string name;
    // Picture pixels, origin at the top-left, y downwards. In a single-picture level it is the
    // patch's top-left corner, otherwise the spot's centre.
    platform::Vector2 point{0.0f, 0.0f};
    int32_t mode = 1;
    // Filled while the level is played (single-picture levels only), never by reading.
    platform::SpritePtr spTop;
    platform::SpritePtr spBottom;

    // <Point name="..." mode="...">x,y</Point>; raises XmlReadError on a malformed position or mode.
    void ReadXml(const platform::XmlElement& element);
    // The patch's centre in picture pixels (the top patch's size, else the bottom one's).
    platform::Vector2 GetCenterPoint() const;
};

}  // namespace investigation
