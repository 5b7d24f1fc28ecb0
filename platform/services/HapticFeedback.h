// HapticFeedback: the scene's handle on the haptics device, one operation per pulse kind.
#pragma once

#include "platform/core/Component.h"
#include "platform/services/Haptics.h"

namespace platform {

class HapticFeedback : public ComponentOf<HapticFeedback> {
public:
    void Success() { Haptics::Play(HapticPulse::Success); }
    void Failure() { Haptics::Play(HapticPulse::Failure); }
    void Selection() { Haptics::Play(HapticPulse::Selection); }
    void LightImpact() { Haptics::Play(HapticPulse::LightImpact); }
};

}  // namespace platform
