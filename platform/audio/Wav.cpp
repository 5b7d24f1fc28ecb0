/*
 * Converts between AudioClip and the bytes of a RIFF WAVE file. Encode writes one fixed shape, a
 * 44-byte header and 16-bit PCM, while the reading side accepts several integer and float widths.
 * Read opens a file and passes it to Decode, which has ReadLayout find and validate the format and
 * data chunks, then converts the samples one by one through SampleAt. Check stops after
 * ReadLayout, so it judges a file without loading its samples. Reading failures come back as text
 * in `error`; Write logs its own.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/OutputFile.h"

namespace platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Reading refuses a higher rate, while Encode clamps to it.
constexpr uint32_t kMaxRate = 384000;

// The Put and Get helpers work byte by byte, lowest first, so the file's little-endian integers do
// not depend on the host's order. Put32 of 0x01020304 appends 04 03 02 01.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Each byte is widened to unsigned before its shift; a top byte of 0x80 or more would otherwise
// overflow a signed int.
uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// What ReadLayout learned about a file. Once returned, its format and width are a pair SampleAt
// can convert, and dataBytes is a whole number of frames lying inside the file.
struct Layout {
    uint16_t format = 0;  // kFormatPcm or kFormatFloat once resolved
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
};

// Walks the chunks from the file's start, skipping unknown ones, and returns at the first data
// chunk that follows a valid format chunk. The size stored in the RIFF header is not consulted;
// fileSize bounds the walk.
std::optional<Layout> ReadLayout(std::istream& in, uint64_t fileSize, std::string& error) {
    uint8_t head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Layout layout;
    bool haveFormat = false;
    // Positions are 64-bit, so adding a chunk's 32-bit size cannot wrap round and send the walk
    // backwards.
    uint64_t at = 12;
    while (at + 8 <= fileSize) {
        uint8_t chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        const uint32_t size = Get32(chunk + 4);
        const uint64_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t fmt[40] = {};
            // The fields used from a plain format chunk fill 16 bytes. At most 40 are read, enough
            // for the extensible form, and the buffer's zeros stand in for what a shorter chunk
            // lacks.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), std::min<uint32_t>(size, sizeof fmt))) {
                error = "format chunk is too short";
                return std::nullopt;
            }
            layout.format = Get16(fmt);
            layout.channels = Get16(fmt + 2);
            layout.rate = Get32(fmt + 4);
            const uint16_t blockAlign = Get16(fmt + 12);
            layout.bits = Get16(fmt + 14);
            // An extensible chunk shorter than 40 bytes has no complete sub-format, so its format
            // becomes 0 and the test below refuses it.
            if (layout.format == kFormatExtensible) {
                // The sub-format GUID starts with the plain format code.
                layout.format = size >= 40 ? Get16(fmt + 24) : 0;
            }
            const bool pcm = layout.format == kFormatPcm &&
                             (layout.bits == 8 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32);
            const bool flt = layout.format == kFormatFloat && (layout.bits == 32 || layout.bits == 64);
            if (!pcm && !flt) {
                error = "sample format " + std::to_string(layout.format) + " with " + std::to_string(layout.bits) +
                        " bits is not supported";
                return std::nullopt;
            }
            // The block size must equal one sample for each channel: stereo at 24 bits needs 2 * 3
            // = 6. Requiring at least one channel also keeps the frame size used as a divisor
            // below from being 0.
            if (layout.channels < 1 || layout.channels > Wav::kMaxChannels || layout.rate < 1 ||
                layout.rate > kMaxRate || blockAlign != layout.channels * (layout.bits / 8)) {
                error = "format chunk is inconsistent (" + std::to_string(layout.channels) + " channels, " +
                        std::to_string(layout.rate) + " Hz)";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data comes before the format chunk";
                return std::nullopt;
            }
            layout.dataOffset = body;
            // Streaming writers leave the size open; what the file holds is what there is.
            layout.dataBytes = std::min<uint64_t>(size, fileSize - body);
            // A trailing partial frame is cut off. With 16-bit stereo a frame is 4 bytes, so 4003
            // available bytes become 4000.
            const uint64_t frame = static_cast<uint64_t>(layout.channels) * (layout.bits / 8);
            layout.dataBytes -= layout.dataBytes % frame;
            return layout;
        }
        // Chunks are padded to an even length that their size does not count: a 5-byte body is
        // followed by one extra byte.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

// Converts the sample at p to a float within -1 to 1; p must have bits / 8 readable bytes. Float
// data is copied with memcpy because p need not be aligned, and NaN or infinity becomes silence.
float SampleAt(const uint8_t* p, const Layout& layout) {
    if (layout.format == kFormatFloat) {
        if (layout.bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
        }
        double d;
        std::memcpy(&d, p, 8);
        return std::isfinite(d) ? static_cast<float>(std::clamp(d, -1.0, 1.0)) : 0.0f;
    }
    switch (layout.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about
            // 0.992.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<int16_t>(Get16(p))) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that the sample's sign bit becomes
            // the int32 sign bit. Dividing by 256 then restores the value exactly: FF FF FF
            // becomes -256, then -1.
            int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                             (static_cast<uint32_t>(p[2]) << 24));
            return static_cast<float>(v / 256) / 8388608.0f;
        }
        default:
            // A double holds every 32-bit integer exactly, so rounding happens once, in the cast
            // to float.
            return static_cast<float>(static_cast<double>(static_cast<int32_t>(Get32(p))) / 2147483648.0);
    }
}

// A result of 0 can also mean an empty file, so callers clear `error` beforehand and test it
// afterwards.
uint64_t FileSize(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read the file (" + ec.message() + ")";
        return 0;
    }
    return size;
}

}  // namespace

std::vector<uint8_t> Wav::Encode(const AudioClip& clip) {
    const uint16_t channels = static_cast<uint16_t>(std::clamp(clip.channels, 1, kMaxChannels));
    const uint32_t rate = static_cast<uint32_t>(std::clamp<int>(clip.frequency, 1, static_cast<int>(kMaxRate)));
    const std::vector<float>& samples = clip.Samples();
    // Samples left over after the last whole frame are not written: 7 samples in stereo make 3
    // frames, 6 samples.
    const size_t frames = samples.size() / channels;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + static_cast<size_t>(dataBytes));
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 36 rather than the full 44 header
    // bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (size_t i = 0; i < frames * channels; ++i) {
        // The finite test comes first because clamp would let NaN through to lround. Full scale is
        // uneven: -1 becomes -32768, which fits, but 1 becomes 32768 and is lowered to 32767.
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        // The reader's scale, so a round trip moves no sample by more than half a step.
        const long q = std::min(std::lround(v * 32768.0f), 32767L);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return out;
}

bool Wav::Write(const std::filesystem::path& file, const AudioClip& clip) {
    std::string error;
    const std::vector<uint8_t> bytes = Encode(clip);
    // A bare file name has no parent folder to make. If making the folder fails, Save is not tried
    // and `error` keeps the folder's message.
    if ((file.has_parent_path() && !OutputFile::MakeFolder(file.parent_path(), error)) ||
        !OutputFile::Save(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error)) {
        Debug::LogWarning("Wav: cannot write " + file.string() + ": " + error);
        return false;
    }
    return true;
}

bool Wav::Check(const std::filesystem::path& file, std::string& error) {
    error.clear();
    const uint64_t size = FileSize(file, error);
    if (!error.empty()) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    return ReadLayout(in, size, error).has_value();
}

std::shared_ptr<AudioClip> Wav::Read(const std::filesystem::path& file, std::string& error) {
    error.clear();
    const uint64_t size = FileSize(file, error);
    if (!error.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    // The clip is named after the file without folder or extension: sounds/click.wav gives
    // "click".
    return Decode(in, size, file.stem().string(), error);
}

// The stream must stand at its beginning and `size` must be its full length, since ReadLayout
// reads the header from the current position but seeks to chunks by absolute offset.
std::shared_ptr<AudioClip> Wav::Decode(std::istream& in, uint64_t size, const std::string& name, std::string& error) {
    error.clear();
    const auto layout = ReadLayout(in, size, error);
    if (!layout) return nullptr;
    std::vector<uint8_t> data(static_cast<size_t>(layout->dataBytes));
    // A seek fails while the stream's fail flag is set, so the flags are cleared first.
    in.clear();
    in.seekg(static_cast<std::streamoff>(layout->dataOffset));
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()))) {
        error = "the samples cannot be read";
        return nullptr;
    }
    const size_t width = layout->bits / 8;
    // dataBytes covers whole frames, so the division leaves no remainder. Samples stay in file
    // order, channels interleaved; an empty data chunk gives an empty vector, not an error.
    std::vector<float> samples(data.size() / width);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = SampleAt(data.data() + i * width, *layout);
    return std::make_shared<AudioClip>(AudioClip::FromSamples(name, std::move(samples),
                                                              static_cast<int>(layout->rate), layout->channels));
}

}  // namespace platform
