// SdlPaths: the running program's folders as the operating system names them. On Linux and the other
// freedesktop systems the XDG rules of platform/core/DataFolder; elsewhere SDL's per-user folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/ResourceRoot.h"

namespace platform {

// The folder the running executable is in (SDL_GetBasePath); empty, with a log line, when SDL cannot
// tell.
std::filesystem::path ExecutableFolder();

// The user's folders for the application: XDG data, state and pictures (<pictures>/<title>) on
// freedesktop systems; elsewhere SDL_GetPrefPath(org, appName) for data and logs, and its
// "Screenshots" folder for pictures.
AppFolders UserFolders(const std::string& org, const std::string& appName, const std::string& title);

// FindResourceRoot for the running program: $FT_RESOURCES, then beside the executable, then sourceTree.
ResourceRootChoice FindOwnResourceRoot(const std::string& appName, const std::filesystem::path& sourceTree);

}  // namespace platform
