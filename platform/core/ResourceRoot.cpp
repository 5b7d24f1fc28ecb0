/*
 * Picks the resources folder by trying an environment override, then a path derived from the
 * executable, then the source tree. The two-argument overload gathers the process's inputs and
 * passes them to the other, which can therefore be run with made-up values.
 */
#include "platform/core/ResourceRoot.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Debug.h"

namespace platform {

namespace {

// The error code overload makes an unreadable or missing path count as no folder instead of
// throwing.
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

ResourceRootChoice FindResourceRoot(const char* envValue, const std::filesystem::path& executable,
                                    const std::string& appName, const std::filesystem::path& sourceTree) {
    if (envValue != nullptr && envValue[0] != '\0') {
        std::filesystem::path named(envValue);
        if (IsFolder(named)) return {named, "FT_RESOURCES"};
        Debug::LogWarning("FT_RESOURCES=" + named.string() + " is not a folder; looking for the resources elsewhere");
    }
    if (!executable.empty()) {
        // bin/<program> beside share/<app>/resources, whatever the prefix the package was installed to.
        std::filesystem::path installed = executable.parent_path().parent_path() / "share" / appName / "resources";
        if (IsFolder(installed)) return {installed.lexically_normal(), "installed"};
    }
    // The last resort is returned without checking that it exists, so callers get a path even when
    // no rule matched.
    return {sourceTree, "source tree"};
}

ResourceRootChoice FindResourceRoot(const std::string& appName, const std::filesystem::path& sourceTree) {
    std::error_code ec;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path makes the other overload skip the installed rule.
    if (ec) executable.clear();
    return FindResourceRoot(std::getenv("FT_RESOURCES"), executable, appName, sourceTree);
}

}  // namespace platform
