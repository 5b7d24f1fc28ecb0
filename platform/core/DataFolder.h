// Where the application keeps its files: the user's data folder, after the XDG base directory rules.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/<app> when that variable holds an absolute path (a relative one is ignored, as the XDG
// rules ask), else $HOME/.local/share/<app>; with no absolute HOME, <current directory>/<app> and a log
// line. Creates nothing.
std::filesystem::path DefaultDataFolder(std::string_view appName);

// Creates the folder and any missing parents; false, with a log line, when it cannot be made.
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace platform
