// Any bytes as a WAVE file: reading gives a clip or a reason, and a clip read back from what it
// encodes to keeps its channels, rate and sample count.
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/audio/Wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::istringstream in{std::string(fuzz::Text(data, size))};
    std::string error;
    std::shared_ptr<platform::AudioClip> clip = platform::Wav::Decode(in, size, "fuzz", error);
    if (!clip) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> bytes = platform::Wav::Encode(*clip);
    std::istringstream again{std::string(bytes.begin(), bytes.end())};
    std::shared_ptr<platform::AudioClip> round = platform::Wav::Decode(again, bytes.size(), "fuzz", error);
    if (!round || round->channels != clip->channels || round->frequency != clip->frequency ||
        round->Samples().size() != clip->Samples().size()) {
        std::abort();
    }
    return 0;
}
