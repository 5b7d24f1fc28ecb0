/*
 * Tries the candidate folders in order and returns the first that exists, with the rule that chose
 * it. The source tree comes last and is returned unchecked, so the result may not exist.
 */
#include "platform/core/ResourceRoot.h"

#include <system_error>

#include "platform/core/Debug.h"

namespace platform {

namespace {

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no folder instead of
    // throwing.
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

ResourceRootChoice FindResourceRoot(const char* envValue, const std::filesystem::path& executableFolder,
                                    const std::string& appName, const std::filesystem::path& sourceTree) {
    if (envValue != nullptr && envValue[0] != '\0') {
        std::filesystem::path named(envValue);
        if (IsFolder(named)) return {named, "FT_RESOURCES"};
        Debug::LogWarning("FT_RESOURCES=" + named.string() + " is not a folder; looking for the resources elsewhere");
    }
    if (!executableFolder.empty()) {
        // bin/<program> (or games/<program>) beside share/<app>/resources, whatever the prefix the package
        // was installed to.
        std::filesystem::path folder = executableFolder;
        // "/opt/bin/" becomes "/opt/bin", whose parent is "/opt"; otherwise parent_path would
        // strip only the slash.
        if (!folder.has_filename()) folder = folder.parent_path();
        std::filesystem::path installed = folder.parent_path() / "share" / appName / "resources";
        if (IsFolder(installed)) return {installed.lexically_normal(), "installed"};
    }
    return {sourceTree, "source tree"};
}

}  // namespace platform
