// WAV files: what is written reads back, every sample layout the reader knows decodes to the same
// values, and files it cannot use are refused with a reason.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/audio/Wav.h"
#include "tests/support/Harness.h"

using platform::AudioClip;
using platform::Wav;

namespace {

// gtest builds a new fixture for each test: the folder is made with the member and removed with
// its contents in the destructor, also after a failed assertion.
class WavTest : public ::testing::Test {
protected:
    std::filesystem::path dir = harness::MakeTempFolder("wav");
    ~WavTest() override { std::filesystem::remove_all(dir); }

    // Replaces a file of the same name, so loops over cases can reuse one name. The temporary
    // stream closes at the end of its statement, before a reader gets the path.
    std::filesystem::path Put(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto file = dir / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
};

// Appends bytes in the machine's own order. p must not point into b, because the insert may move
// its storage.
void Add(std::vector<uint8_t>& b, const void* p, size_t n) {
    const auto* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
}
void Add16(std::vector<uint8_t>& b, uint16_t v) { Add(b, &v, 2); }  // the test machines are little-endian
void Add32(std::vector<uint8_t>& b, uint32_t v) { Add(b, &v, 4); }

// A file with a format chunk of `format` (extensible when asked), optional junk before it, and the
// given sample bytes.
std::vector<uint8_t> Build(uint16_t format, uint16_t bits, const std::vector<uint8_t>& data, bool extensible = false,
                           uint32_t claimedData = 0) {
    // The format chunk is built apart so that its size, 16 bytes plain or 40 extensible, is known
    // when its header is written.
    std::vector<uint8_t> fmt;
    // 0xFFFE marks the extensible form, where the real format number comes later, in the first two
    // bytes of the sub-format.
    Add16(fmt, extensible ? 0xFFFE : format);
    Add16(fmt, 1);
    Add32(fmt, 8000);
    Add32(fmt, 8000u * bits / 8);
    // Bytes per mono sample, 2 for 16 bits. The division drops fractions, so the 4-bit case hands
    // the reader a 0 here.
    Add16(fmt, static_cast<uint16_t>(bits / 8));
    Add16(fmt, bits);
    if (extensible) {
        // The extension's size: 2 bytes of valid bits, 4 of channel mask and 16 of sub-format.
        Add16(fmt, 22);
        Add16(fmt, bits);
        Add32(fmt, 0);
        Add16(fmt, format);
        // Fills the last 14 bytes of the sub-format with a filler, so a reader has to go by its
        // first two bytes.
        fmt.resize(40, 0x11);
    }
    std::vector<uint8_t> b;
    Add(b, "RIFF", 4);
    // The overall size stays 0 in these files, so reading them must not depend on it.
    Add32(b, 0);
    Add(b, "WAVE", 4);
    Add(b, "LIST", 4);  // a chunk to step over, odd-sized so its pad byte matters
    Add32(b, 3);
    Add(b, "abc\0", 4);
    Add(b, "fmt ", 4);
    Add32(b, static_cast<uint32_t>(fmt.size()));
    Add(b, fmt.data(), fmt.size());
    Add(b, "data", 4);
    // 0 means the true size, so a false claim has to be nonzero.
    Add32(b, claimedData ? claimedData : static_cast<uint32_t>(data.size()));
    Add(b, data.data(), data.size());
    return b;
}

TEST_F(WavTest, WrittenClipsReadBackWithinAStep) {
    std::vector<float> samples;
    // Even samples go to the first channel, inverted and at half level, odd ones to the second at
    // full level, so swapped channels would show.
    for (int i = 0; i < 200; ++i) samples.push_back(std::sin(static_cast<float>(i) * 0.1f) * (i % 2 ? 1.0f : -0.5f));
    samples.push_back(1.5f);  // clamped
    samples.push_back(-1.5f);
    const AudioClip clip = AudioClip::FromSamples("tone", samples, 22050, 2);
    // Nothing here creates the "out" folder; Write has to.
    const auto file = dir / "out" / "tone.wav";
    ASSERT_TRUE(Wav::Write(file, clip));

    std::string error;
    EXPECT_TRUE(Wav::Check(file, error)) << error;
    auto back = Wav::Read(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "tone");
    EXPECT_EQ(back->frequency, 22050);
    EXPECT_EQ(back->channels, 2);
    EXPECT_FLOAT_EQ(back->length, clip.length);
    ASSERT_EQ(back->Samples().size(), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // One 16-bit step. With -1 stored as -32768, the nearest value to +1 is 32767 / 32768,
        // exactly one step short.
        ASSERT_NEAR(back->Samples()[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 32768.0f) << i;
    }
}

TEST_F(WavTest, EverySampleLayoutDecodesToTheSameValues) {
    // 0, +half, -half in each layout.
    auto i16 = [](int16_t v) {
        std::vector<uint8_t> b;
        Add16(b, static_cast<uint16_t>(v));
        return b;
    };
    auto cat = [](std::initializer_list<std::vector<uint8_t>> parts) {
        std::vector<uint8_t> b;
        for (auto& p : parts) b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    const float f[] = {0.0f, 0.5f, -0.5f};
    const double d[] = {0.0, 0.5, -0.5};
    // Full scale is 2^31, so 2^30 is one half.
    const int32_t i32[] = {0, 1 << 30, -(1 << 30)};
    std::vector<uint8_t> f32(12), f64(24), s32(12);
    std::memcpy(f32.data(), f, 12);
    std::memcpy(f64.data(), d, 24);
    std::memcpy(s32.data(), i32, 12);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
    };
    // 8-bit samples are unsigned around 128: (192 - 128) / 128 = 0.5. The 24-bit ones are signed,
    // low byte first: 0, 0, 0x40 is 0x400000, half of 0x800000.
    const Case cases[] = {
        {"8-bit", Build(1, 8, {128, 192, 64})},  // odd-sized data
        {"16-bit", Build(1, 16, cat({i16(0), i16(16384), i16(-16384)}))},
        {"24-bit", Build(1, 24, {0, 0, 0, 0, 0, 0x40, 0, 0, 0xC0})},
        {"32-bit", Build(1, 32, s32)},
        {"float", Build(3, 32, f32)},
        {"double", Build(3, 64, f64)},
        {"extensible 16-bit", Build(1, 16, cat({i16(0), i16(16384), i16(-16384)}), true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = Wav::Read(Put("layout.wav", c.file), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->frequency, 8000);
        ASSERT_GE(clip->Samples().size(), 3u);
        EXPECT_NEAR(clip->Samples()[0], 0.0f, 1e-6f);
        EXPECT_NEAR(clip->Samples()[1], 0.5f, 1e-6f);
        EXPECT_NEAR(clip->Samples()[2], -0.5f, 1e-6f);
    }
}

TEST_F(WavTest, UnusableFilesAreRefusedWithAReason) {
    const std::vector<uint8_t> pcm = {1, 0, 2, 0};
    auto noFormat = Build(1, 16, pcm);
    // The RIFF header takes 12 bytes and the LIST chunk 12, so the format tag is at 24; its 8-byte
    // header and 16 bytes of content put the data tag at 48. Both are renamed, since a data chunk
    // left in place would give the "data comes before" reason instead.
    std::memcpy(noFormat.data() + 24, "xxxx", 4);  // the format chunk's tag
    std::memcpy(noFormat.data() + 48, "yyyy", 4);  // the data chunk's
    auto truncatedFormat = Build(1, 16, {});
    // 24 bytes up to the format chunk, 8 of header and 2 of content: the header promises 16 bytes,
    // but 2 are left.
    truncatedFormat.resize(34);
    auto dataFirst =
        std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
    auto noData = Build(1, 16, pcm);
    // Removes the samples and the 8-byte data header, so the file ends right after the format
    // chunk.
    noData.resize(noData.size() - pcm.size() - 8);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    };
    const Case cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF WAVE file"},
        {"compressed", Build(2, 4, pcm), "sample format 2 with 4 bits is not supported"},
        {"12-bit", Build(1, 12, pcm), "not supported"},
        {"no format chunk", noFormat, "no format chunk"},
        {"cut in the format", truncatedFormat, "format chunk is too short"},
        {"data first", dataFirst, "data comes before the format chunk"},
        {"no data", noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Put("bad.wav", c.file);
        std::string checkError, readError;
        EXPECT_FALSE(Wav::Check(file, checkError));
        EXPECT_FALSE(Wav::Read(file, readError));
        EXPECT_NE(readError.find(c.reason), std::string::npos) << readError;
        // Check and Read must give the same reason, word for word.
        EXPECT_EQ(checkError, readError);
    }
    std::string error;
    EXPECT_FALSE(Wav::Read(dir / "missing.wav", error));
    EXPECT_NE(error.find("cannot read the file"), std::string::npos) << error;

    // A data chunk that claims more than the file holds (a cut-off download) gives what is there.
    auto clip = Wav::Read(Put("cut.wav", Build(1, 16, {1, 0, 2, 0, 3}, false, 1000)), error);
    ASSERT_TRUE(clip) << error;
    // Five bytes are there of the 1000 claimed: two whole 16-bit samples, and the odd byte is
    // dropped.
    EXPECT_EQ(clip->Samples().size(), 2u);
}

}  // namespace
