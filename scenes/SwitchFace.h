// SwitchFace: on a switch's state child ("On" or "Off"), shows that state's picture on the
// switch's face whenever the child is shown, so the knob and the track's colour follow the state
// the switch sets by showing one child or the other.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace scenes {

class SwitchFace : public platform::ComponentOf<SwitchFace> {
public:
    platform::Ref<platform::Image> face;
    platform::SpritePtr sprite;

    void OnEnable() override {
        if (face) face->sprite(sprite);
    }
};

}  // namespace scenes
