/*
 * Treats scroll positions 0 and 1 as two pages and always comes to rest on one of them. A drag
 * cancels the slide and notes its start, its release picks a page, and GoToPage arms the ease that
 * LateUpdate plays out.
 */
#include "knife/screens/ShopPager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/ScrollRect.h"

namespace knife {

void ShopPager::Awake() {
    if (!scroll) scroll = GetComponent<platform::ScrollRect>();
}

// A panel closed mid-slide opens on the page it was going to.
void ShopPager::OnDisable() {
    if (!settling) return;
    settling = false;
    if (scroll) scroll->horizontalNormalizedPosition(static_cast<float>(target));
}

float ShopPager::Position() const { return scroll ? scroll->horizontalNormalizedPosition() : 0.0f; }

void ShopPager::OnBeginDrag(platform::PointerEventData& /*data*/) {
    settling = false;
    startPosition = Position();
}

void ShopPager::OnEndDrag(platform::PointerEventData& /*data*/) {
    if (!scroll) return;
    const float now = Position();
    const float moved = now - startPosition;
    // Content moving left (negative velocity) shows the page to the right.
    const float speed = -scroll->velocity().x;
    const int startPage = startPosition >= 0.5f ? 1 : 0;
    int page = now >= 0.5f ? 1 : 0;
    // Distance is tested before speed, so a long drag wins over a flick back. From 0, a release at
    // 0.2 turns to page 1, while a slow one at 0.1 falls back to the nearest page, 0. A result of
    // -1 or 2 is clamped in GoToPage.
    if (std::fabs(moved) >= kTurnShare) {
        page = startPage + (moved > 0 ? 1 : -1);
    } else if (std::fabs(speed) >= kFlickSpeed) {
        page = startPage + (speed > 0 ? 1 : -1);
    }
    GoToPage(page);
}

void ShopPager::GoToPage(int page) {
    target = std::clamp(page, 0, 1);
    if (!scroll) return;
    scroll->StopMovement();
    from = Position();
    elapsed = 0;
    settling = true;
}

void ShopPager::LateUpdate() {
    if (!settling || !scroll) return;
    elapsed += platform::Time::unscaledDeltaTime();
    const float t = std::min(1.0f, elapsed / kSettleTime);
    // Cubic ease-out: halfway through the time, 0.875 of the way is covered.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    scroll->StopMovement();
    scroll->horizontalNormalizedPosition(from + (static_cast<float>(target) - from) * eased);
    if (t >= 1) settling = false;
}

}  // namespace knife
