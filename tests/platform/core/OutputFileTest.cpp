// Output files: written through a fresh temp file and a rename, never through a planted link.
#include "platform/core/OutputFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Runs OutputFile against real files in a scratch directory and judges it by what is on disk
// afterwards. SetUp lays out an empty out folder to write into, plus a victim file and an
// elsewhere folder for links to point at. Read and Entries then supply the evidence: the content
// behind a name, and the number of names in a folder, which gives away a leftover temp file or a
// write that went through a link.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("ft-output-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, and a leftover entry would upset the counts.
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        fs::create_directories(dir / "elsewhere");
        std::ofstream(dir / "victim") << "precious";
    }
    void TearDown() override { fs::remove_all(dir); }

    size_t Entries(const fs::path& folder) {
        // Not recursive, and a link counts as one entry whatever it points at.
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(OutputFileTest, WritesNewAndReplacesOldFilesLeavingNoTempFile) {
    std::string error;
    ASSERT_TRUE(OutputFile::Save(dir / "out" / "a.txt", "first", error)) << error;
    ASSERT_TRUE(OutputFile::Save(dir / "out" / "a.txt", "second", error)) << error;
    EXPECT_EQ(Read(dir / "out" / "a.txt"), "second");
    // The one entry is a.txt itself; a temp file left by either save would make it 2.
    EXPECT_EQ(Entries(dir / "out"), 1u);
}

TEST_F(OutputFileTest, ALinkAtTheNameIsReplacedNotWrittenThrough) {
    fs::create_symlink(dir / "victim", dir / "out" / "summary.md");
    std::string error;
    ASSERT_TRUE(OutputFile::Save(dir / "out" / "summary.md", "report", error)) << error;
    EXPECT_EQ(Read(dir / "victim"), "precious");
    // Read follows links, so the report's text alone would also match after a write through the
    // link.
    EXPECT_FALSE(fs::is_symlink(dir / "out" / "summary.md"));
    EXPECT_EQ(Read(dir / "out" / "summary.md"), "report");
}

TEST_F(OutputFileTest, ALinkedFolderTakesNoFile) {
    fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "plots");
    std::string error;
    EXPECT_FALSE(OutputFile::Save(dir / "out" / "plots" / "levels.dat", "data", error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_FALSE(OutputFile::MakeFolder(dir / "out" / "plots", error));
    // With the trailing separator the path resolves to the folder behind the link, so the link has
    // to be noticed in this spelling too.
    EXPECT_FALSE(OutputFile::MakeFolder(dir / "out" / "plots/", error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_EQ(Entries(dir / "elsewhere"), 0u);
    // A real folder is made with its parents.
    EXPECT_TRUE(OutputFile::MakeFolder(dir / "out" / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(dir / "out" / "a" / "b"));
}

TEST_F(OutputFileTest, AnUncommittedFileLeavesNothingAndAFailedOneSaysWhy) {
    {
        OutputFile out(dir / "out" / "log.txt");
        ASSERT_TRUE(out.ok()) << out.error();
        EXPECT_TRUE(out.Write("half"));
    }
    // The destructor has run without a commit, so neither log.txt nor its temp file may remain.
    EXPECT_EQ(Entries(dir / "out"), 0u);
    std::string error;
    EXPECT_FALSE(OutputFile::Save(dir / "missing" / "a.txt", "x", error));
    EXPECT_NE(error.find((dir / "missing").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
