// The file format: encode and decode, the checksum, and what text is stored as UTF-8.
#include "platform/prefs/PrefFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

// Turns sets of ints and strings into the stored text and back, and checks the checksum, the
// refusals and the UTF-8 repair along the way. Decode returns an empty optional on bad input and
// explains it through the reason argument, which the tests search for a fragment. The expected
// text and checksum are rebuilt independently with the JSON library, so a change of format shows
// up even when encoding and decoding still agree with each other. The sample is built anew on each
// call, so a test can alter its copy freely.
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
    // Sixteen digits are 64 bits in hex, so a small sum must keep its leading zeros.
    ASSERT_EQ(sum.size(), 16u);
    EXPECT_EQ(sum.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(PrefFile::Checksum(PrefValues{}), PrefFile::Checksum(PrefValues{}));

    PrefValues moved = Sample();
    // LEVEL goes from the int 3 to the string "3": same key, same digits, different type.
    moved.strings["LEVEL"] = "3";
    moved.ints.erase("LEVEL");
    EXPECT_NE(PrefFile::Checksum(moved), sum) << "the type of a value is covered";

    const auto doc = nlohmann::json::parse(PrefFile::Encode(Sample()));
    // The field equals the sum of the values alone, so the checksum is not part of what it covers.
    EXPECT_EQ(doc["checksum"], sum);
}

TEST(PrefFileTest, AFileReformattedByHandStillDecodes) {
    // Whitespace and key order do not matter; only the content is checked.
    const auto doc = nlohmann::json::parse(PrefFile::Encode(Sample()));
    std::string reason;
    // dump() writes everything on one line, and this JSON type sorts its keys, so "checksum" now
    // comes first and "version" last.
    const auto decoded = PrefFile::Decode(doc.dump(), reason);
    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, Sample());
}

TEST(PrefFileTest, DecodeNamesWhatIsWrong) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Many rows carry the checksum "0", which is wrong as well, yet expect a different reason:
    // structure and types are judged before the sum. For example 4294967296 is 2 to the power 32,
    // too large for 32 bits, and is reported as such and not as a mismatch.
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
        // Only a fragment has to match, so a message may say more, such as which key is at fault.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave: " << reason;
    }
}

TEST(PrefFileTest, TheTextIsWhatTheJsonLibraryWritesForTheSameDocument) {
    // Files written before must keep their checksums: the text and the checksum are compared with the
    // library's own output, over keys and strings that need every kind of escape.
    PrefValues v = Sample();
    v.ints["quote\"key"] = 1;
    // The length is given because the text holds a zero byte: eight control bytes, the zero, then
    // four more characters make 13. Without it the string would end after the eighth.
    v.strings["controls"] = std::string("\b\f\n\r\t\x01\x1f\x7f\0 end", 13);
    v.strings["slashes"] = "back\\ and / forward";
    v.strings["wide"] = "\xF0\x9F\x8D\x89 ü";
    v.strings["empty"] = "";
    for (const PrefValues& values : {v, PrefValues{}}) {
        // The ordered type keeps the order of insertion: version, ints, strings. The plain type
        // would sort the keys and give a different text and sum.
        nlohmann::ordered_json doc;
        doc["version"] = PrefFile::kVersion;
        // Set explicitly so that an empty map still appears as {}; the loop alone would leave the
        // key out.
        doc["ints"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values.ints) doc["ints"][key] = value;
        doc["strings"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values.strings) doc["strings"][key] = value;
        const std::string compact = doc.dump();
        // This is 64-bit FNV-1a: xor in a byte, then multiply, with the unsigned product wrapping
        // around.
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : compact) {
            // Where char is signed, a byte such as 0xF0 would be negative and its sign would
            // spread into the upper bits of the hash; the cast keeps it at 240.
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        // Sixteen digits and the terminating zero.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
        EXPECT_EQ(PrefFile::Checksum(values), hex) << compact;
        // Added only after the compact text was hashed. The file itself is the indented form with
        // a final newline, so the sum is not taken over the bytes as stored.
        doc["checksum"] = hex;
        EXPECT_EQ(PrefFile::Encode(values), doc.dump(2) + "\n");
    }
}

TEST(PrefFileTest, DecodeRefusesWhatIsOverALimit) {
    PrefValues tooMany;
    // The bound is inclusive, which gives one key more than the limit: 100001.
    for (std::size_t i = 0; i <= PrefFile::kMaxKeys; ++i) {
        std::string key = "k";
        // Starting at 1000000 gives every number seven digits, so text order equals number order
        // and the hint at the end of the map is always right.
        key += std::to_string(1000000 + i);
        tooMany.ints.emplace_hint(tooMany.ints.end(), std::move(key), 1);
    }
    PrefValues tooBig;
    // The payload alone fills the limit; the quotes, keys and braces around it push the text over.
    tooBig.strings["payload"] = std::string(PrefFile::kMaxFileBytes, 'x');
    // Well-formed JSON of about 200 KB, far below the size limit, so depth is the only limit it
    // breaks. The nesting sits under a key the format does not use, so unused parts count too.
    const std::string deep = "{\"version\":1,\"other\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"too many keys", PrefFile::Encode(tooMany), "more than 100000 keys"},
        {"too many bytes", PrefFile::Encode(tooBig), "larger than 8388608 bytes"},
        {"nested too deep", deep, "nested deeper than 16 levels"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(PrefFile::Decode(c.text, reason).has_value()) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << " gave: " << reason;
    }
}

TEST(PrefFileTest, AKeyGivenTwiceCountsAsItsLastValue) {
    // As a parsed document would read it; the checksum then decides.
    PrefValues last;
    last.ints = {{"LEVEL", 2}};
    // The first LEVEL is a string where an int belongs and would be refused if it counted. The
    // checksum is that of the second value alone, so decoding succeeds only if the first is
    // dropped entirely.
    const std::string text = "{\"version\":1,\"ints\":{\"LEVEL\":\"bad\",\"LEVEL\":2},\"strings\":{},\"checksum\":\"" +
                             PrefFile::Checksum(last) + "\"}";
    std::string reason;
    const auto decoded = PrefFile::Decode(text, reason);
    ASSERT_TRUE(decoded.has_value()) << reason;
    EXPECT_EQ(*decoded, last);
}

TEST(PrefFileTest, TextIsStoredAsValidUtf8) {
    struct Case {
        const char* in;
        const char* out;
        bool changed;
    };
    // Each byte that is not part of a valid character becomes EF BF BD, the UTF-8 form of U+FFFD:
    // the two bytes of the overlong form give two marks, the surrogate's three give three. The
    // literals around "b" are split because a hex escape would otherwise take the b as another
    // digit.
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
