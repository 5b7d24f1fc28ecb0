/*
 * Fits a root canvas to the window. Refresh runs on waking, on enabling and on every update, and
 * returns early unless the window size or the scaling settings changed. Otherwise it derives the
 * scale factor and size, writes them to the RectTransform and syncs the layout tree.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

RectTransform* Canvas::rectTransform() const { return transform().As<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Awake() {
    if (!rectTransform()) {
        Debug::LogWarning("Canvas on " + gameObject().name() + " has no RectTransform; it lays out nothing");
    }
    Refresh();
}

void Canvas::OnEnable() {
    UISystem::Get().Register(*this);
    Refresh();
}

void Canvas::OnDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

void Canvas::Update() { Refresh(); }

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    // At least one pixel per side keeps the logarithms below finite.
    Vector2 screen(static_cast<float>(std::max(1, Input::screenWidth())), static_cast<float>(std::max(1, Input::screenHeight())));
    if (screen == screen_ && referenceResolution == appliedReference_ && matchWidthOrHeight == appliedMatch_) return;
    Vector2 ref = referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) {
        Debug::LogWarning("Canvas " + gameObject().name() + ": reference resolution must be positive; using 1080 x 1920");
        ref = {1080, 1920};
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending the logarithms keeps a window twice as wide and half as tall at scale 1.
    float logW = std::log2(screen.x / ref.x);
    float logH = std::log2(screen.y / ref.y);
    // A 2160 x 1920 window on a 1080 x 1920 reference with match 0.5 gives 2^0.5, about 1.41, and
    // a canvas of about 1527 x 1358 units.
    float factor = std::exp2(logW + (logH - logW) * match);
    screen_ = screen;
    // Stores the value as set, not the fallback, so a bad resolution does not warn again on every
    // update.
    appliedReference_ = referenceResolution;
    appliedMatch_ = matchWidthOrHeight;
    scaleFactor_ = factor;
    size_ = screen / factor;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot({0.5f, 0.5f});
    rt->sizeDelta(size_);
    // With a centred pivot, half the size puts the lower-left corner at the origin.
    rt->anchoredPosition(size_ * 0.5f);
    rt->localRotation(Quat::Identity());
    rt->localScale(Vec3::One());
    rt->SyncLayoutTree();
}

}  // namespace platform
