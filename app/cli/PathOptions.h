// PathOptions: the folders and files named on the command line, checked before anything runs, so a
// path that cannot be used is one clear line instead of a failure deep in a run.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "app/cli/AppOptions.h"

namespace app {

// Empty when the folder exists, or could be made, and takes new files; otherwise why not, in words.
std::string FolderProblem(const std::filesystem::path& folder);
// Empty when a file can be written at path (its folder made if missing); otherwise why not.
// FolderProblem for a folder the program writes into, which must not be a symbolic link: the files
// would land where the link points.
std::string OutputFolderProblem(const std::filesystem::path& folder);
std::string OutputFileProblem(const std::filesystem::path& file);
// Empty when the folder exists and can be read; otherwise why not.
std::string InputFolderProblem(const std::filesystem::path& folder);

// Checks every path option that is set; the first that cannot be used is written to err as
// "fingertip: --tour /proc/nope: <why>" and false returned (the caller exits with code 2).
bool CheckPathOptions(const AppOptions& options, std::ostream& err);

}  // namespace app
