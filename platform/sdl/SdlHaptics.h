// SdlHaptics: haptic pulses on the desktop — a rumble on a plugged-in game controller, otherwise a
// log line and a short flash at the screen edge.
#pragma once

#include <cstdint>

#include "platform/services/Haptics.h"
#include "platform/ui/DrawList.h"

typedef struct _SDL_GameController SDL_GameController;

namespace platform {

class SdlHaptics final : public HapticDevice {
public:
    SdlHaptics();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Play(HapticPulse pulse) override;
    // The edge flash of the last pulse while it lasts (empty otherwise).
    DrawList Flash(int width, int height) const;

private:
    SDL_GameController* pad_ = nullptr;
    HapticPulse last_ = HapticPulse::Selection;
    uint64_t flashUntilMs_ = 0;
};

}  // namespace platform
