// AniNight: the light spot of a night level, sweeping the corners of a rectangle without end.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace investigation {

class AniNight : public platform::ComponentOf<AniNight> {
public:
    // Goes to the first corner over 2 seconds, then laps the corners every 13 seconds.
    void OnEnable() override;
    // Stops wherever the spot is; enabling again starts over with the move to the first corner.
    void OnDisable() override;

private:
    void StartLap();

    // Half-extents of the swept rectangle, in local units.
    int32_t offsetX = 400;
    int32_t offsetY = 185;
    std::array<platform::Vector3, 4> points{};
    platform::Tween moveToStart;
    platform::Sequence seq;
};

}  // namespace investigation
