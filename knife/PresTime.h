// PresTime: the fever meter, filled by held frames and drained over time.
#pragma once

#include "platform/core/Component.h"

namespace knife {

class PresTime : public platform::ComponentOf<PresTime> {
public:
    // Counts one frame of the finger held.
    void OnKillBrick();
    void Reset();
    void Update() override;

    float GetFill() const { return fireFill; }
    void GetFill(float v) { fireFill = v; }
    bool IsAccFire() const { return accFire; }
    bool isFire() const { return fire; }
    void isFire(bool v) { fire = v; }

    int killsToStarts = 5;
    float fillSpeed = 0.1f;
    float unfillSpeed = 0.01f;
    float fireSpeed = 0.05f;
    int numKills = 0;
    float fireFill = 0;
    bool accFire = false;
    bool fire = false;

private:
    void Fill();
};

}  // namespace knife
