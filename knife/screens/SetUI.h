// SetUI: the knife game's settings panel — sound and vibration toggles, back to the menu.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace knife {

class SetUI : public platform::ComponentOf<SetUI> {
public:
    platform::Ref<platform::Button> exit;
    platform::Ref<platform::Button> voice;
    platform::Ref<platform::Button> vibration;
    // [0] sound off, [1] sound on, [2] vibration off, [3] vibration on. The panel shows the scene's
    // images until the first tap.
    std::vector<platform::SpritePtr> images = std::vector<platform::SpritePtr>(4);

    // Binds the three buttons.
    void Start() override;

    void ExitUI();
    // Flips the panel's own sound flag; nothing else reads it.
    void setVoice();
    // Flips the controller's haptics flag, which a scene reload turns back on.
    void setVibration();

private:
    bool _voice = true;
};

}  // namespace knife
