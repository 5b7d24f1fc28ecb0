// The knife game's synthesised sounds: the same samples every time, audible, never clipping, cues
// short and without clicks at their ends, each its own sound, the music a seamless loop; found by
// path in the resources, where a sound file of the same path takes the generated clip's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "knife/KnifeSoundRecipes.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Wav.h"
#include "platform/sdl/AudioFiles.h"
#include "tests/support/Samples.h"
#include "tests/support/Harness.h"

using knife::kKnifeSoundNames;
using knife::MakeKnifeSound;
using platform::AudioClip;

namespace {

TEST(KnifeSoundRecipesTest, EveryClipIsAudibleUnclippedShortOrLoopingAndTheSameEachTime) {
    for (std::string_view name : kKnifeSoundNames) {
        SCOPED_TRACE(std::string(name));
        auto clip = MakeKnifeSound(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->Samples(), MakeKnifeSound(name)->Samples());
        // Chops and splashes come many a second: they must be over quickly.
        const bool busy = name == "chop" || name == "juice" || name == "click" || name == "coin";
        harness::ExpectCleanClip(*clip, name == "music", busy ? 0.35f : 1.5f);
    }
    EXPECT_FALSE(MakeKnifeSound("applause"));
}

TEST(KnifeSoundRecipesTest, TheCuesDifferFromOneAnother) {
    std::vector<std::vector<float>> seen;
    for (std::string_view name : kKnifeSoundNames) {
        auto samples = MakeKnifeSound(name)->Samples();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), samples), 0) << name;
        seen.push_back(std::move(samples));
    }
}

TEST(KnifeSoundRecipesTest, ClipsLoadByPathAndASoundFileThereTakesTheirPlace) {
    harness::Harness h;
    for (std::string_view name : kKnifeSoundNames) {
        auto clip = platform::Resources::Load<AudioClip>("knife/sound/" + std::string(name));
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Samples(), MakeKnifeSound(name)->Samples()) << name;
    }

    const auto root = harness::MakeTempFolder("knife-sounds");
    std::vector<float> ramp;
    for (int i = 0; i < 2205; ++i) ramp.push_back(static_cast<float>(i % 100) / 200.0f);
    ASSERT_TRUE(
        platform::Wav::Write(root / "knife" / "sound" / "coin.wav", AudioClip::FromSamples("coin", ramp, 22050)));
    knife::RegisterKnifeSounds();
    EXPECT_EQ(platform::RegisterAudioFiles(root), 1);
    auto coin = platform::Resources::Load<AudioClip>(knife::KnifeSoundPath("coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->frequency, 22050) << "the file, not the generated clip";
    EXPECT_NEAR(coin->length, 0.1f, 0.01f);
    auto chop = platform::Resources::Load<AudioClip>(knife::KnifeSoundPath("chop"));
    ASSERT_TRUE(chop);
    EXPECT_EQ(chop->frequency, 44100) << "the others stay generated";
    std::filesystem::remove_all(root);
}

TEST(KnifeSoundRecipesTest, WrittenFilesHoldTheSameSound) {
    const auto dir = harness::MakeTempFolder("knife-sounds-out");
    ASSERT_TRUE(knife::WriteKnifeSounds(dir));
    for (std::string_view name : kKnifeSoundNames) {
        SCOPED_TRACE(std::string(name));
        std::string error;
        auto back = platform::Wav::Read(dir / "knife" / "sound" / (std::string(name) + ".wav"), error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->Samples().size(), MakeKnifeSound(name)->Samples().size());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
