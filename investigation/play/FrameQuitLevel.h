// FrameQuitLevel: asks whether to leave a level when leaving costs a life; whoever opens it learns
// the answer through OnClosed once it has slid out.
#pragma once

#include <functional>

#include "investigation/services/FrameBase.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class ComPopFrame;

class FrameQuitLevel : public FrameOf<FrameQuitLevel> {
public:
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonQuit;
    platform::Ref<platform::Button> buttonCancel;
    // The player chose to leave; cleared each time the popup is shown.
    bool isQuit = false;
    // Run once the popup has hidden itself; it may clear or replace itself.
    std::function<void()> OnClosed;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnQuit();
    // Staying in the level lets it run again: the pause popup has already closed by now.
    void OnStay();
    void OnPopClosed(ComPopFrame& pop);

    platform::EventToken closedToken;
};

}  // namespace investigation
