#include "investigation/play/AniStarBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace investigation {
namespace {

// The fractional part of i times the golden ratio: spread evenly over 0..1 and never repeating, so
// neighbouring stars differ without a random number.
float Spread(int i, float offset = 0) {
    const double v = static_cast<double>(i) * 0.6180339887498949 + static_cast<double>(offset);
    return static_cast<float>(v - std::floor(v));
}

float EaseOutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }

}  // namespace

float AniStarBurst::Length() const {
    return startDelay + static_cast<float>(std::max(count - 1, 0)) * stagger + flight;
}

void AniStarBurst::Build() {
    if (!starTemplate || !stars_.empty()) return;
    starTemplate->gameObject().SetActive(false);
    const int n = std::max(count, 0);
    for (int i = 0; i < n; ++i) {
        platform::GameObject& copy = platform::Instantiate(starTemplate->gameObject(), &transform());
        Star star;
        star.image = copy.GetComponent<platform::Image>();
        // Evenly round the circle, each ray nudged by up to a third of the gap to the next.
        const float gap = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
        const float angle = gap * (static_cast<float>(i) + (Spread(i) - 0.5f) * 0.66f) + std::numbers::pi_v<float> / 2;
        star.direction = {std::cos(angle), std::sin(angle)};
        star.distance = radius * (0.7f + 0.3f * Spread(i, 0.3f));
        star.scale = minScale + (maxScale - minScale) * Spread(i, 0.7f);
        // Every other star leaves first, so the ring opens all round at once.
        star.delay = startDelay + stagger * static_cast<float>((i % 2) * ((n + 1) / 2) + i / 2);
        star.turn = (i % 2 == 0 ? spin : -spin) * (0.6f + 0.4f * Spread(i, 0.5f));
        if (star.image && !colours.empty()) star.image->color(colours[static_cast<size_t>(i) % colours.size()]);
        stars_.push_back(star);
    }
}

void AniStarBurst::Play() {
    Build();
    elapsed_ = 0;
    playing_ = true;
    Pose(0);
}

void AniStarBurst::OnEnable() { Play(); }

void AniStarBurst::OnDisable() {
    playing_ = false;
    Pose(Length());
}

void AniStarBurst::Update() {
    if (!playing_) return;
    elapsed_ += platform::Time::unscaledDeltaTime();
    Pose(elapsed_);
    if (elapsed_ >= Length()) playing_ = false;
}

void AniStarBurst::Pose(float t) {
    for (const Star& star : stars_) {
        if (!star.image) continue;
        const float s = flight > 0 ? (t - star.delay) / flight : 1;
        platform::GameObject& obj = star.image->gameObject();
        const bool flying = s > 0 && s < 1;
        obj.SetActive(flying);
        if (!flying) continue;
        auto* rect = dynamic_cast<platform::RectTransform*>(&obj.transform());
        if (rect) rect->anchoredPosition(star.direction * (star.distance * EaseOutCubic(s)));
        // Swells quickly, shrinks slowly; fades over the last third of the way.
        const float size = star.scale * std::sin(std::numbers::pi_v<float> * std::pow(s, 0.6f));
        obj.transform().localScale({size, size, 1});
        obj.transform().localEulerAngles({0, 0, star.turn * s});
        star.image->alpha(std::clamp((1 - s) * 3, 0.0f, 1.0f));
    }
    if (imageRays) {
        // The rays come up with the first star and go with the last.
        const float begin = startDelay, end = Length();
        const float a = t <= begin || t >= end ? 0 : std::min({1.0f, (t - begin) / 0.3f, (end - t) / 0.4f});
        imageRays->gameObject().SetActive(a > 0);
        imageRays->alpha(0.55f * a);
        imageRays->transform().localEulerAngles({0, 0, raysSpeed * t});
    }
}

}  // namespace investigation
