// Single-precision numbers to and from text without locale, as std::to_chars / std::from_chars do.
// Where the standard library has both for floating point (it says so with __cpp_lib_to_chars) these
// are those calls; the browser build's library (libc++ 13) has only the integer ones, and there they
// are done with the C library in the "C" locale to the same results for the texts the game reads
// and writes.
#pragma once

#include <charconv>
#include <system_error>

namespace platform {

// FloatToChars: the shortest text that reads back as the same float, fixed or exponent notation,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value).
// FloatFromChars: a float in general notation (no leading '+' or space, no hex), as
// std::from_chars(first, last, value, std::chars_format::general).

// The same two done with the C library, for a standard library without them; built everywhere so
// that the desktop tests hold them to the standard calls.
std::to_chars_result CFloatToChars(char* first, char* last, float value);
std::from_chars_result CFloatFromChars(const char* first, const char* last, float& value);

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
#else
inline std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return CFloatToChars(first, last, value);
}
inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return CFloatFromChars(first, last, value);
}
#endif

}  // namespace platform
