// ResourceRoot: where the game's resources folder is, installed or in the source tree.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct ResourceRootChoice {
    std::filesystem::path folder;
    // Which rule found it: "FT_RESOURCES", "installed" or "source tree".
    std::string rule;
};

// The first of: the folder named by envValue ($FT_RESOURCES; null when unset); <executable's
// folder>/../share/<app>/resources (an installed program, whether in bin/ or games/); sourceTree. A set
// FT_RESOURCES that is not a folder is logged and passed over. executableFolder is empty when unknown;
// a trailing separator is allowed. The running program's own choice is platform::FindOwnResourceRoot
// (platform/sdl/SdlPaths.h), which reads the folder from SDL.
ResourceRootChoice FindResourceRoot(const char* envValue, const std::filesystem::path& executableFolder,
                                    const std::string& appName, const std::filesystem::path& sourceTree);

}  // namespace platform
