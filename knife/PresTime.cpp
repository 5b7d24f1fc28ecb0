/*
 * Turns repeated OnKillBrick calls into a meter level, which Update drains each frame until it
 * empties and the kill count starts over.
 */
#include "knife/PresTime.h"

#include <algorithm>

#include "knife/KnifeSounds.h"
#include "knife/screens/GameUI.h"

#include "platform/core/Time.h"

namespace knife {

void PresTime::OnKillBrick() {
    const int tierBefore = GameUI::TierOf(fireFill).number;
    Fill();
    // The meter rises only here, so this is where the knife moves up a speed tier.
    if (GameUI::TierOf(fireFill).number > tierBefore) KnifeSounds::Play(KnifeCue::Fever);
}

void PresTime::Fill() {
    ++numKills;
    // With the defaults, calls one to five add nothing. The sixth sets accFire and adds 0.1 here
    // and 0.1 below, giving 0.2 from an empty meter; later calls add 0.1 each, up to 0.9.
    if (numKills > killsToStarts && !accFire) {
        if (fire) return;
        accFire = true;
        fireFill += fillSpeed;
    }
    if (numKills <= killsToStarts && !accFire) return;
    fireFill = std::clamp(std::min(fireFill + fillSpeed, 0.9f), 0.0f, 1.0f);
}

void PresTime::Reset() {
    accFire = false;
    fire = false;
    numKills = 0;
    fireFill = 0;
}

void PresTime::Update() {
    if (fireFill <= 0) return;
    fireFill -= platform::Time::deltaTime() * (fire ? fireSpeed : unfillSpeed);
    if (fireFill <= 0) {
        numKills = 0;
        accFire = false;
        fire = false;
    }
}

}  // namespace knife
