/*
 * Tests the paths given on the command line against the real file system and turns the first
 * unusable one into a message. CheckPathOptions pairs each path option with a check; an empty
 * string from a check means the path is usable, other text is the reason. For written files the
 * checks chain: OutputFileProblem hands the file's folder to OutputFolderProblem, which refuses a
 * link and passes the rest to FolderProblem. Passing can leave a trace on disk, since
 * FolderProblem makes missing folders.
 */
#include "app/cli/PathOptions.h"

#include <unistd.h>

#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

bool Accessible(const fs::path& folder, int mode) { return ::access(folder.c_str(), mode) == 0; }

}  // namespace

std::string FolderProblem(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "it is a file, not a folder";
    if (!fs::exists(status)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot make the folder: " + ec.message();
    }
    // A new file needs both rights: write to change the folder's entries, search to reach names in
    // it.
    if (!Accessible(folder, W_OK | X_OK)) return "the folder does not take new files";
    return {};
}

std::string OutputFolderProblem(const fs::path& folder) {
    // With a trailing slash the link itself would not be examined but its target, so "shots/" is
    // cut to "shots" first. The root is its own parent, which ends the loop.
    fs::path named = folder;
    while (!named.has_filename() && named.has_parent_path() && named.parent_path() != named) named = named.parent_path();
    std::error_code ec;
    // Only the last component is tested: a link further up the path is followed.
    if (fs::is_symlink(fs::symlink_status(named, ec))) return "it is a symbolic link; nothing is written into a linked folder";
    return FolderProblem(folder);
}

std::string OutputFileProblem(const fs::path& file) {
    if (file.empty()) return "no file name";
    std::error_code ec;
    // Asked before the name test, so an existing "shots/" is called a folder, and only a missing
    // one has "no file name".
    if (fs::is_directory(file, ec)) return "it is a folder, not a file";
    if (!file.has_filename()) return "no file name";
    if (fs::exists(file, ec) && !Accessible(file, W_OK)) return "the file cannot be overwritten";
    // A bare "run.png" has no parent path and lands in the current folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::string why = OutputFolderProblem(folder);
    return why.empty() ? why : "its folder " + folder.string() + ": " + why;
}

std::string InputFolderProblem(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) return "no such folder";
    if (!fs::is_directory(folder, ec)) return "it is a file, not a folder";
    if (!Accessible(folder, R_OK | X_OK)) return "the folder cannot be read";
    return {};
}

bool CheckPathOptions(const AppOptions& o, std::ostream& err) {
    using Check = std::string (*)(const fs::path&);
    // The order here decides which problem is reported when several paths are bad.
    const std::vector<std::pair<const char*, std::pair<const std::string*, Check>>> paths = {
        {"--resources", {&o.resources, &InputFolderProblem}},
        {"--check-story", {&o.checkStoryDir, &InputFolderProblem}}, {"--data-dir", {&o.dataDir, &FolderProblem}},
        {"--tour", {&o.tour, &OutputFolderProblem}},                {"--write-assets", {&o.writeAssets, &OutputFolderProblem}},
        {"--out", {&o.out, &OutputFolderProblem}},                        {"--screenshot", {&o.screenshot, &OutputFileProblem}},
        {"--record", {&o.record, &OutputFileProblem}},
    };
    for (const auto& [flag, value] : paths) {
        const std::string& path = *value.first;
        if (path.empty()) continue;
        const std::string why = value.second(path);
        if (why.empty()) continue;
        err << "fingertip: " << flag << " " << path << ": " << why << "\n";
        return false;
    }
    return true;
}

}  // namespace app
