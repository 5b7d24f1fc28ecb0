/*
 * Gets folders from SDL or the XDG helpers and hands them on as paths. When SDL gives no answer,
 * the failure is logged and the caller still gets a usable value: an empty path or the default
 * data folder. FindOwnResourceRoot adds the executable's folder to the resource search.
 */
#include "platform/sdl/SdlPaths.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Debug.h"

namespace platform {

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        Debug::LogWarning(std::string("the program's folder is unknown (") + SDL_GetError() + ")");
        return {};
    }
    std::filesystem::path folder(base);
    // SDL allocated this string for the caller; the path above holds its own copy by now.
    SDL_free(base);
    return folder;
}

AppFolders UserFolders(const std::string& org, const std::string& appName, const std::string& title) {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
    (void)org;
    return AppFolders{DefaultDataFolder(appName), DefaultStateFolder(appName), DefaultPicturesFolder(title)};
#else
    // SDL makes the folder; a null answer leaves the XDG-shaped default below HOME or the current folder.
    std::filesystem::path data;
    if (char* pref = SDL_GetPrefPath(org.c_str(), appName.c_str())) {
        data = pref;
        SDL_free(pref);
    } else {
        Debug::LogWarning(std::string("no per-user folder from SDL (") + SDL_GetError() + ")");
        data = DefaultDataFolder(appName);
    }
    (void)title;
    // Data and state share one folder here, so a data folder "u/app" puts pictures in
    // "u/app/Screenshots".
    return AppFolders{data, data, data / "Screenshots"};
#endif
}

ResourceRootChoice FindOwnResourceRoot(const std::string& appName, const std::filesystem::path& sourceTree) {
    return FindResourceRoot(std::getenv("FT_RESOURCES"), ExecutableFolder(), appName, sourceTree);
}

}  // namespace platform
