// Balance texts as the knife game's panels write them.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FloatChars.h"

namespace knife {

// The shortest text that reads back as the same single-precision number: the integer's own digits
// for every balance below 10,000,000, an exponent form above.
inline std::string SingleText(float value) {
    char buf[32];
    auto res = platform::FloatToChars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// The decimal integer a text holds, or nothing when it holds anything else.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, value);
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

}  // namespace knife
