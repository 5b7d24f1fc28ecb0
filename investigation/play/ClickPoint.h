// ClickPoint: what a tap on a point button reports: the area, the button, the point and its clue.
#pragma once

#include <cstdint>

#include "investigation/story/InfoClue.h"
#include "investigation/story/InfoPoint.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class GameImageArea;

class ClickPoint {
public:
    platform::Ref<GameImageArea> sourceArea;
    platform::Ref<platform::Button> sourceButton;
    int32_t pointIndex = 0;
    // Index in the chapter's clue list, or -1 when the point carries no clue.
    int32_t clueIndex = -1;

    // Point pointIndex of the level being played; null (logged) when no level is played or the
    // index is outside it.
    const InfoPoint* GetPoint() const;
    // Null when the point carries no clue, or (logged) when no level is played or the index is
    // outside the chapter's clue list.
    const InfoClue* GetClue() const;
    // The tapped button's anchored position: the point's centre in its area's rect space. Zero
    // (logged) once the button is gone.
    platform::Vector2 GetClickPosInRect() const;
};

}  // namespace investigation
