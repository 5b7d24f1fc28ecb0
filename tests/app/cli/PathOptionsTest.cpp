// The command line's folders and files are checked before a run: a path that cannot be used is one
// line naming the option, the path and why, never an exception from deep in the run; --window takes
// a size it can open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/cli/PathOptions.h"
#include "scenes/Content.h"

namespace fs = std::filesystem;

namespace {

// Each test of the fixture gets a temporary folder holding one plain file, which serves wherever a
// path is blocked by a file. The path test puts a path straight into an options field and runs the
// path check alone, then reads the message and looks for the folders the check made. The window
// test needs no folder: it sends a size through the whole command-line parser and compares the
// width and height that come out.
class PathOptionsTest : public ::testing::Test {
protected:
    PathOptionsTest() {
        root = fs::temp_directory_path() /
               ("ft-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name may be the same as in an earlier run, so anything left there is cleared first.
        // Otherwise an old folder could make a case pass without the check creating it.
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root / "file") << "x";
    }
    ~PathOptionsTest() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(PathOptionsTest, APathThatCannotBeUsedIsOneLineNamingTheOption) {
    struct Case {
        const char* flag;
        // A pointer to the member lets one loop fill a different option for each case.
        std::string app::AppOptions::*field;
        std::string path;
        const char* why;  // empty: accepted
    };
    const std::string file = (root / "file").string();
    // No folder can be made under /proc, whoever runs the test, and none can be made below a plain
    // file. For options that name a file, the folder above it is checked too: file/shot.png is
    // refused because its parent is a file. The folder for --check-story is read from, so it must
    // already exist, while output folders are created.
    const Case cases[] = {
        {"--tour", &app::AppOptions::tour, "/proc/nope", "cannot make the folder"},
        {"--tour", &app::AppOptions::tour, file, "it is a file, not a folder"},
        {"--tour", &app::AppOptions::tour, file + "/below", "cannot make the folder"},
        {"--tour", &app::AppOptions::tour, (root / "new/tour").string(), ""},
        {"--data-dir", &app::AppOptions::dataDir, "/proc/nope", "cannot make the folder"},
        {"--data-dir", &app::AppOptions::dataDir, (root / "data").string(), ""},
        {"--write-assets", &app::AppOptions::writeAssets, "/proc/nope", "cannot make the folder"},
        {"--out", &app::AppOptions::out, file, "it is a file, not a folder"},
        {"--out", &app::AppOptions::out, (root / "report").string(), ""},
        {"--screenshot", &app::AppOptions::screenshot, "/proc/nope/shot.png", "cannot make the folder"},
        {"--screenshot", &app::AppOptions::screenshot, root.string(), "it is a folder, not a file"},
        {"--screenshot", &app::AppOptions::screenshot, file + "/shot.png", "it is a file, not a folder"},
        {"--screenshot", &app::AppOptions::screenshot, (root / "shots/a.png").string(), ""},
        {"--record", &app::AppOptions::record, "/proc/nope/run.rec", "cannot make the folder"},
        {"--record", &app::AppOptions::record, (root / "runs/run.rec").string(), ""},
        {"--check-story", &app::AppOptions::checkStoryDir, "/proc/nope", "no such folder"},
        {"--check-story", &app::AppOptions::checkStoryDir, file, "it is a file, not a folder"},
        {"--check-story", &app::AppOptions::checkStoryDir, root.string(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.path);
        app::AppOptions options;
        // The field is set directly, without the parser, so what is tested is the path check and
        // nothing before it.
        options.*c.field = c.path;
        std::ostringstream err;
        const bool ok = app::CheckPathOptions(options, err);
        const std::string said = err.str();
        // An accepted path must also be silent: a note on the error stream would fail the case.
        if (*c.why == '\0') {
            EXPECT_TRUE(ok);
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_FALSE(ok);
        // Searching backwards from position 0 can match only at the very start, so the line must
        // open with the program, the flag and the path as given, even where the trouble lies in
        // the parent folder.
        EXPECT_EQ(said.rfind("fingertip: " + std::string(c.flag) + " " + c.path + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(c.why), std::string::npos) << said;
        // Exactly one newline means one whole line, not a bare fragment or several messages.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    // An accepted output folder is there for the run to write into.
    EXPECT_TRUE(fs::is_directory(root / "new/tour"));
    // The case gave shots/a.png, so the folder made is the one above the file, not one named after
    // the file.
    EXPECT_TRUE(fs::is_directory(root / "shots"));
}

TEST(WindowOptionTest, TheSizeIsTwoWholeNumbersOfPixels) {
    struct Case {
        const char* text;
        bool accepted;
        int w, h;
    };
    // Both sides have limits: 160 and 16384 are accepted, 100 and 99999 are not. The separator is
    // a small x, and nothing may follow the second number, so 1280X720 and 1280x720x3 are refused.
    const Case cases[] = {
        {"1280x720", true, 1280, 720}, {"540x960", true, 540, 960}, {"160x16384", true, 160, 16384},
        {"1280", false, 0, 0},        {"x720", false, 0, 0},       {"1280x", false, 0, 0},
        {"-5x720", false, 0, 0},      {"1280x72.5", false, 0, 0},  {"0x0", false, 0, 0},
        {"100x720", false, 0, 0},     {"1280x99999", false, 0, 0}, {"abcxdef", false, 0, 0},
        {"1280X720", false, 0, 0},    {"1280x720x3", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> args = {"fingertip", "--window", c.text};
        // The pointers lead into the strings of args, so args must stay unchanged until parsing is
        // done.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        app::AppOptions options;
        int exitCode = 0;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const bool ok = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, exitCode,
                                          scenes::DefaultResourcesRoot());
        const std::string said = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
        EXPECT_EQ(ok, c.accepted) << said;
        if (c.accepted) {
            EXPECT_EQ(options.windowWidth, c.w);
            EXPECT_EQ(options.windowHeight, c.h);
        } else {
            // The code began at 0, so the refusal itself must have set it.
            EXPECT_NE(exitCode, 0);
            EXPECT_NE(said.find("--window"), std::string::npos) << said;
            EXPECT_NE(said.find(c.text), std::string::npos) << said;
        }
    }
}

}  // namespace
