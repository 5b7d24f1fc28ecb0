#include "platform/core/DataFolder.h"

#include "platform/core/Debug.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    if (fd_ < 0) {
        error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        state_ = errno == EWOULDBLOCK ? State::Busy : State::Failed;
        error_ = state_ == State::Busy ? "another process holds " + file.string()
                                       : "cannot lock " + file.string() + ": " + std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        return;
    }
    state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
