// AniHintLight: a hint icon that shakes and swells while a glow behind it breathes, without end.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

class AniHintLight : public platform::ComponentOf<AniHintLight> {
public:
    platform::Ref<platform::Image> imageIcon;
    platform::Ref<platform::Image> imageCircle;

    void Awake() override;
    // Shows the glow and starts the loop: 1.8 seconds of icon, then 2 seconds of glow.
    void OnEnable() override;
    // Stops the loop, hides the glow and puts the icon back upright at its own size.
    void OnDisable() override;

private:
    platform::Ref<platform::RectTransform> rectIcon;
    platform::Sequence seqmain;
};

}  // namespace investigation
