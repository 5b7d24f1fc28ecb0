// The XML reader: elements by name among direct children, attributes, inner text, bad input.
#include <gtest/gtest.h>

#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"

using platform::XmlDocument;
using platform::XmlElement;

namespace {

// The sample covers the cases read below: repeated elements of one name, an attribute present on
// one Point and absent on the other, text split by an inner element, and a name outside ASCII.
constexpr const char* kBook = R"(<?xml version="1.0" encoding="utf-8"?>
<Book>
  <ChapterCount>2</ChapterCount>
  <Chapter id="1">
    <LevelCount>3</LevelCount>
    <Point mode="1">0.25,0.75</Point>
    <Point>0.5,<b>0.5</b></Point>
  </Chapter>
  <Chapter id="2"><Name>第二章</Name></Chapter>
</Book>)";

TEST(XmlDocumentTest, ReadsChildrenAttributesAndText) {
    auto doc = XmlDocument::Parse(kBook, "book1/book");
    ASSERT_TRUE(doc);
    XmlElement book = doc->Root();
    EXPECT_EQ(book.name(), "Book");
    EXPECT_EQ(book.Child("ChapterCount").InnerText(), "2");
    auto chapters = book.Children("Chapter");
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].Attribute("id"), "1");
    EXPECT_EQ(book.Child("Chapter").Attribute("id"), "1") << "the first child of that name";
    auto points = chapters[0].Children("Point");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Attribute("mode"), "1");
    // A missing attribute tests as false, so callers can tell it from one that is there.
    EXPECT_FALSE(points[1].Attribute("mode"));
    // "0.5," comes from Point itself and "0.5" from the b inside it, joined with nothing between.
    EXPECT_EQ(points[1].InnerText(), "0.5,0.5") << "descendants' text counts";
    EXPECT_EQ(chapters[1].Child("Name").InnerText(), "第二章");
    // Without a name, all direct child elements are returned: one ChapterCount and two Chapters.
    // The line breaks between them do not count as children.
    EXPECT_EQ(book.Children().size(), 3u);
}

TEST(XmlDocumentTest, MissingPartsAnswerWithNothing) {
    auto doc = XmlDocument::Parse(kBook);
    ASSERT_TRUE(doc);
    // Book has no Level, so the first Child returns an empty element and the second is called on
    // that. Chained lookups therefore need no check between steps, only one at the end.
    XmlElement missing = doc->Root().Child("Level").Child("Point");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.name(), "");
    EXPECT_EQ(missing.InnerText(), "");
    EXPECT_FALSE(missing.Attribute("mode"));
    EXPECT_TRUE(missing.Children().empty());
    // The Root has a ChapterCount but that element holds only text, so a search that strayed to
    // siblings or the whole document would wrongly find one.
    EXPECT_FALSE(doc->Root().Child("ChapterCount").Child("ChapterCount")) << "only direct children";
}

TEST(XmlDocumentTest, MalformedTextIsRefusedWithALogLine) {
    // Has to exist before Parse runs, so that it catches the lines written on failure.
    platform::LogCapture log;
    EXPECT_FALSE(XmlDocument::Parse("<Book><Chapter></Book>", "book2/book"));
    EXPECT_TRUE(log.Contains("book2/book: malformed XML"));
    EXPECT_FALSE(XmlDocument::Parse("", "empty"));
    EXPECT_TRUE(log.Contains("empty:"));
}

// `depth` elements, each inside the one before, with text at the bottom.
std::string Nested(int depth) {
    // Grows by 7 characters a level plus 6 for the text. Nested(200000) is thus 1400006 bytes, far
    // below the size limit, so only its depth can get it refused.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "bottom";
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(XmlDocumentTest, TextsOverALimitAreRefusedWithOneLineNamingTheSource) {
    // Grows just past the size limit while staying two elements deep, so the refusal can come only
    // from the byte count.
    std::string flat = "<Book>";
    const std::string chapter = "<Chapter id=\"1\">text</Chapter>";
    while (flat.size() <= XmlDocument::kMaxBytes) flat += chapter;
    flat += "</Book>";
    struct Case {
        const char* source;
        std::string text;
        // A piece of the expected message with the limits written out as digits. The inputs follow
        // the constants, so changing a limit means changing this text too.
        const char* problem;
    };
    const Case cases[] = {
        {"deep/book", Nested(200000), "nested deeper than 256 levels"},
        {"just/too/deep", Nested(XmlDocument::kMaxDepth + 1), "nested deeper than 256 levels"},
        {"big/book", flat, "bytes is over the limit of 16777216 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new capture for each case, so the count of exactly one line starts from nothing.
        platform::LogCapture log;
        EXPECT_FALSE(XmlDocument::Parse(c.text, c.source));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(std::string(c.source) + ": XML ")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(c.problem)) << log.Lines()[0].text;

        // The second overload reports through this object. It is given no source name, so only the
        // problem text is looked for.
        XmlDocument::ParseError error;
        EXPECT_FALSE(XmlDocument::Parse(c.text, error));
        EXPECT_NE(error.description.find(c.problem), std::string::npos) << error.description;
    }
}

TEST(XmlDocumentTest, TheDeepestAllowedNestingReadsInFull) {
    // The limit is inclusive: this depth parses, while one level more is refused in the test
    // above.
    auto doc = XmlDocument::Parse(Nested(XmlDocument::kMaxDepth), "deep");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Root().InnerText(), "bottom");
    XmlElement e = doc->Root();
    // Starts at 1 because the root is already the first level. With a limit of 256, 255 steps down
    // reach the innermost element.
    for (int i = 1; i < XmlDocument::kMaxDepth; ++i) e = e.Child("a");
    EXPECT_EQ(e.InnerText(), "bottom");
    EXPECT_FALSE(e.Child("a"));

    // Text comes in document order from every level, and only from inside the element.
    auto mixed = XmlDocument::Parse("<r>1<a>2<b>3</b><![CDATA[4]]></a>5<c/>6</r>");
    ASSERT_TRUE(mixed);
    // 1, 5 and 6 are the root's own text, 2 to 4 come from inside a. The 5 follows the closing tag
    // of a, so it must not show up in the text of a below.
    EXPECT_EQ(mixed->Root().InnerText(), "123456");
    EXPECT_EQ(mixed->Root().Child("a").InnerText(), "234");
    EXPECT_EQ(mixed->Root().Child("c").InnerText(), "");
}

}  // namespace
