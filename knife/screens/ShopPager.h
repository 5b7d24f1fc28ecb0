// ShopPager: turns a two-page scroll view a whole page at a time — a flick or a long drag turns it,
// a short slow drag springs back, and a tap on a page dot goes to that page.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
class ScrollRect;
}

namespace knife {

// Sits on the scroll view's own object, beside its ScrollRect, so it hears the same drags.
class ShopPager : public platform::ComponentOf<ShopPager>,
                  public platform::IBeginDragHandler,
                  public platform::IEndDragHandler {
public:
    // A drag over this share of the scroll range turns the page whatever its speed.
    static constexpr float kTurnShare = 0.15f;
    // A release faster than this (canvas units a second) turns the page however short the drag.
    static constexpr float kFlickSpeed = 400.0f;
    // Seconds the view takes to settle on a page, on unscaled time.
    static constexpr float kSettleTime = 0.25f;

    platform::Ref<platform::ScrollRect> scroll;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    // Slides to page 0 or 1 (outside that range: the nearest).
    void GoToPage(int page);
    // The page the view shows or is settling on.
    int Page() const { return target; }

private:
    float Position() const;

    float startPosition = 0;
    float from = 0;
    float elapsed = 0;
    int target = 0;
    bool settling = false;
};

}  // namespace knife
