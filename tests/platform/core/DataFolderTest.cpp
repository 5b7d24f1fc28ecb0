// The data folder: XDG_DATA_HOME, then HOME, then the current folder; creating it.
#include "platform/core/DataFolder.h"

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets or unsets an environment variable for one test and puts it back afterwards.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/fingertip"},
        {"/data/xdg/", "/home/ann", "/data/xdg/fingertip"},
        {nullptr, "/home/ann", "/home/ann/.local/share/fingertip"},
        {"", "/home/ann", "/home/ann/.local/share/fingertip"},
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/fingertip"},
    };
    for (const Case& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
        EnvVar home("HOME", c.home);
        LogCapture capture;
        EXPECT_EQ(DefaultDataFolder("fingertip").lexically_normal(), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST(DataFolderTest, WithoutHomeTheCurrentFolderIsUsedWithALogLine) {
    for (const char* homeValue : {static_cast<const char*>(nullptr), "", "relative"}) {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", homeValue);
        LogCapture capture;
        EXPECT_EQ(DefaultDataFolder("fingertip"), std::filesystem::current_path() / "fingertip");
        EXPECT_EQ(capture.Count("HOME"), 1);
    }
}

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
    EXPECT_TRUE(EnsureFolder(folder));
}

TEST_F(EnsureFolderTest, AFileInTheWayFailsWithALogLine) {
    const std::filesystem::path blocked = root / "fingertip";
    std::ofstream(blocked) << "not a folder";
    LogCapture capture;
    EXPECT_FALSE(EnsureFolder(blocked));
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
        EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
        // Another folder is another lock.
        ASSERT_TRUE(EnsureFolder(root / "other"));
        EXPECT_EQ(DataFolderLock(root / "other").state(), DataFolderLock::State::Held);
    }
    EXPECT_EQ(DataFolderLock(folder).state(), DataFolderLock::State::Held);
    // A link planted at the lock file's name is not followed.
    std::filesystem::remove(folder / ".lock");
    std::filesystem::create_symlink(root / "victim", folder / ".lock");
    DataFolderLock linked(folder);
    EXPECT_EQ(linked.state(), DataFolderLock::State::Failed);
    EXPECT_FALSE(std::filesystem::exists(root / "victim"));
}

}  // namespace
}  // namespace platform
