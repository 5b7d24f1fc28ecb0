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
    // The dark laid over the top picture: kViewWidth x kViewHeight local units (picture pixels),
    // clear within kLightRadius of its centre, fading to full dark between 60 % and 100 % of it.
    static constexpr float kViewWidth = 2400;
    static constexpr float kViewHeight = 1800;
    static constexpr float kLightRadius = 350;
    static constexpr float kFullDark = 0.94f;  // the dark's opacity away from the light
    // How dark the view is at this distance from its centre, 0 (clear) to kFullDark.
    static float Darkness(float distance);

    // One lap of the sweep: from the first corner round the rectangle and back, kLapSeconds long.
    static constexpr int kLegs = 4;
    static constexpr std::array<float, kLegs> kLegSeconds{3, 4, 2, 4};
    static constexpr float kLapSeconds = 13;
    // Where the light's centre is `seconds` into a lap (0 to kLapSeconds), in the local units of
    // the picture it sweeps (centre 0,0, y up), for the default rectangle.
    static platform::Vector3 LapPosition(float seconds);

    // Goes to the first corner over 2 seconds, then laps the corners every kLapSeconds.
    void OnEnable() override;
    // Stops wherever the spot is; enabling again starts over with the move to the first corner.
    void OnDisable() override;

private:
    static std::array<platform::Vector3, 4> Corners(int32_t offsetX, int32_t offsetY);
    void StartLap();

    // Half-extents of the swept rectangle, in local units.
    static constexpr int32_t kOffsetX = 400;
    static constexpr int32_t kOffsetY = 185;
    int32_t offsetX = kOffsetX;
    int32_t offsetY = kOffsetY;
    std::array<platform::Vector3, 4> points{};
    platform::Tween moveToStart;
    platform::Sequence seq;
};

}  // namespace investigation
