/*
 * Chooses the folders for data, state and pictures from the environment and the user's
 * configuration, creates folders on request, and guards a data folder with a file lock. Data and
 * state go through one chain of fallbacks, while pictures consult user-dirs.dirs first and join
 * that chain only as a last resort. Choosing a folder touches nothing on disk but that
 * configuration file. The lock opens its file inside the folder without creating the folder, so
 * EnsureFolder has to succeed before a DataFolderLock is made on a new one.
 */
#include "platform/core/DataFolder.h"

#include "platform/core/Debug.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace platform {
namespace {

// An unset, empty or relative variable does not name a folder.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails the same test, as its first character is the terminator.
    if (value == nullptr || value[0] != '/') {
        return nullptr;
    }
    return value;
}

}  // namespace

namespace {

// <base>/<app> with base the absolute variable, else $HOME/<homeRelative>, else the current folder.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative, std::string_view appName) {
    const std::filesystem::path app{std::string(appName)};
    if (const char* xdg = AbsoluteEnv(variable)) {
        return std::filesystem::path(xdg) / app;
    }
    if (const char* home = AbsoluteEnv("HOME")) {
        return std::filesystem::path(home) / homeRelative / app;
    }

    // The error_code overload keeps a deleted or unreadable working directory from throwing; "."
    // then leaves the result relative.
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) {
        here = ".";
    }
    Debug::LogWarning("DataFolder: HOME is not set to an absolute path; keeping data in " + (here / app).string());
    return here / app;
}

// The value user-dirs.dirs gives XDG_PICTURES_DIR: a line XDG_PICTURES_DIR="$HOME/Pictures" or
// XDG_PICTURES_DIR="/abs/path" (the file is written by xdg-user-dirs-update in that shape). None when
// the file or the line is missing or the value is of another shape.
std::optional<std::filesystem::path> PicturesFromUserDirs(const std::filesystem::path& file, const char* home) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    const std::string key = "XDG_PICTURES_DIR=";
    std::optional<std::filesystem::path> found;
    // The loop does not stop at a match, so the last usable line wins, and an unusable one after
    // it leaves the earlier result in place.
    for (std::string line; std::getline(in, line);) {
        // The key must start the line, which also passes over lines commented out with #.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        // The length test comes first: a single quote character would otherwise count as both the
        // opening and the closing one.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
            Debug::LogWarning("DataFolder: " + file.string() + ": XDG_PICTURES_DIR is not a quoted path; passed over");
            continue;
        }
        value = value.substr(1, value.size() - 2);
        // Shell quoting inside the double quotes: a backslash keeps the next character.
        std::string unquoted;
        for (size_t i = 0; i < value.size(); ++i) {
            // A backslash at the very end has nothing to keep and is copied as it is.
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            unquoted += value[i];
        }
        // $HOME must end there or be followed by a slash, so a name such as $HOMEWORK/x is not
        // taken for the home folder.
        if (unquoted.rfind("$HOME", 0) == 0 && (unquoted.size() == 5 || unquoted[5] == '/')) {
            if (home == nullptr) continue;
            // Skips the slash too, since joining a path that starts with one would replace home:
            // "$HOME/Pictures" leaves "Pictures". A bare "$HOME" has 5 characters, and the min
            // keeps substr within them.
            found = std::filesystem::path(home) / std::filesystem::path(unquoted.substr(std::min<size_t>(6, unquoted.size())));
        } else if (!unquoted.empty() && unquoted.front() == '/') {
            found = std::filesystem::path(unquoted);
        } else {
            Debug::LogWarning("DataFolder: " + file.string() + ": XDG_PICTURES_DIR \"" + unquoted +
                              "\" is neither $HOME/... nor absolute; passed over");
        }
    }
    return found;
}

}  // namespace

std::filesystem::path DefaultDataFolder(std::string_view appName) {
    return XdgFolder("XDG_DATA_HOME", ".local/share", appName);
}

std::filesystem::path DefaultStateFolder(std::string_view appName) {
    return XdgFolder("XDG_STATE_HOME", ".local/state", appName);
}

std::filesystem::path DefaultPicturesFolder(std::string_view subfolder) {
    const std::filesystem::path sub{std::string(subfolder)};
    const char* home = AbsoluteEnv("HOME");
    std::filesystem::path config;
    if (const char* xdg = AbsoluteEnv("XDG_CONFIG_HOME")) {
        config = xdg;
    } else if (home != nullptr) {
        config = std::filesystem::path(home) / ".config";
    }
    if (!config.empty()) {
        // The file outranks the environment variable of the same name, which is read only when the
        // file gives no usable path.
        if (std::optional<std::filesystem::path> pictures = PicturesFromUserDirs(config / "user-dirs.dirs", home)) {
            return (*pictures / sub).lexically_normal();
        }
    }
    if (const char* pictures = AbsoluteEnv("XDG_PICTURES_DIR")) {
        return std::filesystem::path(pictures) / sub;
    }
    if (home != nullptr) {
        return std::filesystem::path(home) / "Pictures" / sub;
    }
    // The same fallback and log line as the data folder.
    return XdgFolder("XDG_PICTURES_DIR", "Pictures", subfolder);
}

AppFolders AppFolders::OneFolder(const std::filesystem::path& folder) {
    return AppFolders{folder, folder, folder / "Screenshots"};
}

bool EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so its result is ignored
    // and is_directory decides.
    if (!ec && std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    Debug::LogWarning("DataFolder: cannot create the folder " + folder.string() +
                      (ec ? ": " + ec.message() : ": a file of that name is in the way"));
    return false;
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ".lock";
    // Never through a link: the lock file is opened, not written, but it is created when missing.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // state_ still has its initial value Failed here, so only the text needs setting.
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    // LOCK_NB makes a held lock fail at once instead of waiting, and a call interrupted by a
    // signal is tried again. flock belongs to the open file, so a second lock object in this same
    // process gets Busy as well.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        state_ = errno == EWOULDBLOCK ? State::Busy : State::Failed;
        // The text is built before close, which may change errno.
        error_ = state_ == State::Busy ? "another process holds " + file.string()
                                       : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(fd_);
        // Keeps the destructor from closing the number again after the system may have given it to
        // another file.
        fd_ = -1;
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor gives up the lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
