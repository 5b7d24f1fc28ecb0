// ShakeDriver: shakes a transform's local position or rotation along a random path that returns home.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenDriver.h"

namespace platform {

class Transform;

struct ShakeSettings {
    float duration = 1;
    Vector3 strength{1, 1, 1};  // the largest offset per axis (units, or degrees for rotation)
    int vibrato = 10;           // direction changes per second
    float randomness = 90;      // degrees, 0..180: how far each new direction strays from straight back
    bool fadeOut = true;        // offsets shrink linearly to nothing; otherwise full until the end
};

// The path is drawn from platform::Random when the shake starts, so a seed replays it. It visits
// max(2, vibrato * duration) points at equal intervals; each points away from the one before
// (tilted at random by up to about randomness / 2) at the strength times the fade, and the last is
// the start, where the tween ends exactly.
class ShakeDriver final : public TweenDriver {
public:
    enum class Channel { LocalPosition, LocalRotation };

    ShakeDriver(Transform& transform, Channel channel, const ShakeSettings& settings);

    void Capture(bool relative) override;
    void Apply(float e, int64_t loopOffset) override;

    const std::vector<Vector3>& Points() const { return points_; }

private:
    void Write(const Vector3& offset) const;

    Transform* transform_;
    Channel channel_;
    ShakeSettings settings_;
    Vector3 startPosition_{0, 0, 0};
    Quaternion startRotation_{1, 0, 0, 0};
    std::vector<Vector3> points_;  // offsets; the first and the last are zero
};

}  // namespace platform
