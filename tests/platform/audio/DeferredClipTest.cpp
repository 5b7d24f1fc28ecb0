// Synthesised clips made without rendering: the length a game reads before the first play is the
// length of the samples rendered at it, the samples are the ones rendered at once, and a clip is
// rendered at most once however often it is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knife/KnifeSoundRecipes.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/Synth.h"
#include "tests/support/Harness.h"

using platform::AudioClip;
using platform::Synth;
using platform::SynthWave;

namespace {

// The length a clip of this many mono samples at 44.1 kHz has.
float LengthOf(size_t samples) { return static_cast<float>(samples) / static_cast<float>(Synth::kSampleRate); }

// Makes each piece twice from the same synth, once rendered at once and once deferred, then
// compares them field by field and sample by sample. The noise has to come out the same both times
// for this to hold.
TEST(DeferredClipTest, ASynthesisedClipKnowsItsLengthBeforeRenderingAndRendersItOnce) {
    struct Case {
        const char* what;
        void (*compose)(Synth&);
    };
    const Case cases[] = {
        {"a plucked note", [](Synth& s) { s.Bell(0, 0.2f, 72, 0.3f); }},
        // Times that fall between samples, where a count rounded differently would show.
        {"notes off the sample grid",
         [](Synth& s) {
             // 0.0333 s times 44100 is 1468.53 samples, so the start falls between two of them.
             s.Note(0.0333f, 0.0171f, 523.3f, Synth::Pluck(0.3f, 0.1f, 0.0119f));
             s.Note(0.1007f, 0.0501f, 659.2f, Synth::Soft(SynthWave::Noise, 0.2f, 0.003f, 0.02f, 0.4f, 0.0331f));
         }},
        {"a loop with tails past its end",
         [](Synth& s) {
             s.Note(0.8f, 0.15f, 500, Synth::Soft(SynthWave::Triangle, 0.3f, 0.01f, 0.05f, 0.6f, 0.3f));
             // 1.0007 s comes to 44130.87 samples. The promised length and the rendered one have
             // to round this the same way.
             s.LoopLength(1.0007f);
         }},
        {"no notes at all", [](Synth&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Synth synth(7);
        c.compose(synth);
        // Applied before either clip is made, so both are levelled to the same peak.
        synth.NormalizeTo(0.8f);
        const AudioClip eager = synth.MakeClip("clip");

        // The counter is shared by all clips in the process, so the test works with differences.
        // It is read after the eager clip is made, to keep that one out of the sum.
        const int64_t renderedBefore = AudioClip::RenderedCount();
        const AudioClip deferred = synth.MakeDeferredClip("clip");
        EXPECT_EQ(synth.SampleCount(), eager.Samples().size());
        EXPECT_TRUE(deferred.RenderPending());
        // Exact equality on purpose: a promise that was off by a single sample should fail, and a
        // tolerance could hide it.
        EXPECT_EQ(deferred.length, eager.length);
        EXPECT_EQ(deferred.frequency, eager.frequency);
        EXPECT_EQ(deferred.channels, eager.channels);
        EXPECT_EQ(AudioClip::RenderedCount(), renderedBefore) << "nothing is rendered before it is read";

        // The first read of the deferred samples, and the one that renders them. The later reads
        // must use the stored result.
        EXPECT_EQ(deferred.Samples(), eager.Samples());
        EXPECT_EQ(deferred.length, LengthOf(deferred.Samples().size()));
        EXPECT_FALSE(deferred.RenderPending());
        EXPECT_EQ(AudioClip::RenderedCount(), renderedBefore + 1) << "read three times, rendered once";
    }
}

TEST(DeferredClipTest, TheKnifeGamesClipsPromiseTheLengthTheyRender) {
    for (std::string_view name : knife::kKnifeSoundNames) {
        SCOPED_TRACE(std::string(name));
        auto clip = knife::MakeKnifeSound(name);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->RenderPending());
        // Copied before Samples() is called, since rendering could otherwise alter the very length
        // it is checked against.
        const float promised = clip->length;
        EXPECT_GT(promised, 0.0f);
        EXPECT_EQ(LengthOf(clip->Samples().size()), promised);
    }
}

TEST(DeferredClipTest, RenderedSamplesOfAnotherCountAreFittedToThePromisedLength) {
    // Supplies the log in which the mismatches are reported. It stands outside the loop, so lines
    // from both cases add up.
    harness::Harness h(harness::HarnessOptions{.registerScenes = false});
    struct Case {
        const char* what;
        size_t rendered;
    };
    for (const Case& c : {Case{"too few", 7}, Case{"too many", 13}}) {
        SCOPED_TRACE(c.what);
        int renders = 0;
        // Promises 10 samples whatever the function returns. The count is copied into the lambda,
        // while renders is captured by reference and must outlive the clip.
        const AudioClip clip = AudioClip::Deferred("odd", 10, [&renders, n = c.rendered] {
            ++renders;
            // A level other than zero, so that added silence can be told from rendered sound.
            return std::vector<float>(n, 0.5f);
        });
        // Comes from the promised count and is known before anything is rendered.
        EXPECT_FLOAT_EQ(clip.length, 10.0f / 44100.0f);
        ASSERT_EQ(clip.Samples().size(), 10u);
        // Of 7 samples all are kept and three zeros follow; of 13 the last three are dropped, so
        // the tenth is still 0.5.
        EXPECT_EQ(clip.Samples().back(), c.rendered < 10 ? 0.0f : 0.5f) << "padded with silence, or cut";
        EXPECT_EQ(renders, 1);
    }
    // One line for each of the two cases: a wrong count is corrected but also reported.
    EXPECT_EQ(h.log().Count("AudioClip odd: rendered"), 2);
}

}  // namespace
