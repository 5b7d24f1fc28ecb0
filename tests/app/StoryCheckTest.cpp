// The author's story check: clean content passes with its summary; damaged content is reported one
// line a problem, naming the file and the line, with a failing exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/StoryCheck.h"
#include "scenes/Content.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// Each test works on its own temporary copy of the game's resources, made by the constructor and
// removed by the destructor, so damaging a file leaves the real content alone. A test spoils the
// copy, through Write or by deleting a file, then calls Check, which runs the story check on that
// copy and gives back its exit status and report.
class StoryCheckTest : public ::testing::Test {
protected:
    StoryCheckTest() : root(harness::MakeTempFolder("story-check")) {
        fs::copy(scenes::DefaultResourcesRoot(), root, fs::copy_options::recursive);
    }
    ~StoryCheckTest() override { fs::remove_all(root); }

    int Check(std::string& output) {
        std::ostringstream out;
        const int code = app::RunStoryCheck(root, out);
        output = out.str();
        return code;
    }
    void Write(const fs::path& rel, const std::string& text) { std::ofstream(root / rel) << text; }

    fs::path root;
};

TEST_F(StoryCheckTest, TheGamesOwnContentHasNoProblem) {
    std::string out;
    EXPECT_EQ(Check(out), 0) << out;
    EXPECT_NE(out.find("2 books, "), std::string::npos) << out;
    EXPECT_NE(out.find("; 0 problems"), std::string::npos) << out;
}

TEST_F(StoryCheckTest, ABrokenStoryTemplateIsReportedWithItsFileAndLine) {
    // Piece is still open when the closing Story tag comes, so the template is not well-formed
    // XML.
    Write("book1/story/story2.xml", "<Story>\n  <Piece name=\"a\">\n</Story>\n");
    std::string out;
    EXPECT_EQ(Check(out), 1);
    EXPECT_NE(out.find("story2.xml:"), std::string::npos) << out;
    // The semicolon pins the start of the number: a report of 11 problems would not match.
    EXPECT_NE(out.find("; 1 problem"), std::string::npos) << out;
}

TEST_F(StoryCheckTest, AMissingTemplateAndAnUnreadableBookAreReported) {
    fs::remove(root / "book2" / "story" / "story1.xml");
    std::string out;
    EXPECT_EQ(Check(out), 1);
    EXPECT_NE(out.find("missing story template of chapter 1"), std::string::npos) << out;

    // The second check runs on the same copy, with the template still missing. Book 1 no longer
    // reads, so the summary's count falls from 2 books to 1.
    Write("book1/book.xml", "<Book><Game>");
    EXPECT_EQ(Check(out), 1);
    EXPECT_NE(out.find("book1/book.xml: the book does not read"), std::string::npos) << out;
    EXPECT_NE(out.find("1 books, "), std::string::npos) << out;
}

}  // namespace
