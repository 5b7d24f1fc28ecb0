// ConsentPopup: asks the player once, on the first start in the window, whether the games may record
// analytics; the answer is stored and the popup goes. Nothing is written to the analytics log before.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace ads {

class ConsentPopup : public platform::ComponentOf<ConsentPopup> {
public:
    platform::Ref<platform::Button> buttonAllow;
    platform::Ref<platform::Button> buttonDecline;
    // The shade and window shown while the answer is awaited.
    platform::Ref<platform::GameObject> window;

    void Start() override;
    // Shown exactly while the app-events sink waits for an answer (a settings switch may answer too).
    void Update() override;

    void Allow();
    void Decline();
};

}  // namespace ads
