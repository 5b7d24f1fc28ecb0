// EndingClue: one clue slot of the win ending: the clue's picture, covered until it is found.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace investigation {

class EndingClue : public platform::ComponentOf<EndingClue> {
public:
    platform::Ref<platform::Image> imageClue;
    // Covers the picture while the clue is not found yet.
    platform::Ref<platform::Image> imageBlack;

    // Activates the slot with the clue's picture, covered unless found.
    void Show(platform::SpritePtr sprite, bool found);
    bool IsCovered() const;
};

}  // namespace investigation
