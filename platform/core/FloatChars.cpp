#include "platform/core/FloatChars.h"

#include <cerrno>
#include <strings.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// The C library reads and writes in the "C" locale here: the page never changes it.
bool ReadsBack(const char* text, float value) { return std::strtof(text, nullptr) == value; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::to_chars_result CFloatToChars(char* first, char* last, float value) {
    char text[64];
    if (std::isnan(value)) {
        std::snprintf(text, sizeof text, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        std::snprintf(text, sizeof text, "%s", value < 0 ? "-inf" : "inf");
    } else {
        // The fewest significant digits that read back, then the shorter of the two notations.
        char scientific[64];
        int digits = 1;
        for (; digits < 9; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
            if (ReadsBack(scientific, value)) break;
        }
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        char fixed[64];
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        if (!ReadsBack(fixed, value)) fixed[0] = '\0';
        const bool useFixed = fixed[0] != '\0' && std::strlen(fixed) <= std::strlen(scientific);
        std::snprintf(text, sizeof text, "%s", useFixed ? fixed : scientific);
    }
    const std::size_t size = std::strlen(text);
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    std::memcpy(first, text, size);
    return {first + size, std::errc()};
}

std::from_chars_result CFloatFromChars(const char* first, const char* last, float& value) {
    // What from_chars takes in general notation: [-] then digits with an optional point and an
    // optional exponent, or inf / infinity / nan; no leading space or '+', no hex.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const char* body = p;
    int mantissaDigits = 0;
    for (; p != last && IsDigit(*p); ++p) ++mantissaDigits;
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p) ++mantissaDigits;
    }
    std::string number;
    if (mantissaDigits > 0) {
        if (p != last && (*p == 'e' || *p == 'E')) {
            const char* q = p + 1;
            if (q != last && (*q == '+' || *q == '-')) ++q;
            if (q != last && IsDigit(*q)) {
                while (q != last && IsDigit(*q)) ++q;
                p = q;
            }
        }
        number.assign(first, p);
    } else {
        // inf, infinity, nan, nan(chars): the C library reads those the same way.
        const std::string rest(body, last);
        const char* words[] = {"infinity", "inf", "nan"};
        for (const char* word : words) {
            const std::size_t n = std::strlen(word);
            if (rest.size() >= n && strncasecmp(rest.c_str(), word, n) == 0) {
                number.assign(first, body + n);
                p = body + n;
                break;
            }
        }
        if (number.empty()) return {first, std::errc::invalid_argument};
    }
    errno = 0;
    const float parsed = std::strtof(number.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc()};
}

}  // namespace platform

