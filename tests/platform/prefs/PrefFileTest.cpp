// The file format: encode and decode, the checksum, and what text is stored as UTF-8.
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

PrefValues Sample() {
    PrefValues v;
    v.ints = {{"LEVEL", 3}, {"MONEY", -20}, {"KINEF1", 1}};
    v.strings = {{"LiveAddTime", "638412345678901234"}, {"note", "第一进入APP"}};
    return v;
}

TEST(PrefFileTest, EncodeThenDecodeGivesTheSameValues) {
    std::string reason;
    const auto decoded = PrefFile::Decode(PrefFile::Encode(Sample()), reason);
    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, Sample());
}

TEST(PrefFileTest, TheChecksumIsSixteenHexDigitsOverTheContent) {
    const std::string sum = PrefFile::Checksum(Sample());
    ASSERT_EQ(sum.size(), 16u);
    EXPECT_EQ(sum.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(PrefFile::Checksum(PrefValues{}), PrefFile::Checksum(PrefValues{}));

    PrefValues moved = Sample();
    moved.strings["LEVEL"] = "3";
    moved.ints.erase("LEVEL");
    EXPECT_NE(PrefFile::Checksum(moved), sum) << "the type of a value is covered";

    const auto doc = nlohmann::json::parse(PrefFile::Encode(Sample()));
    EXPECT_EQ(doc["checksum"], sum);
}

TEST(PrefFileTest, AFileReformattedByHandStillDecodes) {
    // Whitespace and key order do not matter; only the content is checked.
    const auto doc = nlohmann::json::parse(PrefFile::Encode(Sample()));
    std::string reason;
    const auto decoded = PrefFile::Decode(doc.dump(), reason);
    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, Sample());
}

TEST(PrefFileTest, DecodeNamesWhatIsWrong) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{\"version\":1", "not valid JSON"},
        {"[]", "not valid JSON"},
        {"{\"ints\":{},\"strings\":{},\"checksum\":\"0\"}", "no version"},
        {"{\"version\":2,\"ints\":{},\"strings\":{},\"checksum\":\"0\"}", "unknown version 2"},
        {"{\"version\":1,\"ints\":{},\"strings\":{}}", "no checksum"},
        {"{\"version\":1,\"strings\":{},\"checksum\":\"0\"}", "no \"ints\" or \"strings\" object"},
        {"{\"version\":1,\"ints\":{\"a\":4294967296},\"strings\":{},\"checksum\":\"0\"}", "not a 32-bit integer"},
        {"{\"version\":1,\"ints\":{\"a\":\"1\"},\"strings\":{},\"checksum\":\"0\"}", "not a 32-bit integer"},
        {"{\"version\":1,\"ints\":{},\"strings\":{\"a\":1},\"checksum\":\"0\"}", "not a string"},
        {"{\"version\":1,\"ints\":{\"a\":1},\"strings\":{\"a\":\"1\"},\"checksum\":\"0\"}", "not a string"},
        {"{\"version\":1,\"ints\":{},\"strings\":{},\"checksum\":\"0\"}", "checksum mismatch"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(PrefFile::Decode(c.text, reason).has_value()) << c.text;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
    }
}

TEST(PrefFileTest, TextIsStoredAsValidUtf8) {
    struct Case {
        const char* in;
        const char* out;
        bool changed;
    };
    const Case cases[] = {
        {"plain", "plain", false},
        {"第一进入APP", "第一进入APP", false},
        {"\xF0\x9F\x8D\x89", "\xF0\x9F\x8D\x89", false},  // a four-byte character
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         true},                                                          // a byte that never starts a character
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", true},                  // an overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", true},  // a surrogate
        {"cut \xE4\xB8", "cut \xEF\xBF\xBD\xEF\xBF\xBD", true},          // a character cut short
    };
    for (const Case& c : cases) {
        bool changed = false;
        EXPECT_EQ(PrefFile::ValidUtf8(c.in, changed), c.out) << c.in;
        EXPECT_EQ(changed, c.changed) << c.in;
    }
}

}  // namespace
}  // namespace platform
