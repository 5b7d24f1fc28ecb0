// FrameUnlockHint: asks, once for good, whether the player wants to watch an ad for hints; the level
// stands still while it is open and the ad starts only once the popup has slid out.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class ComPopFrame;

class FrameUnlockHint : public FrameOf<FrameUnlockHint> {
public:
    // The player agreed to watch the ad.
    bool isPlayAd = false;
    platform::Ref<platform::Button> buttonPlay;
    platform::Ref<platform::Button> buttonClose;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPlay();
    void OnDecline();
    void OnPopClosed(ComPopFrame& pop);

    platform::EventToken closedToken;
};

}  // namespace investigation
