/*
 * Moves a spot round a rectangle with tweens, and works out the same sweep as plain functions of
 * time and distance. Enabling starts a move to the first corner, whose completion builds the
 * looping lap; disabling kills both, as either may be running.
 */
#include "investigation/play/AniNight.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Tweens;
using platform::Vector3;

// Clear up to 210 units, then linear to full at 350: a distance of 280 gives half of kFullDark,
// 0.47.
float AniNight::Darkness(float distance) {
    const float t = std::clamp((distance - kLightRadius * 0.6f) / (kLightRadius * 0.4f), 0.0f, 1.0f);
    return kFullDark * t;
}

// Clockwise from bottom left with y up, so the four legs run up, right, down and left.
std::array<Vector3, 4> AniNight::Corners(int32_t offsetX, int32_t offsetY) {
    const auto x = static_cast<float>(offsetX);
    const auto y = static_cast<float>(offsetY);
    return {Vector3(-x, -y, 0), Vector3(-x, y, 0), Vector3(x, y, 0), Vector3(x, -y, 0)};
}

Vector3 AniNight::LapPosition(float seconds) {
    const std::array<Vector3, 4> corners = Corners(kOffsetX, kOffsetY);
    seconds = std::clamp(seconds, 0.0f, kLapSeconds);
    for (int leg = 0; leg < kLegs; ++leg) {
        const float length = kLegSeconds[static_cast<size_t>(leg)];
        // Whole legs are subtracted until the rest fits: 8 seconds less 3 and 4 leaves 1, halfway
        // in time through the third leg.
        if (seconds > length && leg + 1 < kLegs) {
            seconds -= length;
            continue;
        }
        // Each leg is a move tween of its own, eased as such a tween is by default.
        const float e = platform::EvaluateEase(platform::kDefaultEase, std::min(seconds / length, 1.0f));
        const Vector3& from = corners[static_cast<size_t>(leg)];
        const Vector3& to = corners[static_cast<size_t>((leg + 1) % kLegs)];
        return from + (to - from) * e;
    }
    return corners[0];
}

void AniNight::OnEnable() {
    points = Corners(offsetX, offsetY);
    platform::Ref<AniNight> self(this);
    moveToStart = Tweens::LocalMove(transform(), points[0], 2).OnComplete([self] {
        if (self) self->StartLap();
    });
}

void AniNight::StartLap() {
    platform::Transform& t = transform();
    platform::Sequence lap = Tweens::Sequence();
    for (int leg = 0; leg < kLegs; ++leg) {
        // The last leg wraps to points[0], so a repeat starts where the lap ended, without a jump.
        lap = lap.Append(Tweens::LocalMove(t, points[static_cast<size_t>((leg + 1) % kLegs)],
                                           kLegSeconds[static_cast<size_t>(leg)]));
    }
    seq = lap.SetLoops(platform::kInfiniteLoops);
}

void AniNight::OnDisable() {
    moveToStart.Kill();
    seq.Kill();
}

}  // namespace investigation
