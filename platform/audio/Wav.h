// Wav: RIFF WAVE files to and from audio clips. Writes 16-bit PCM; reads 8, 16, 24 and 32-bit PCM
// and 32 and 64-bit float, in the plain or the extensible format header, any channel count up to 8.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"

namespace platform {

class Wav {
public:
    static constexpr int kMaxChannels = 8;

    // The whole file: header and 16-bit samples, rounded, clamped to -1 to 1 (NaN as silence).
    static std::vector<uint8_t> Encode(const AudioClip& clip);
    // Writes Encode(clip), creating the folder; false with a log line when it cannot.
    static bool Write(const std::filesystem::path& file, const AudioClip& clip);

    // Walks the chunk headers without reading the samples; false with the reason in `error` when
    // Read would refuse the file.
    static bool Check(const std::filesystem::path& file, std::string& error);
    // A clip named after the file's stem; null with the reason in `error` when the file is missing,
    // is not a WAVE file or holds a format this reader does not know. A data chunk that claims more
    // than the file holds is read as far as it goes.
    static std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, std::string& error);
    // Read's reading of `size` bytes of WAVE data from `in`, as a clip called `name`.
    static std::shared_ptr<AudioClip> Decode(std::istream& in, uint64_t size, const std::string& name,
                                             std::string& error);
};

}  // namespace platform
