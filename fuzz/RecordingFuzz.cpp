// Any text as an input recording (a user hands one over to --replay): decoding gives a recording or
// a reason, and what decodes encodes to text that decodes to the same recording.
#include <cstdlib>
#include <string>

#include "app/monkey/InputRecording.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::string why;
    std::optional<app::InputRecording> recording = app::InputRecording::Decode(fuzz::Text(data, size), why);
    if (!recording) {
        if (why.empty()) std::abort();
        return 0;
    }
    const std::string text = recording->Encode();
    std::optional<app::InputRecording> round = app::InputRecording::Decode(text, why);
    if (!round || round->Encode() != text) std::abort();
    return 0;
}
