// Sound files under the resources: WAV and OGG become clips by path with their real length, a file
// takes the place of the generated clip at its path, and unreadable files leave it in place.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "investigation/services/InvestigationSounds.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Wav.h"
#include "platform/sdl/AudioFiles.h"
#include "tests/support/Harness.h"

using platform::AudioClip;
using platform::Resources;

namespace {

// Checks that sound files on disk decode into clips and that registering a resources folder puts
// them ahead of the generated clips at the same paths. Each test works on the harness's own data
// folder. The generated sounds are registered before the files, so several paths have two
// candidates, and the length and frequency of the loaded clip show which one won.
const std::filesystem::path kTone = std::filesystem::path(__FILE__).parent_path() / "fixtures" / "tone.ogg";

// The clip lasts frames / frequency seconds: 2205 frames at 22050 give 0.1 s, and 441 give 0.02 s.
AudioClip Ramp(const std::string& name, int frames, int frequency = 22050) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) s.push_back(static_cast<float>(i % 100) / 200.0f);
    return AudioClip::FromSamples(name, s, frequency);
}

class AudioFilesTest : public ::testing::Test {
protected:
    // Must stay ahead of the two paths, since members initialise in declaration order and root
    // asks h for its data folder.
    harness::Harness h;
    std::filesystem::path root = h.dataFolder() / "resources";
    std::filesystem::path sound = root / "investigation" / "sound";
};

TEST_F(AudioFilesTest, OggDecodesWithItsLengthAndPitch) {
    auto clip = platform::LoadAudioFile(kTone);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "tone");
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(clip->length, 0.5f, 0.01f);
    // Each cycle rises through zero once. The first half of a 0.5 s clip covers 0.25 s, so 440 Hz
    // gives about 110 crossings, and one crossing more or less shifts the result by 4 Hz.
    int crossings = 0;
    for (size_t i = 1; i < clip->Samples().size() / 2; ++i)
        crossings += clip->Samples()[i - 1] < 0 && clip->Samples()[i] >= 0;
    EXPECT_NEAR(crossings / 0.25f, 440.0f, 12.0f) << "a 440 Hz tone";
}

TEST_F(AudioFilesTest, FilesTakeThePlaceOfGeneratedClipsAndBadOnesLeaveThem) {
    investigation::RegisterInvestigationSounds();
    ASSERT_TRUE(platform::Wav::Write(sound / "click.wav", Ramp("click", 2205)));
    // copy_file and ofstream do not create folders, so click.wav has to be written first.
    std::filesystem::copy_file(kTone, sound / "win.ogg");
    std::ofstream(sound / "wrong.wav") << "RIFF but not really";
    std::ofstream(sound / "hint.ogg") << "OggS and then nothing";
    ASSERT_TRUE(platform::Wav::Write(root / "knife" / "chop.wav", Ramp("chop", 441)));
    std::filesystem::copy_file(kTone, root / "knife" / "chop.ogg");
    std::ofstream(sound / "readme.txt") << "not a sound";

    // Counts paths, not files: click, win and knife/chop, whose WAV and OGG share one path. The
    // two unreadable files and the text file add nothing.
    EXPECT_EQ(platform::RegisterAudioFiles(root), 3);
    EXPECT_TRUE(h.log().Contains("audio investigation/sound/wrong: cannot read"));
    EXPECT_TRUE(h.log().Contains("audio investigation/sound/hint: cannot read"));
    EXPECT_TRUE(h.log().Contains("audio knife/chop: chop.ogg is ignored; chop.wav is used"));

    struct Case {
        const char* path;
        float length;  // seconds
        int frequency;
    };
    // The generated clips run at 44100 and the files at 22050, so the frequency tells them apart.
    // For knife/chop the length does it: 0.02 s is the WAV, while the OGG would give 0.5 s.
    const Case cases[] = {
        {"investigation/sound/click", 0.1f, 22050},  // the file
        {"investigation/sound/win", 0.5f, 22050},    // the file
        {"knife/chop", 0.02f, 22050},
        {"investigation/sound/wrong", investigation::MakeInvestigationSound("wrong")->length, 44100},  // generated
        {"investigation/sound/hint", investigation::MakeInvestigationSound("hint")->length, 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length, c.length, 0.01f);
        EXPECT_EQ(clip->frequency, c.frequency);
        EXPECT_FALSE(clip->Samples().empty());
    }
    const auto written = Ramp("click", 2205).Samples();
    const auto read = Resources::Load<AudioClip>("investigation/sound/click")->Samples();
    ASSERT_EQ(read.size(), written.size());
    // The tolerance is one step of a 16-bit sample, which leaves room for rounding but not for
    // shifted or rescaled samples.
    for (size_t i = 0; i < read.size(); ++i) ASSERT_NEAR(read[i], written[i], 1.0f / 32768.0f) << i;
}

}  // namespace
