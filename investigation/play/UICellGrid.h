// UICellGrid: lays the active children of its object out in rows of equal cells from the top, and
// grows the object's height to hold them (the content of a list that may scroll).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace investigation {

class UICellGrid : public platform::ComponentOf<UICellGrid> {
public:
    int columns = 3;
    platform::Vector2 cellSize{300, 300};
    platform::Vector2 spacing{30, 30};

    // Lists rebuild their cells while shown, so the layout is kept every frame.
    void LateUpdate() override;
    void Arrange();
};

}  // namespace investigation
