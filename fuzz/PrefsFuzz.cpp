// Any text as the preference file: decoding gives values or a reason, and what decodes encodes
// back to text that decodes to the same values.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/prefs/PrefFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    std::string reason;
    auto values = platform::PrefFile::Decode(fuzz::Text(data, size), reason);
    if (!values) return 0;
    const std::string again = platform::PrefFile::Encode(*values);
    auto round = platform::PrefFile::Decode(again, reason);
    if (!round || platform::PrefFile::Checksum(*round) != platform::PrefFile::Checksum(*values)) std::abort();
    return 0;
}
