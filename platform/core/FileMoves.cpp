#include "platform/core/FileMoves.h"

#include <cerrno>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#if defined(_WIN32)

namespace {
bool Move(const std::filesystem::path& from, const std::filesystem::path& to, DWORD flags) {
    if (MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH)) return true;
    errno = GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS ? EEXIST : EIO;
    return false;
}
}  // namespace

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Move(from, to, MOVEFILE_REPLACE_EXISTING);
}

bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return Move(from, to, 0);
}

#else

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#if defined(__EMSCRIPTEN__)
    // A page's file system has no hard links and no such flag, and belongs to this one thread of
    // this one page: nothing can appear at `to` between the look and the rename.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // No such flag here, or a file system without it: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

#endif

}  // namespace platform
