#include "scenes/BoardLights.h"

#include <algorithm>
#include <cmath>

#include "knife/KinefTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace scenes {

using platform::Color;

Color BoardLights::LampColor(const FinishLook& look, int index, float seconds) {
    if (seconds < 0) return look.lampOff;
    if (seconds < kFlash) return look.lampOn;
    // Every third bulb bright, the bright ones stepping on round the board.
    const int step = static_cast<int>((seconds - kFlash) / kChaseStep);
    return (index + 3 - step % 3) % 3 == 0 ? look.lampOn : look.lampDim;
}

float BoardLights::SweepAt(float x, float seconds) {
    if (seconds < 0) return 0;
    const float into = std::fmod(seconds, kSweepPeriod);
    if (into >= kSweepCross) return 0;
    // From beyond the left edge to beyond the right one, bright over a band about three squares wide.
    constexpr float kFrom = -2.2f, kTo = 2.2f, kHalfWidth = 0.5f;
    const float centre = kFrom + (kTo - kFrom) * into / kSweepCross;
    const float k = 1 - std::fabs(x - centre) / kHalfWidth;
    return k > 0 ? k * k * (3 - 2 * k) : 0;
}

Color BoardLights::SquareColor(const FinishLook& look, bool light, float x, float seconds) {
    if (seconds < 0) return light ? look.checkLight : look.checkDark;
    const float sweep = SweepAt(x, seconds);
    if (light) return platform::Colors::Lerp(look.faceLit, look.sweep, sweep);
    return platform::Colors::Lerp(look.checkDark, look.sweep, 0.55f * sweep);
}

float BoardLights::HaloShare(float seconds) {
    if (seconds <= 0) return 0;
    const float in = std::min(1.0f, seconds / kHaloFadeIn);
    // Once full it breathes a little with the sweep, never below most of its strength.
    const float breathe = 0.85f + 0.15f * std::cos(2 * platform::Mathf::PI * seconds / kSweepPeriod);
    return in * breathe;
}

void BoardLights::OnEnable() {
    lit_ = false;
    litFor_ = 0;
    Show();
}

void BoardLights::OnTriggerEnter(platform::Collider& other) {
    if (!lit_ && other.gameObject().GetComponent<knife::KinefTrigger>()) LightUp();
}

void BoardLights::LightUp() {
    lit_ = true;
    litFor_ = 0;
    Show();
}

void BoardLights::Update() {
    // Unlit, nothing changes from frame to frame and the board draws as it stands.
    if (!lit_) return;
    litFor_ += platform::Time::deltaTime();
    Show();
}

void BoardLights::Show() {
    const FinishLook& look = KnifeLook::World().finish;
    const float seconds = lit_ ? litFor_ : -1;
    for (size_t i = 0; i < lamps.size(); ++i) {
        if (platform::MeshRenderer* lamp = lamps[i].get()) {
            lamp->color = LampColor(look, static_cast<int>(i), seconds);
            // A lit bulb is its own light: not shaded by the sun.
            lamp->lit = !lit_;
        }
    }
    for (size_t i = 0; i < squares.size(); ++i) {
        platform::MeshRenderer* square = squares[i].get();
        if (!square) continue;
        const bool light = i < lightSquare.size() && lightSquare[i];
        square->color = SquareColor(look, light, square->transform().localPosition().x, seconds);
        square->lit = !lit_;
    }
    if (platform::GameObject* h = halo.get()) {
        const float share = HaloShare(seconds);
        if (h->activeSelf() != (share > 0)) h->SetActive(share > 0);
        if (auto* mesh = h->GetComponent<platform::MeshRenderer>()) mesh->color = Color{1, 1, 1, share};
    }
}

}  // namespace scenes
