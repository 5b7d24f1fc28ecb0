// Where the resources are: the folder FT_RESOURCES names, else the one installed beside the program
// (<prefix>/bin/<program> or <prefix>/games/<program>, and <prefix>/share/<app>/resources), else the
// source tree's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/ResourceRoot.h"

namespace fs = std::filesystem;
using platform::FindResourceRoot;

namespace {

// Takes FindResourceRoot through a table of cases over one folder tree on disk, checking the
// folder it picks, the rule it names and whether it logs a warning. The prefix has resources
// installed, bare has only an empty bin, and mine serves as the override. The prefix's own bin and
// games folders are not created, so the installed cases rest on the program's path alone.
TEST(ResourceRootTest, TheOverrideThenTheInstalledFolderThenTheSourceTree) {
    const fs::path root = fs::temp_directory_path() /
                          ("ft-resroot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed can be the same from run to run, so the name may already be taken by an earlier
    // run's folders.
    fs::remove_all(root);
    const fs::path installed = root / "prefix/share/fingertip/resources";
    const fs::path named = root / "mine";
    fs::create_directories(installed);
    fs::create_directories(named);
    fs::create_directories(root / "bare/bin");
    const fs::path program = root / "prefix/bin";
    const fs::path bareProgram = root / "bare/bin";
    const fs::path tree = "/src/resources";
    // The cases keep bare pointers into these strings, which therefore have to outlive the table.
    const std::string namedText = named.string(), missingText = (root / "missing").string();

    struct Case {
        const char* name;
        // Null stands for a variable that is not set; the empty string is expected to act the
        // same.
        const char* env;
        fs::path executableFolder;
        fs::path folder;
        const char* rule;
        bool warned;
    };
    // With a trailing separator, parent_path of prefix/games/ is prefix/games and not prefix,
    // hence a case of its own.
    const Case cases[] = {
        {"installed", nullptr, program, installed, "installed", false},
        {"installed as a game, the folder with a trailing separator", nullptr, root / "prefix/games/", installed,
         "installed", false},
        {"the override wins", namedText.c_str(), program, named, "FT_RESOURCES", false},
        {"an empty override is unset", "", program, installed, "installed", false},
        {"a missing override is passed over", missingText.c_str(), program, installed, "installed", true},
        {"nothing installed", nullptr, bareProgram, tree, "source tree", false},
        {"the program unknown", nullptr, fs::path(), tree, "source tree", false},
        {"another app's name", nullptr, program, tree, "source tree", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        // The app is picked by the case's name: reword that name in the table and the case looks
        // for fingertip, which is installed.
        const std::string app = std::string(c.name) == "another app's name" ? "other" : "fingertip";
        platform::ResourceRootChoice choice = FindResourceRoot(c.env, c.executableFolder, app, tree);
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(choice.rule, c.rule);
        EXPECT_EQ(log.Contains("is not a folder"), c.warned);
    }
    fs::remove_all(root);
}

}  // namespace
