/*
 * Turns the text of XML attributes and elements into integers, floats, vectors and colours, and
 * maps byte offsets to line numbers. Numeric text is trimmed and loses a leading plus before
 * from_chars reads it, and the whole remainder must be consumed. Bad input raises XmlReadError
 * quoting the text as it was given, so a caller gets either a complete value or an exception. The
 * lenient integer and float parsers differ from the strict one in reading empty text as 0.
 */
#include "investigation/story/XmlTools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/FloatChars.h"

namespace investigation {
namespace {

// The range from '\t' to '\r' also covers newline, vertical tab and form feed, and does not depend
// on the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw XmlReadError(std::string(what) + ": \"" + std::string(text) + "\"");
}

// from_chars takes a leading '-' but not '+'; a '+' must be followed by the number itself, so
// "+-5" stays an error.
std::string_view StripPlus(std::string_view s) {
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

int32_t XmlTools::ParseIntStrict(std::string_view text) {
    std::string_view s = StripPlus(Trim(text));
    int32_t value = 0;
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with end at the
    // 'a'; the end comparison below is what rejects it.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (ec == std::errc::result_out_of_range) Fail("integer out of range", text);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) Fail("not an integer", text);
    return value;
}

// Only truly empty text gives 0; text of blanks alone goes on to the strict parser and raises.
int32_t XmlTools::ParseInt(std::string_view text) { return text.empty() ? 0 : ParseIntStrict(text); }

float XmlTools::ParseFloat(std::string_view text) {
    if (text.empty()) return 0.0f;
    std::string_view s = StripPlus(Trim(text));
    // Only decimal notation: from_chars would also take "inf" and "nan", which no clip means.
    size_t first = (!s.empty() && s.front() == '-') ? 1 : 0;
    // Lets "-3" and ".5" through to the real parse; a lone "-" or blanks alone stop here.
    if (first >= s.size() || !(std::isdigit(static_cast<unsigned char>(s[first])) || s[first] == '.')) {
        Fail("not a number", text);
    }
    float value = 0.0f;
    auto [end, ec] = platform::FloatFromChars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) Fail("number out of range", text);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) Fail("not a number", text);
    return value;
}

float XmlTools::ReadAttFloat(const platform::XmlElement& element, std::string_view attName) {
    return ParseFloat(element.Attribute(attName).value_or(std::string()));
}

platform::Vector2 XmlTools::ParseV2(std::string_view text) {
    try {
        std::vector<std::string_view> pieces;
        size_t start = 0;
        // The last piece sets start to size + 1, which ends the loop. "3,,4" gives the pieces "3"
        // and "4", and so passes.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string_view::npos) comma = text.size();
            if (comma > start) pieces.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
        if (pieces.size() != 2) Fail("expected two whole numbers x,y", text);
        const int32_t x = ParseIntStrict(pieces[0]);
        const int32_t y = ParseIntStrict(pieces[1]);
        // Exact as floats, and far from overflowing when a picture's size is added to them.
        auto outside = [](int32_t v) { return v > kMaxCoordinate || v < -kMaxCoordinate; };
        if (outside(x) || outside(y)) {
            Fail("coordinate outside -" + std::to_string(kMaxCoordinate) + " to " + std::to_string(kMaxCoordinate), text);
        }
        return {static_cast<float>(x), static_cast<float>(y)};
    } catch (const XmlReadError&) {
        // Logs the text, then rethrows the same exception so the caller still sees the original
        // message.
        platform::Debug::LogError("ParseV2 text=" + std::string(text));
        throw;
    }
}

platform::XmlElement XmlTools::RequiredChild(const platform::XmlElement& element, std::string_view name) {
    platform::XmlElement child = element.Child(name);
    if (!child) {
        throw XmlReadError("missing element <" + std::string(name) + "> in <" + element.name() + ">");
    }
    return child;
}

std::vector<size_t> XmlTools::LineStarts(std::string_view text) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

int XmlTools::LineAt(const std::vector<size_t>& lineStarts, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    // Finds the first line starting after the offset; its index equals the 1-based number of the
    // line before it. With starts {0, 3}, offset 2 gives 1 and offset 3 gives 2.
    auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
    return static_cast<int>(after - lineStarts.begin());
}

platform::Color XmlTools::ParseColor(std::string_view text) {
    auto bad = [&] { return XmlReadError("not a colour \"#rrggbb\" or \"#rrggbbaa\": \"" + std::string(text) + "\""); };
    // The length is tested first, so text[0] is never read from empty text.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw bad();
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three passes and leave alpha at 1; nine give four.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* first = text.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be consumed: "1g" parses as 1 but ends one character early.
        if (ec != std::errc() || end != first + 2) throw bad();
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace investigation
