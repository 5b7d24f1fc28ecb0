/*
 * Picks the application's data folder from the environment, falling back to the current directory,
 * and creates folders on request. Both functions report trouble through error codes and a logged
 * warning instead of filesystem exceptions.
 */
#include "platform/core/DataFolder.h"

#include "platform/core/Debug.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {
namespace {

// An unset, empty or relative variable does not name a folder.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return nullptr;
    }
    return value;
}

}  // namespace

std::filesystem::path DefaultDataFolder(std::string_view appName) {
    const std::filesystem::path app{std::string(appName)};
    if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / app;
    }
    if (const char* home = AbsoluteEnv("HOME")) {
        // With HOME=/home/u and the name app this gives /home/u/.local/share/app.
        return std::filesystem::path(home) / ".local" / "share" / app;
    }

    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) {
        here = ".";
    }
    Debug::LogWarning("DataFolder: HOME is not set to an absolute path; keeping data in " + (here / app).string());
    return here / app;
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The result of create_directories is ignored because it is false for a folder that already
    // exists; the directory test decides.
    if (!ec && std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    // An empty ec here means the path exists but is no directory.
    Debug::LogWarning("DataFolder: cannot create the folder " + folder.string() +
                      (ec ? ": " + ec.message() : ": a file of that name is in the way"));
    return false;
}

}  // namespace platform
