// Canvas: the root of a UI tree, a rectangle of reference units scaled to fit the window.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutField.h"

namespace platform {

class RectTransform;

// The canvas keeps its object's RectTransform at the canvas size, with its lower-left corner at the
// world origin, so world positions below it are canvas units and a screen pixel is a world point
// times scaleFactor(). The size follows the window: the reference resolution is scaled by a factor
// between the width ratio and the height ratio (matchWidthOrHeight 0 matches the width, 1 the
// height, blended logarithmically in between).
//
// Canvases stack by sortingOrder (higher on top; equal orders by their order among the scene
// roots). A canvas below another canvas is part of its parent's tree and sorts with it.
class Canvas : public ComponentOf<Canvas> {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    // Lays the canvas out above the band at the foot of the screen that the banner ad takes, as a
    // phone game keeps the banner's height for it whether or not one shows.
    bool reserveBannerBand = false;
    LayoutField<int, FieldChange::Tree> sortingOrder = 0;

    Canvas() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The height of the banner's band on a screen of that size, in pixels.
    static float BannerBandPixels(int screenWidth, int screenHeight);

    // Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units.
    Vector2 size() const { return size_; }
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // Re-reads the window size; cheap when nothing changed.
    void Refresh();

    Vector2 WorldToScreen(Vector3 world) const { return Vector2(world.x, world.y) * scaleFactor_; }
    Vector2 ScreenToWorld(Vector2 screen) const { return screen / scaleFactor_; }

private:
    float scaleFactor_ = 1;
    Vector2 size_{1080, 1920};
    Vector2 screen_{0, 0};
    Vector2 appliedReference_{0, 0};
    float appliedMatch_ = -1;
    bool appliedBand_ = false;
};

}  // namespace platform
