// Haptic pulses: the four kinds game code fires, sent to whichever device the host installed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HapticPulse { Success, Failure, Selection, LightImpact };

constexpr std::size_t kHapticPulseKinds = 4;

std::string_view HapticPulseName(HapticPulse pulse);

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Play(HapticPulse pulse) = 0;
};

// The headless device: a ring of the most recent pulses plus a count of every pulse by kind, so a
// run of any length holds the same memory. Pulses are not written to the debug log by default: in a
// long autoplay they would drown every other line.
class RecordingHaptics final : public HapticDevice {
public:
    static constexpr std::size_t kDefaultHistory = 256;

    explicit RecordingHaptics(bool logPulses = false, std::size_t history = kDefaultHistory);
    void Play(HapticPulse pulse) override;

    // The most recent pulses, oldest first; at most history() of them.
    std::vector<HapticPulse> pulses() const;
    std::size_t history() const { return ring_.size(); }
    // Every pulse since construction or the last Clear, the ones the ring dropped included.
    uint64_t total() const { return total_; }
    uint64_t Count(HapticPulse pulse) const { return counts_[static_cast<std::size_t>(pulse)]; }
    // "haptics: 12 pulses (success 3, failure 1, selection 8, light impact 0)".
    std::string Summary() const;
    void Clear();

private:
    std::vector<HapticPulse> ring_;
    std::size_t next_ = 0;
    uint64_t total_ = 0;
    std::array<uint64_t, kHapticPulseKinds> counts_{};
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
