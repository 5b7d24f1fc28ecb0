// The investigation game's synthesised sounds: the same samples every time, audible, never
// clipping, cues short and without clicks at their ends, the music a seamless loop; registered as
// loaders that unload, and written out as WAV files that read back as the same sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "investigation/services/InvestigationSounds.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Wav.h"
#include "tests/support/Samples.h"
#include "tests/support/Harness.h"

using investigation::kInvestigationSoundNames;
using investigation::MakeInvestigationSound;
using platform::AudioClip;

namespace {

// Checks the generated sounds at three stages: as raw samples, as registered loaders and as
// written WAV files. Each test walks the same list of names, so a name added there is covered
// without a new case. Samples made directly from a name are the reference for the files, which
// works only because the first test holds repeated generation to identical output. Two tests also
// take a failing path, an unknown name and a blocked folder, and expect a refusal with a log line.
TEST(InvestigationSoundsTest, EveryClipIsAudibleUnclippedAndTheSameEachTime) {
    for (std::string_view name : kInvestigationSoundNames) {
        SCOPED_TRACE(std::string(name));
        auto clip = MakeInvestigationSound(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        // Exact float equality with a second generation, so a random seed or state left over
        // between calls would fail here.
        EXPECT_EQ(clip->Samples(), MakeInvestigationSound(name)->Samples());
        harness::ExpectCleanClip(*clip, name == "bg", 1.5f);
    }
}

TEST(InvestigationSoundsTest, TheCuesDifferFromOneAnother) {
    std::vector<std::vector<float>> seen;
    for (std::string_view name : kInvestigationSoundNames) {
        auto samples = MakeInvestigationSound(name)->Samples();
        // Each sound is compared with those before it, so every pair meets once. The move into
        // `seen` has to come after the count, because it gives the samples away.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), samples), 0) << name;
        seen.push_back(std::move(samples));
    }
}

TEST(InvestigationSoundsTest, ClipsLoadByPathAndUnloadWhenUnused) {
    harness::Harness h;
    auto& registry = platform::Resources::Registry();
    EXPECT_EQ(investigation::RegisterInvestigationSounds(), static_cast<int>(kInvestigationSoundNames.size()));
    for (std::string_view name : kInvestigationSoundNames) {
        EXPECT_TRUE(registry.Contains("investigation/sound/" + std::string(name))) << name;
    }
    const std::string path = investigation::InvestigationSoundPath("right");
    EXPECT_EQ(registry.LoadCount(path), 0) << "nothing is made before it is asked for";
    auto clip = platform::Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "right");
    // A weak pointer watches the clip without holding it, so `expired()` below can tell that the
    // unload really freed it.
    std::weak_ptr<const AudioClip> made = clip;
    platform::Resources::UnloadUnusedAssets();
    EXPECT_EQ(platform::Resources::Load<AudioClip>(path), clip) << "one clip while it is held";
    clip.reset();
    EXPECT_GE(platform::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(made.expired());
    EXPECT_TRUE(platform::Resources::Load<AudioClip>(path));
    // Two loads, though Load ran three times: the second call came while `clip` was held and
    // returned that same object.
    EXPECT_EQ(registry.LoadCount(path), 2);

    EXPECT_FALSE(MakeInvestigationSound("applause"));
    EXPECT_TRUE(h.log().Contains("no sound is named \"applause\""));
}

TEST(InvestigationSoundsTest, WrittenFilesHoldTheSameSound) {
    const auto dir = harness::MakeTempFolder("sounds");
    ASSERT_TRUE(investigation::WriteInvestigationSounds(dir));
    for (std::string_view name : kInvestigationSoundNames) {
        SCOPED_TRACE(std::string(name));
        std::string error;
        auto back = platform::Wav::Read(dir / "investigation" / "sound" / (std::string(name) + ".wav"), error);
        ASSERT_TRUE(back) << error;
        auto made = MakeInvestigationSound(name);
        // Fatal on a mismatch, because the loop below indexes both sample lists by the length of
        // one.
        ASSERT_EQ(back->Samples().size(), made->Samples().size());
        float worst = 0;
        for (size_t i = 0; i < made->Samples().size(); ++i)
            worst = std::max(worst, std::fabs(back->Samples()[i] - made->Samples()[i]));
        // Rounding to 16-bit steps of 1/32768 moves a sample by at most half a step; the extra
        // 1e-7 leaves room for float arithmetic.
        EXPECT_LE(worst, 0.5f / 32768.0f + 1e-7f);
    }
    std::filesystem::remove_all(dir);

    // A file where the folder should be: nothing can be written, and the caller is told.
    const auto blocked = harness::MakeTempFolder("sounds-blocked");
    // The temporary stream closes at the end of the statement, so the blocking file is on disk
    // before the write is tried.
    std::ofstream(blocked / "investigation") << "in the way";
    harness::Harness h;
    EXPECT_FALSE(investigation::WriteInvestigationSounds(blocked));
    EXPECT_TRUE(h.log().Contains("cannot write"));
    std::filesystem::remove_all(blocked);
}

}  // namespace
