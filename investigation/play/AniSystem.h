// AniSystem: plays a composed animation, every marked piece below it moving and spinning in, then out.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

namespace investigation {

class AniTime;

class AniSystem : public platform::ComponentOf<AniSystem> {
public:
    // Builds the in-timeline of every active piece below and plays it; onComplete runs once the
    // whole timeline has finished. A second call builds a second timeline beside the first.
    void PlayIn(std::function<void()> onComplete);
    // autoOut false leaves out the pieces that already left by themselves; true moves every piece.
    void PlayOut(bool autoOut, std::function<void()> onComplete);

    // One piece's part of each timeline, starting at the piece's own start.
    platform::Sequence CreateSeqIn(AniTime& aniTime);
    platform::Sequence CreateSeqOut(AniTime& aniTime);

    // Ends every timeline this system started.
    void OnDestroy() override;

private:
    platform::Sequence seqIn;
    platform::Sequence seqOut;
    // In-timelines still running beside a newer one; each is kept after completing, like seqIn.
    std::vector<platform::Sequence> olderIn;
};

}  // namespace investigation
