// The C-library float conversions the browser build uses, held to the standard library's here.
#include "platform/core/FloatChars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace platform {
namespace {

// Runs CFloatToChars and CFloatFromChars beside std::to_chars and std::from_chars on the same
// inputs and compares the results, so the standard library supplies the expected values. Written
// takes either writer as a function pointer and returns its text.
std::string Written(std::to_chars_result (*write)(char*, char*, float), float value) {
    char buf[64];
    auto res = write(buf, buf + sizeof buf, value);
    EXPECT_EQ(res.ec, std::errc());
    return std::string(buf, res.ptr);
}

// std::to_chars is overloaded; this wrapper picks the float version and has the exact signature
// Written expects.
std::to_chars_result StdToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

TEST(FloatCharsTest, WritesTheShortestTextAsTheStandardDoes) {
    // Includes values on both sides of the switch to scientific form: 9999999 is shortest written
    // plainly, while 10000000 needs 8 characters plain and only 5 as 1e+07.
    const float values[] = {0.0f, -0.0f, 1.0f, 0.5f, 100.0f, 1234567.0f, 9999999.0f, 10000000.0f, 12345678.0f,
                            20000000.0f, 1e-5f, 0.1f, 0.3f, 3.14159f, -2.75f, 123.456f, 1e30f, 1e-30f,
                            std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    for (float v : values) EXPECT_EQ(Written(CFloatToChars, v), Written(StdToChars, v)) << v;
    char tiny[3];
    // 1234 needs four characters and the buffer has three.
    EXPECT_EQ(CFloatToChars(tiny, tiny + sizeof tiny, 1234.0f).ec, std::errc::value_too_large);
}

TEST(FloatCharsTest, ReadsWhatTheStandardReadsAndStopsWhereItStops) {
    const std::string_view texts[] = {"0", "-0", "1.5", "-2.75", ".5", "5.", "1e3", "1E-3", "2.5e+2", "1e",
                                      "1e+", "3x", "0x10", "12,5", "inf", "-Infinity", "nan", "+1", " 1", "",
                                      "-", ".", "abc", "1e60", "1e-60", "340282346638528859811704183484516925440"};
    for (std::string_view text : texts) {
        // No text in the list reads as -7, so finding it afterwards proves that a failed read left
        // the output untouched.
        float ours = -7.0f, theirs = -7.0f;
        auto a = CFloatFromChars(text.data(), text.data() + text.size(), ours);
        auto b = std::from_chars(text.data(), text.data() + text.size(), theirs, std::chars_format::general);
        EXPECT_EQ(a.ec, b.ec) << text;
        // The stopping point counts as much as the value: "1e" ends after the 1, because an
        // exponent without digits is not part of the number.
        EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
        // NaN never equals itself, so for "nan" only the error code and the stopping point are
        // compared.
        if (a.ec == std::errc() && !std::isnan(theirs)) {
            EXPECT_EQ(ours, theirs) << text;
        }
        if (a.ec != std::errc()) {
            EXPECT_EQ(ours, -7.0f) << text;
        }
    }
}

}  // namespace
}  // namespace platform
