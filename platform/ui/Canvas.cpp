/*
 * Keeps the rectangle of a root canvas matched to the window. Awake, OnEnable and Update all lead
 * to Refresh, which compares the window size and the settings with those it last applied and stops
 * when they agree. Otherwise it derives the scale factor and canvas size, writes the RectTransform
 * and then syncs the layout tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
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
    if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

void Canvas::Update() { Refresh(); }

float Canvas::BannerBandPixels(int screenWidth, int screenHeight) {
    // 11 percent of the shorter side: 1080 x 1920 gives 1080 / 20 * 2.2 = 118.8 pixels.
    return static_cast<float>(std::max(0, std::min(screenWidth, screenHeight))) / 20.0f * 2.2f;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    // At least 1 pixel each way keeps the logarithms below finite. It also never equals the
    // initial screen_ of (0, 0), so the first pass lays out.
    Vector2 screen(static_cast<float>(std::max(1, Input::screenWidth())), static_cast<float>(std::max(1, Input::screenHeight())));
    if (screen == screen_ && referenceResolution == appliedReference_ && matchWidthOrHeight == appliedMatch_ &&
        reserveBannerBand == appliedBand_)
        return;
    Vector2 ref = referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) {
        Debug::LogWarning("Canvas " + gameObject().name() + ": reference resolution must be positive; using 1080 x 1920");
        ref = {1080, 1920};
    }
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending the logarithms keeps a window twice as wide and half as tall at scale 1.
    float logW = std::log2(screen.x / ref.x);
    float logH = std::log2(screen.y / ref.y);
    // A 2160 x 960 window against 1080 x 1920 has logarithms 1 and -1; a match of 0.5 blends them
    // to 0, a factor of 1.
    float factor = std::exp2(logW + (logH - logW) * match);
    screen_ = screen;
    // Stores the setting as given, not the fallback, so a bad value warns once and not on every
    // Update.
    appliedReference_ = referenceResolution;
    appliedMatch_ = matchWidthOrHeight;
    appliedBand_ = reserveBannerBand;
    scaleFactor_ = factor;
    // The band is cut from the foot of the canvas; world positions stay screen pixels over the factor.
    const float band = reserveBannerBand ? BannerBandPixels(Input::screenWidth(), Input::screenHeight()) / factor : 0;
    size_ = screen / factor - Vector2(0, band);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot({0.5f, 0.5f});
    rt->sizeDelta(size_);
    rt->anchoredPosition(size_ * 0.5f + Vector2(0, band));
    rt->localRotation(Quat::Identity());
    rt->localScale(Vec3::One());
    rt->SyncLayoutTree();
}

}  // namespace platform
