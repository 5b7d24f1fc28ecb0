/*
 * Walks the object's direct children in order and gives the next cell to each that is active and
 * has a RectTransform, so hidden ones leave no hole; the count of filled cells then sets its
 * height.
 */
#include "investigation/play/UICellGrid.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

void UICellGrid::LateUpdate() { Arrange(); }

void UICellGrid::Arrange() {
    const int cols = std::max(columns, 1);
    const platform::Vector2 step = cellSize + spacing;
    platform::Transform& self = transform();
    int placed = 0;
    for (int i = 0; i < self.childCount(); ++i) {
        platform::GameObject& child = self.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        auto* rect = dynamic_cast<platform::RectTransform*>(&child.transform());
        if (!rect) continue;
        const int row = placed / cols;
        const int col = placed % cols;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        // With the defaults a step is 330, so columns 0 to 2 sit at x -330, 0 and 330, and row 0
        // at y -180.
        rect->anchoredPosition({(static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * step.x,
                                -(spacing.y + static_cast<float>(row) * step.y + cellSize.y / 2)});
        ++placed;
    }
    if (auto* own = dynamic_cast<platform::RectTransform*>(&transform())) {
        // Rounds up: 4 cells in 3 columns make 2 rows and a height of 30 + 2 * 330 = 690.
        const int rows = (placed + cols - 1) / cols;
        own->sizeDelta({own->sizeDelta().x, spacing.y + static_cast<float>(rows) * step.y});
    }
}

}  // namespace investigation
