// A game's table of sound recipes: clips made by name with the table's levelling and a seed of
// their own, loaders that outlive the bank that registered them, and the author's WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Wav.h"
#include "tests/support/Samples.h"
#include "tests/support/Harness.h"

using platform::AudioClip;
using platform::SoundBank;
using platform::SoundRecipe;
using platform::Synth;

namespace {

using harness::Peak;

// Made of noise, so its samples depend on the synth's seed. That is what lets the test tell two
// places in the table apart.
void Hiss(Synth& s) {
    s.Note(0, 0.05f, 3000, Synth::Soft(platform::SynthWave::Noise, 0.3f, 0.002f, 0.02f, 0.5f, 0.02f));
}
void Beep(Synth& s) { s.Bell(0, 0.05f, 81, 0.3f); }

// The same noise recipe at two places in the table.
constexpr SoundRecipe kTable[] = {{"hiss", Hiss, 0.5f}, {"beep", Beep, 0.8f}, {"hiss2", Hiss, 0.5f}};

TEST(SoundBankTest, ClipsAreLevelledToTheirPeakWithASeedForTheirPlace) {
    harness::Harness h;
    SoundBank bank("TestSounds", "test/sound", kTable);
    EXPECT_EQ(bank.Path("beep"), "test/sound/beep");
    auto beep = bank.Make("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name, "beep");
    // 0.8 is the last value in the beep row of the table, the peak its samples are scaled to.
    EXPECT_NEAR(Peak(beep->Samples()), 0.8f, 0.02f);
    auto hiss = bank.Make("hiss");
    auto hiss2 = bank.Make("hiss2");
    ASSERT_TRUE(hiss && hiss2);
    EXPECT_EQ(hiss->Samples().size(), hiss2->Samples().size());
    EXPECT_NE(hiss->Samples(), hiss2->Samples()) << "each place in the table draws its own noise";
    // The seed depends on the place in the table and not on how many clips were made before, so
    // making a sound again gives the same samples.
    EXPECT_EQ(hiss->Samples(), bank.Make("hiss")->Samples());

    EXPECT_FALSE(bank.Make("applause"));
    EXPECT_TRUE(h.log().Contains("TestSounds: no sound is named \"applause\""));
}

TEST(SoundBankTest, LoadersOutliveTheBankThatRegisteredThem) {
    harness::Harness h;
    // The bank is a temporary and is destroyed at the end of this statement. The loaders must
    // therefore keep what they need themselves and not refer back to it. The result is one loader
    // for each row.
    EXPECT_EQ(SoundBank("TestSounds", "test/sound", kTable).Register(), 3);
    auto& registry = platform::Resources::Registry();
    EXPECT_EQ(registry.LoadCount("test/sound/beep"), 0) << "nothing is made before it is asked for";
    auto beep = platform::Resources::Load<AudioClip>("test/sound/beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->Samples(), SoundBank("TestSounds", "test/sound", kTable).Make("beep")->Samples());
    // Gives up the last hold on the clip here, without which it could not be released.
    beep.reset();
    // At least one and not exactly one, since this harness is not a bare one and other assets may
    // be released too.
    EXPECT_GE(platform::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(platform::Resources::Load<AudioClip>("test/sound/beep"));
    // The clip was made a second time after its release, long after the bank that registered it
    // was gone.
    EXPECT_EQ(registry.LoadCount("test/sound/beep"), 2);
}

TEST(SoundBankTest, WritesEveryClipAndSaysWhenItCannot) {
    // Writing works without an engine. The harness is made only further down, to catch the log
    // line of the failing case.
    const SoundBank bank("TestSounds", "test/sound", kTable);
    const auto dir = harness::MakeTempFolder("bank");
    ASSERT_TRUE(bank.Write(dir));
    for (const SoundRecipe& r : kTable) {
        std::string error;
        // The bank's path becomes folders below the target, so beep is found at
        // test/sound/beep.wav.
        auto back = platform::Wav::Read(dir / "test" / "sound" / (std::string(r.name) + ".wav"), error);
        ASSERT_TRUE(back) << error;
        // Compares the number of samples only, as values may lose precision on their way through a
        // file.
        EXPECT_EQ(back->Samples().size(), bank.Make(r.name)->Samples().size());
    }
    std::filesystem::remove_all(dir);

    const auto blocked = harness::MakeTempFolder("bank-blocked");
    // An ordinary file takes the name of the folder the bank has to create, so nothing can be
    // written below it.
    std::ofstream(blocked / "test") << "in the way";
    harness::Harness h;
    EXPECT_FALSE(bank.Write(blocked));
    EXPECT_TRUE(h.log().Contains("TestSounds: not every sound was written"));
    std::filesystem::remove_all(blocked);
}

}  // namespace
