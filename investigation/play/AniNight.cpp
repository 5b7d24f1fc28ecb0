/*
 * A single move brings the object to corner 0, and its completion starts an endless lap. The lap
 * ends at corner 0 as well, so a repeat begins where the last one stopped.
 */
#include "investigation/play/AniNight.h"

#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Tweens;

void AniNight::OnEnable() {
    const auto x = static_cast<float>(offsetX);
    const auto y = static_cast<float>(offsetY);
    // Lower left, upper left, upper right, lower right, starting at (-400, -185).
    points = {platform::Vector3(-x, -y, 0), platform::Vector3(-x, y, 0), platform::Vector3(x, y, 0),
              platform::Vector3(x, -y, 0)};
    platform::Ref<AniNight> self(this);
    moveToStart = Tweens::LocalMove(transform(), points[0], 2).OnComplete([self] {
        if (self) self->StartLap();
    });
}

void AniNight::StartLap() {
    platform::Transform& t = transform();
    seq = Tweens::Sequence()
              .Append(Tweens::LocalMove(t, points[1], 3))
              .Append(Tweens::LocalMove(t, points[2], 4))
              .Append(Tweens::LocalMove(t, points[3], 2))
              .Append(Tweens::LocalMove(t, points[0], 4))
              .SetLoops(platform::kInfiniteLoops);
}

void AniNight::OnDisable() {
    // Either may be the one running, depending on when disabling comes.
    moveToStart.Kill();
    seq.Kill();
}

}  // namespace investigation
