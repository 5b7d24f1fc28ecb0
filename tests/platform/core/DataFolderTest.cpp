// The data, state and pictures folders: the XDG variables (and user-dirs.dirs), then HOME, then the
// current folder; creating them.
#include "platform/core/DataFolder.h"

#include "platform/core/Debug.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

// The folder defaults are checked with tables: each row sets the environment through ScopedEnv
// objects that live for one turn of the loop, asks for the folder and compares paths. Where log
// lines matter, a LogCapture is opened just before the call, so it sees only that call's lines.
// The pictures, EnsureFolder and lock tests need real files and work in a temporary directory made
// with mkdtemp and removed at the end.
TEST(DataFolderTest, DefaultDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so HOME decides: with /home/ann the
    // result is /home/ann/.local/share/fingertip. A trailing slash makes no difference.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/fingertip"},
        {"/data/xdg/", "/home/ann", "/data/xdg/fingertip"},
        {nullptr, "/home/ann", "/home/ann/.local/share/fingertip"},
        {"", "/home/ann", "/home/ann/.local/share/fingertip"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/fingertip"},
    };
    for (const Case& c : cases) {
        harness::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        harness::ScopedEnv home("HOME", c.home);
        LogCapture capture;
        EXPECT_EQ(DefaultDataFolder("fingertip").lexically_normal(), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
        // Passing over an empty or relative value is silent here, unlike a bad pictures entry,
        // which is logged.
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST(DataFolderTest, WithoutHomeTheCurrentFolderIsUsedWithALogLine) {
    // The cast gives all three elements the type const char*; with a bare nullptr the list would
    // have no single element type and would not compile.
    for (const char* homeValue : {static_cast<const char*>(nullptr), "", "relative"}) {
        harness::ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        harness::ScopedEnv home("HOME", homeValue);
        LogCapture capture;
        EXPECT_EQ(DefaultDataFolder("fingertip"), std::filesystem::current_path() / "fingertip");
        EXPECT_EQ(capture.Count("HOME"), 1);
    }
}

TEST(DataFolderTest, LogsGoToTheStateFolderAfterTheXdgRules) {
    struct Case {
        const char* xdgStateHome;
        const char* expected;
    };
    // The relative value falls back to HOME just like the unset one, but to .local/state instead
    // of .local/share.
    const Case cases[] = {
        {"/state/xdg", "/state/xdg/fingertip"},
        {nullptr, "/home/ann/.local/state/fingertip"},
        {"relative", "/home/ann/.local/state/fingertip"},
    };
    for (const Case& c : cases) {
        harness::ScopedEnv xdg("XDG_STATE_HOME", c.xdgStateHome);
        harness::ScopedEnv home("HOME", "/home/ann");
        EXPECT_EQ(DefaultStateFolder("fingertip").lexically_normal(), std::filesystem::path(c.expected))
            << (c.xdgStateHome ? c.xdgStateHome : "(unset)");
    }
}

TEST(DataFolderTest, PicturesFolderComesFromUserDirsThenTheEnvironmentThenHome) {
    // mkdtemp replaces the six X's in place, so the string must be writable, and the path is
    // copied from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "ft-userdirs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path config = pattern;
    struct Case {
        const char* name;
        const char* file;  // user-dirs.dirs; nullptr: no file
        const char* env;   // XDG_PICTURES_DIR; nullptr: unset
        const char* expected;
        bool warned;
    };
    const Case cases[] = {
        {"the file, below HOME", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/env/pics", "/home/ann/Bilder/Fingertip", false},
        {"the file, absolute and quoted", "XDG_PICTURES_DIR=\"/media/my\\ pics\"\n", nullptr,
         "/media/my pics/Fingertip", false},
        {"the file says HOME: pictures are disabled", "XDG_PICTURES_DIR=\"$HOME\"\n", nullptr,
         "/home/ann/Fingertip", false},
        {"a relative value is passed over", "XDG_PICTURES_DIR=\"Pictures\"\n", nullptr,
         "/home/ann/Pictures/Fingertip", true},
        {"an unquoted value is passed over", "XDG_PICTURES_DIR=$HOME/Pics\n", "/env/pics", "/env/pics/Fingertip",
         true},
        {"no line in the file", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/env/pics", "/env/pics/Fingertip", false},
        {"no file, the environment", nullptr, "/env/pics", "/env/pics/Fingertip", false},
        {"no file, nothing set", nullptr, nullptr, "/home/ann/Pictures/Fingertip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a row with no file would read the one left by the row before it. Removing
        // a file that is not there is no error, so the first row passes too.
        std::filesystem::remove(config / "user-dirs.dirs");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the folder is asked for.
        if (c.file != nullptr) std::ofstream(config / "user-dirs.dirs") << c.file;
        // Points the lookup at the temporary directory, so the user-dirs.dirs of whoever runs the
        // tests plays no part.
        harness::ScopedEnv configHome("XDG_CONFIG_HOME", config.c_str());
        harness::ScopedEnv pictures("XDG_PICTURES_DIR", c.env);
        harness::ScopedEnv home("HOME", "/home/ann");
        LogCapture capture;
        EXPECT_EQ(DefaultPicturesFolder("Fingertip").lexically_normal(), std::filesystem::path(c.expected));
        EXPECT_EQ(capture.Count("XDG_PICTURES_DIR") > 0, c.warned);
    }
    std::filesystem::remove_all(config);
}

TEST(DataFolderTest, OneFolderKeepsEverythingBelowIt) {
    const AppFolders folders = AppFolders::OneFolder("/tmp/run");
    EXPECT_EQ(folders.data, std::filesystem::path("/tmp/run"));
    EXPECT_EQ(folders.state, std::filesystem::path("/tmp/run"));
    EXPECT_EQ(folders.pictures, std::filesystem::path("/tmp/run/Screenshots"));
}

// Gives every test a directory of its own: gtest builds a new fixture object per test, so a
// blocking file or a lock file never carries over to the next one.
class EnsureFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ft-datafolder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_F(EnsureFolderTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    const std::filesystem::path folder = root / "a" / "b" / "fingertip";
    EXPECT_TRUE(EnsureFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Nothing is left to create the second time, so true means that the folder is there, not that
    // this call made it.
    EXPECT_TRUE(EnsureFolder(folder));
}

TEST_F(EnsureFolderTest, AFileInTheWayFailsWithALogLine) {
    const std::filesystem::path blocked = root / "fingertip";
    std::ofstream(blocked) << "not a folder";
    LogCapture capture;
    EXPECT_FALSE(EnsureFolder(blocked));
    // Two different obstacles: first the folder's own name is taken by a file, then one of its
    // parents is a file. Each must fail and log once, which makes the count 2.
    EXPECT_FALSE(EnsureFolder(blocked / "inside"));
    EXPECT_EQ(capture.Count("cannot create the folder"), 2);
}

// flock locks belong to an open file, so two locks in one process stand for two processes.
TEST_F(EnsureFolderTest, OneLockPerDataFolderAtATimeAndNoneLeftOnceItGoes) {
    const std::filesystem::path folder = root / "data";
    ASSERT_TRUE(EnsureFolder(folder));
    {
        DataFolderLock first(folder);
        EXPECT_EQ(first.state(), DataFolderLock::State::Held) << first.error();
        DataFolderLock second(folder);
        // Busy, not Failed: a lock held by someone else is told apart from a lock file that cannot
        // be opened.
        EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
        // Another folder is another lock.
        ASSERT_TRUE(EnsureFolder(root / "other"));
        // This lock is a temporary and is released at the end of the statement.
        EXPECT_EQ(DataFolderLock(root / "other").state(), DataFolderLock::State::Held);
    }
    // Both locks went with the block above, so the folder can be locked again. This one is also
    // gone by the next statement, and the lock file is then replaced with nobody holding it.
    EXPECT_EQ(DataFolderLock(folder).state(), DataFolderLock::State::Held);
    // A link planted at the lock file's name is not followed.
    std::filesystem::remove(folder / ".lock");
    // The link's target does not exist. Opening through the link with permission to create would
    // make it, so its absence below shows that the link was not followed.
    std::filesystem::create_symlink(root / "victim", folder / ".lock");
    DataFolderLock linked(folder);
    EXPECT_EQ(linked.state(), DataFolderLock::State::Failed);
    EXPECT_FALSE(std::filesystem::exists(root / "victim"));
}

}  // namespace
}  // namespace platform
