// ComTest: reveals a hidden test object after a secret sequence of corner presses within 4 seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ads {

struct DownInfo {
    int32_t index = 0;
    float time = 0;
};

// A screen rectangle in pointer pixels (origin bottom left); min edges inside, max edges outside.
struct ZoneRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(platform::Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

class ComTest : public platform::ComponentOf<ComTest> {
public:
    platform::Ref<platform::GameObject> testTarget;
    // The corner numbers to press, as digits: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
    std::string testKey;

    // Follows the screen: rebuilt when the screen size differs from the one they were built for.
    std::vector<ZoneRect> rectList;
    std::vector<DownInfo> downList;
    bool isCheck = false;
    float checkTimeMax = 4.0f;
    float checkTime = 0.0f;

    void Start() override;
    void Update() override;

private:
    // Places the zones on the corners of the screen as it is now; called again whenever the screen
    // size changes (a window learns its size after the scene starts, and may be resized).
    void PlaceZones();
    void Check();

    int zonesWidth_ = 0;
    int zonesHeight_ = 0;
};

}  // namespace ads
