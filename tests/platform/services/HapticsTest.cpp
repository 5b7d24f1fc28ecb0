// The headless haptics recorder: a bounded history in order, counts of every pulse, no log noise.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Debug.h"
#include "platform/services/Haptics.h"

namespace platform {
namespace {

using P = HapticPulse;

// Plays pulse kinds in a fixed cycle so the expected history can be computed from the index alone.
P Nth(int i) { return static_cast<P>(i % 3 == 0 ? 0 : (i % 5 == 0 ? 1 : (i % 2 == 0 ? 2 : 3))); }

// The cases cover no pulses, fewer than the history holds, exactly full, one too many, several
// times round, a long run and a history of one.
TEST(RecordingHapticsTest, HistoryKeepsTheLatestPulsesInOrderAndCountsEveryOne) {
    struct Case {
        int played;
        std::size_t history;
    } cases[] = {{0, 4}, {3, 4}, {4, 4}, {5, 4}, {11, 4}, {1000, 16}, {7, 1}};
    for (const Case& c : cases) {
        RecordingHaptics rec(false, c.history);
        // Indexed by the enum's numeric value, so the pulse kinds have to run from 0 without gaps.
        std::vector<uint64_t> counts(kHapticPulseKinds, 0);
        for (int i = 0; i < c.played; ++i) {
            rec.Play(Nth(i));
            ++counts[static_cast<std::size_t>(Nth(i))];
        }
        std::vector<P> expected;
        // With 11 played and room for 4, first is 7 and the history must be pulses 7 to 10, which
        // are kinds 3, 2, 0 and 1. When everything fits, first stays 0.
        const int first = c.played > static_cast<int>(c.history) ? c.played - static_cast<int>(c.history) : 0;
        for (int i = first; i < c.played; ++i) expected.push_back(Nth(i));
        EXPECT_EQ(rec.pulses(), expected) << c.played << " pulses, history " << c.history;
        // Pulses pushed out of the history still count, both here and per kind.
        EXPECT_EQ(rec.total(), static_cast<uint64_t>(c.played));
        for (std::size_t k = 0; k < kHapticPulseKinds; ++k) {
            EXPECT_EQ(rec.Count(static_cast<P>(k)), counts[k]) << HapticPulseName(static_cast<P>(k));
        }
    }
}

TEST(RecordingHapticsTest, ClearStartsAFreshHistory) {
    RecordingHaptics rec(false, 3);
    // Five pulses into a history of three, so Clear is tested after the oldest ones have already
    // been dropped.
    for (int i = 0; i < 5; ++i) rec.Play(P::Success);
    rec.Clear();
    EXPECT_TRUE(rec.pulses().empty());
    EXPECT_EQ(rec.total(), 0u);
    EXPECT_EQ(rec.Count(P::Success), 0u);
    rec.Play(P::Failure);
    rec.Play(P::Selection);
    EXPECT_EQ(rec.pulses(), (std::vector<P>{P::Failure, P::Selection}));
    // The five earlier successes must be gone from the summary too.
    EXPECT_EQ(rec.Summary(), "haptics: 2 pulses (success 0, failure 1, selection 1, light impact 0)");
}

TEST(RecordingHapticsTest, PulsesReachTheInstalledDeviceAndStayOutOfTheLogUnlessAsked) {
    LogCapture log;
    RecordingHaptics quiet;
    RecordingHaptics loud(true);
    // Use replaces the current device, so quiet misses the later pulses. The recorders are locals,
    // hence the Use(nullptr) before they go out of scope.
    Haptics::Use(&quiet);
    Haptics::Play(P::LightImpact);
    Haptics::Use(&loud);
    Haptics::Play(P::Success);
    Haptics::Use(nullptr);
    Haptics::Play(P::Failure);  // no device: dropped
    EXPECT_EQ(quiet.pulses(), std::vector<P>{P::LightImpact});
    EXPECT_EQ(loud.pulses(), std::vector<P>{P::Success});
    // Three pulses were played, but one reached a recorder that logs.
    EXPECT_EQ(log.Count("haptic pulse"), 1);
    EXPECT_TRUE(log.Contains("haptic pulse: success"));
}

}  // namespace
}  // namespace platform
