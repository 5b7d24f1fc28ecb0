// Haptic pulses: the four kinds game code fires, sent to whichever device the host installed.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

enum class HapticPulse { Success, Failure, Selection, LightImpact };

std::string_view HapticPulseName(HapticPulse pulse);

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticPulse pulse) = 0;
};

// Keeps every pulse (tests read them) and writes one log line each; the headless device.
class RecordingHaptics final : public HapticDevice {
public:
    explicit RecordingHaptics(bool logPulses = false) : log_(logPulses) {}
    void Play(HapticPulse pulse) override;
    const std::vector<HapticPulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    std::vector<HapticPulse> pulses_;
    bool log_;
};

class Haptics {
public:
    static void Play(HapticPulse pulse);
    // The device pulses go to; nullptr drops them.
    static void Use(HapticDevice* device);
    static HapticDevice* Device();
};

}  // namespace platform
