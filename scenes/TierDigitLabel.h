// TierDigitLabel: shows the fever tier the game puts on an image (a "GameUI/Num/N" sprite in a
// tint) as text in the labels' own font: the image keeps the sprite and the colour the game sets,
// but is not drawn; the label beside it reads them after the game's updates.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {

class TierDigitLabel : public platform::ComponentOf<TierDigitLabel> {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> label;

    void LateUpdate() override;
};

}  // namespace scenes
