// Graphic: the base of everything a canvas draws (images, raw images, texts): colour, pointer target.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutField.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    // Whether the pointer can hit this graphic; a hit graphic hides everything drawn beneath it,
    // even when fully transparent.
    LayoutField<bool, FieldChange::Tree> raycastTarget = true;

    Graphic() = default;

    const Color& color() const { return color_; }
    void color(const Color& c) { color_ = c; }
    // Alpha alone, as fades drive it.
    void alpha(float a) { color_.a = a; }

    // A multiplier a selectable (a button's colour states) applies on top of color().
    const Color& tint() const { return tint_; }
    void tint(const Color& c) { tint_ = c; }

    // The RectTransform of this object, or null on an object laid out by a plain Transform.
    RectTransform* rectTransform() const;
    // The root canvas this graphic belongs to, or null outside every canvas.
    Canvas* canvas() const;

    // The size this graphic would like, in canvas units (a sprite's pixels); zero when it has none.
    virtual Vector2 NativeSize() const { return {0, 0}; }

protected:
    Graphic(const Graphic&) = default;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
};

}  // namespace platform
