// The story parsers: positions, integers and floats as authored, and how bad text fails.
#include <gtest/gtest.h>

#include <string>

#include "investigation/story/XmlTools.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"

using investigation::XmlReadError;
using investigation::XmlTools;

namespace {

// Feeds tables of literal text to the XmlTools parsers and compares the numbers, or the
// XmlReadError, that come back. Table rows are streamed into the failure messages, so a failing
// row can be told from its neighbours. The pair parser is also watched through a log capture,
// because it must log its text on failure and stay silent on success. The last test reads
// attributes from a parsed element, where an absent one follows the rule for empty text.
struct V2Case {
    const char* text;
    float x;
    float y;
};

TEST(XmlToolsTest, ParseV2ReadsTwoWholeNumbersWhateverTheEmptyPieces) {
    const V2Case cases[] = {
        {"12,34", 12, 34},       {",12,34", 12, 34},
        {"12,,34", 12, 34},      {"12,34,", 12, 34},
        {",,12,,,34,,", 12, 34}, {"12, 34", 12, 34},
        {" 12 ,\n34 ", 12, 34},  {"-5,+7", -5, 7},
        {"0,0", 0, 0},           {"1000000,-1000000", 1000000, -1000000},
    };
    for (const V2Case& c : cases) {
        // A fresh capture for each row keeps one row's log lines out of the next row's check.
        platform::LogCapture log;
        platform::Vector2 v = XmlTools::ParseV2(c.text);
        // Exact comparison is fair here: whole numbers up to 1000000 fit a float without rounding.
        EXPECT_EQ(v.x, c.x) << c.text;
        EXPECT_EQ(v.y, c.y) << c.text;
        EXPECT_FALSE(log.Contains("ParseV2")) << c.text;
    }
}

struct BadV2Case {
    const char* text;
    const char* message;  // the start of the error's message
};

TEST(XmlToolsTest, ParseV2LogsTheTextThenPassesTheErrorOn) {
    const char* two = "expected two whole numbers x,y";
    const char* integer = "not an integer";
    const char* range = "coordinate outside -1000000 to 1000000";
    // Only truly empty pieces are dropped. "12, ,34" keeps its middle space and so counts three
    // pieces, while "1, " counts two and fails later, when the space is read as an integer.
    const BadV2Case cases[] = {
        {"12", two},
        {"1,2,3", two},
        {"", two},
        {",,,", two},
        {"12, ,34", two},
        {"1.5,2", integer},
        {"1,2.5", integer},
        {"a,b", integer},
        {"12,3x", integer},
        {"1, ", integer},
        {"9999999999,1", "integer out of range"},
        // Whole numbers that would overflow once a picture's size is added, or as a float turned back.
        {"2147483647,-2147483648", range},
        {"1000001,0", range},
        {"0,-1000001", range},
    };
    for (const BadV2Case& c : cases) {
        platform::LogCapture log;
        std::string message;
        try {
            XmlTools::ParseV2(c.text);
            // This records the failure and carries on; the message then stays empty, so the check
            // on its start fails too.
            ADD_FAILURE() << "no error for \"" << c.text << "\"";
        } catch (const XmlReadError& e) {
            message = e.what();
        }
        EXPECT_TRUE(log.Contains(std::string("ParseV2 text=") + c.text)) << c.text;
        EXPECT_TRUE(message.starts_with(c.message)) << c.text << ": " << message;
    }
}

struct IntCase {
    const char* text;
    int32_t value;
};

TEST(XmlToolsTest, ParseIntGivesZeroForEmptyTextAndReadsSignedDecimals) {
    const IntCase cases[] = {
        {"", 0},
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {" 7 ", 7},
        {"\t\n3\r", 3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const IntCase& c : cases) EXPECT_EQ(XmlTools::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(XmlToolsTest, ParseIntRefusesWhatIsNotADecimalInteger) {
    // A lone space is refused although "" gives 0 and " 7 " gives 7: blanks may surround digits
    // but not replace them.
    for (const char* text :
         {" ", "1.5", "abc", "12a", "1 2", "+-1", "--1", "+", "-", "0x10", "2147483648", "-2147483649", "1e3"}) {
        EXPECT_THROW(XmlTools::ParseInt(text), XmlReadError) << '"' << text << '"';
    }
    EXPECT_THROW(XmlTools::ParseIntStrict(""), XmlReadError) << "only the lenient parser forgives empty text";
}

struct FloatCase {
    const char* text;
    float value;
};

TEST(XmlToolsTest, ParseFloatGivesZeroForEmptyTextAndReadsDecimals) {
    const FloatCase cases[] = {
        {"", 0.0f},        {"0", 0.0f},  {"1.5", 1.5f}, {"-0.25", -0.25f}, {"+2", 2.0f},
        {" 3.75 ", 3.75f}, {".5", 0.5f}, {"10", 10.0f}, {"1e2", 100.0f},   {"-1.5E-1", -0.15f},
    };
    for (const FloatCase& c : cases) EXPECT_FLOAT_EQ(XmlTools::ParseFloat(c.text), c.value) << '"' << c.text << '"';
    // Words such as "inf" and "nan", which the C library's own conversion accepts, must be
    // refused, as must 1e99, which is beyond a float's range.
    for (const char* text : {" ", "abc", "1.5s", "1,5", "inf", "nan", "-inf", "1e99", "+-1", "."}) {
        EXPECT_THROW(XmlTools::ParseFloat(text), XmlReadError) << '"' << text << '"';
    }
}

TEST(XmlToolsTest, ReadAttFloatReadsAnAbsentAttributeAsEmpty) {
    auto doc = platform::XmlDocument::Parse(R"(<Clip time="0.5" empty="" bad="x"/>)");
    ASSERT_TRUE(doc);
    platform::XmlElement clip = doc->Root();
    EXPECT_FLOAT_EQ(XmlTools::ReadAttFloat(clip, "time"), 0.5f);
    EXPECT_EQ(XmlTools::ReadAttFloat(clip, "empty"), 0.0f);
    EXPECT_EQ(XmlTools::ReadAttFloat(clip, "absent"), 0.0f);
    EXPECT_THROW(XmlTools::ReadAttFloat(clip, "bad"), XmlReadError);
}

}  // namespace
