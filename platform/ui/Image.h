// Image: a sprite (or a plain colour) drawn over its rectangle, whole or as a partial fill.
#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public ComponentOf<Image, Graphic> {
public:
    // Sliced draws like Simple: sprites carry no border insets yet.
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    // Radial fills grow clockwise from the origin (counter-clockwise when false).
    bool fillClockwise = true;
    // Draws the sprite at its own aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    Image() = default;

    const SpritePtr& sprite() const { return sprite_; }
    void sprite(SpritePtr s) { sprite_ = std::move(s); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void fillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

    Vector2 NativeSize() const override;
    // Sizes the rectangle to the sprite's pixels (one pixel a canvas unit); nothing without a sprite.
    void SetNativeSize();

private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
};

}  // namespace platform
