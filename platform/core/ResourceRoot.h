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

// The first of: the folder named by $FT_RESOURCES; <executable's folder>/../share/<app>/resources (an
// installed program); sourceTree. A set FT_RESOURCES that is not a folder is logged and passed over.
// The executable is read from /proc/self/exe.
ResourceRootChoice FindResourceRoot(const std::string& appName, const std::filesystem::path& sourceTree);

// The same rule with its inputs given: envValue null when the variable is unset; executable empty when
// unknown.
ResourceRootChoice FindResourceRoot(const char* envValue, const std::filesystem::path& executable,
                                    const std::string& appName, const std::filesystem::path& sourceTree);

}  // namespace platform
