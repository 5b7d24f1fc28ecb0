// The synthesiser: the same recipe gives the same samples, notes sound at their pitch and place and
// end silently, mixes never leave -1 to 1, loops fold their tails onto the start, bad notes are safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/Synth.h"
#include "platform/core/Debug.h"
#include "tests/support/Samples.h"

using platform::Synth;
using platform::SynthTone;
using platform::SynthWave;

namespace {

using harness::Peak;

// The sample rate as a float: the tests multiply seconds by it to find a sample index, and the
// casts to an index drop the fraction.
constexpr float kRate = Synth::kSampleRate;

SynthTone Tone(SynthWave wave, float gain = 0.5f) {
    SynthTone t;
    t.wave = wave;
    t.gain = gain;
    return t;
}

// Upward zero crossings per second over [from, to) seconds: the pitch of a plain wave.
float Pitch(const std::vector<float>& s, float from, float to) {
    // The range must lie inside s, as the loop indexes it unchecked. It starts at a + 1 because
    // each step looks back one sample.
    const size_t a = static_cast<size_t>(from * kRate), b = static_cast<size_t>(to * kRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
    return static_cast<float>(crossings) / (to - from);
}

// Overlapping notes of four waves, so one comparison of renders covers them and their mixing. The
// noise note gives the seed something to change.
Synth EveryWave(uint32_t seed) {
    Synth s(seed);
    s.Note(0.0f, 0.2f, 440, Tone(SynthWave::Sine));
    s.Note(0.05f, 0.2f, 330, Tone(SynthWave::Triangle));
    s.Note(0.1f, 0.2f, 220, Tone(SynthWave::Square, 0.2f));
    s.Note(0.0f, 0.3f, 2000, Tone(SynthWave::Noise));
    return s;
}

TEST(SynthTest, SameRecipeSameSamplesAndTheSeedOnlyMovesTheNoise) {
    const auto a = EveryWave(7).Render();
    EXPECT_EQ(a, EveryWave(7).Render());
    EXPECT_NE(a, EveryWave(8).Render());

    // Without a noise note, two different seeds must match sample for sample, with no tolerance.
    Synth tonal1(1), tonal2(2);
    tonal1.Chord(0, 0.2f, {262, 330, 392}, Tone(SynthWave::Triangle));
    tonal2.Chord(0, 0.2f, {262, 330, 392}, Tone(SynthWave::Triangle));
    EXPECT_EQ(tonal1.Render(), tonal2.Render());
}

TEST(SynthTest, NotesSoundAtTheirPitchAndPlaceAndEndSilently) {
    struct Case {
        SynthWave wave;
        float frequency;
    };
    for (const Case c : {Case{SynthWave::Sine, 441}, Case{SynthWave::Triangle, 300}, Case{SynthWave::Square, 1000}}) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        Synth s;
        SynthTone t = Tone(c.wave);
        t.envelope = {0.01f, 0.05f, 0.8f, 0.1f};
        s.Note(0.25f, 0.5f, c.frequency, t);
        // The release follows the duration: start 0.25 + duration 0.5 + release 0.1 = 0.85 s.
        EXPECT_FLOAT_EQ(s.length(), 0.85f);
        const auto out = s.Render();
        EXPECT_NEAR(static_cast<float>(out.size()), 0.85f * kRate, 1.0f);
        EXPECT_EQ(Peak({out.begin(), out.begin() + static_cast<long>(0.25f * kRate)}), 0.0f) << "silent before";
        // The window lies inside the held note, 0.25 to 0.75 s. One crossing more or less over 0.4
        // s shifts the result by 2.5 Hz, which the constant 3 absorbs.
        EXPECT_NEAR(Pitch(out, 0.3f, 0.7f), c.frequency, 0.02f * c.frequency + 3);
        EXPECT_LT(std::fabs(out.back()), 1e-3f);
        // One sample into the note, the 0.01 s attack has barely risen. A square wave without it
        // would already be near full level.
        EXPECT_LT(std::fabs(out[static_cast<size_t>(0.25f * kRate) + 1]), 0.01f) << "soft attack";
    }
}

TEST(SynthTest, PitchSweepsReachTheirTarget) {
    Synth s;
    SynthTone t = Tone(SynthWave::Sine);
    t.sweepTo = 0.5f;
    t.sweepTime = 0.2f;
    s.Note(0, 0.6f, 800, t);
    const auto out = s.Render();
    // sweepTo is a ratio: 800 * 0.5 = 400 Hz. Counting starts at 0.3 s, after the 0.2 s sweep has
    // ended, so only the final pitch is measured.
    EXPECT_NEAR(Pitch(out, 0.3f, 0.6f), 400, 12);
}

TEST(SynthTest, LoudMixesBendUnderOneAndNormalisingSetsThePeak) {
    Synth loud;
    loud.Chord(0, 0.3f, {110, 165, 220, 277, 330, 440}, Tone(SynthWave::Square, 0.9f));
    const auto bent = loud.Render();
    // A peak above the knee proves that the limiter was at work; otherwise the bound of 1 below
    // would show little.
    EXPECT_GT(Peak(bent), Synth::kLimiterKnee);
    EXPECT_LE(Peak(bent), 1.0f);

    loud.NormalizeTo(0.5f);
    EXPECT_NEAR(Peak(loud.Render()), 0.5f, 1e-6f);
}

TEST(SynthTest, LoopsFoldTheirTailsOntoTheStart) {
    Synth s;
    SynthTone t = Tone(SynthWave::Sine);
    t.envelope.release = 0.3f;
    s.Note(0.8f, 0.15f, 500, t);  // sounds until 1.25 s
    // The loop cuts the length from 1.25 s to 1 s, so the last 0.25 s of the release has to be
    // added to the start.
    s.LoopLength(1.0f);
    EXPECT_FLOAT_EQ(s.length(), 1.0f);
    const auto out = s.Render();
    ASSERT_EQ(out.size(), static_cast<size_t>(kRate));
    // The note itself starts at 0.8 s, so without the fold these samples would be silent.
    EXPECT_GT(Peak({out.begin(), out.begin() + 2000}), 0.01f) << "the tail sounds at the start";
    // In a loop the first sample follows the last, so a large step between them would be heard as
    // a click.
    EXPECT_LT(std::fabs(out.back() - out.front()), 0.05f);
}

TEST(SynthTest, BadNotesAreLoggedAndSafe) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        platform::SynthNote note;
        const char* logged;
    };
    const Case cases[] = {
        {"NaN start", {nan, 0.1f, 440, Tone(SynthWave::Sine)}, "bad start"},
        {"negative duration", {0, -1, 440, Tone(SynthWave::Sine)}, "bad duration"},
        {"infinite frequency", {0, 0.1f, inf, Tone(SynthWave::Sine)}, "bad frequency"},
        {"NaN gain", {0, 0.1f, 440, Tone(SynthWave::Noise, nan)}, "bad gain"},
        {"hours long", {0, 1e7f, 440, Tone(SynthWave::Sine)}, "is cut there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps a message from an earlier one from satisfying the
        // check.
        platform::LogCapture log;
        Synth s;
        s.Add(c.note);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_LE(s.length(), Synth::kMaxSeconds);
        if (s.length() > 10) continue;  // rendering ten minutes proves nothing more
        // Whether a bad note is dropped or repaired is left open: an empty render passes too.
        for (float v : s.Render()) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
    }
    platform::LogCapture log;
    Synth s;
    s.LoopLength(-2);
    EXPECT_TRUE(log.Contains("not looping"));
    EXPECT_FLOAT_EQ(s.length(), 0.0f);
    EXPECT_TRUE(s.Render().empty());
}

}  // namespace
