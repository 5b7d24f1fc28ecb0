/*
 * Writes a file by filling a temp file beside the target and renaming it into place, so the target
 * name shows either its old content or the complete new one. The constructor opens the folder and
 * creates the temp file, Write appends to it, and Commit syncs, closes and renames, in that order.
 * The folder descriptor stays open throughout, so each later step works in that same folder. After
 * a failure in Write or Commit, fd_ is -1 and further calls return false.
 */
#include "platform/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace platform {
namespace {

// Reads errno, so call it before any other system call can change it.
std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

std::string LinkedFolder(const std::string& folder) {
    return folder + " is a symbolic link; nothing is written into a linked folder";
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path file) : file_(std::move(file)) {
    name_ = file_.filename().string();
    if (name_.empty() || name_ == "." || name_ == "..") {
        error_ = "no file name in " + file_.string();
        return;
    }
    const std::string folder = file_.has_parent_path() ? file_.parent_path().string() : std::string(".");
    // O_NOFOLLOW on the folder's own name: a link there fails (ELOOP, or ENOTDIR as the link is no
    // folder) instead of being entered.
    dir_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir_ < 0) {
        struct stat st {};
        // errno is tested first because lstat may overwrite it.
        const bool link = (errno == ELOOP || errno == ENOTDIR) && ::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        error_ = link ? LinkedFolder(folder) : Errno("cannot open the folder", folder);
        return;
    }
    std::random_device device;
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".tmp-%08x", static_cast<unsigned>(device()));
        temp_ = name_ + suffix;
        fd_ = ::openat(dir_, temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another random suffix; other errors end the loop.
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        error_ = Errno("cannot create a temp file for", file_.string());
        // Discard unlinks whatever temp_ names, so a file this object did not create must not stay
        // there.
        temp_.clear();
    }
}

OutputFile::~OutputFile() {
    Discard();
    if (dir_ >= 0) ::close(dir_);
}

// Harmless to repeat: both members are reset, so a second call does nothing.
void OutputFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty() && dir_ >= 0) ::unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
}

void OutputFile::Fail(const std::string& what) {
    // The message is built before Discard, whose close and unlinkat could change errno.
    error_ = Errno(what, file_.string());
    Discard();
}

bool OutputFile::Write(std::string_view bytes) {
    while (ok() && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("cannot write");
            return false;
        }
        // write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ok();
}

bool OutputFile::Commit() {
    if (!ok()) return false;
    // Synced before the rename, so the name is not given to data that may not have reached the
    // disk.
    if (::fsync(fd_) != 0) {
        Fail("cannot sync");
        return false;
    }
    const int fd = fd_;
    // Cleared before the close, so Discard cannot close the same descriptor number twice.
    fd_ = -1;
    if (::close(fd) != 0) {
        Fail("cannot close");
        return false;
    }
    // rename(2) replaces a link at the name itself; it never writes through it.
    if (::renameat(dir_, temp_.c_str(), dir_, name_.c_str()) != 0) {
        Fail("cannot rename over");
        return false;
    }
    // The temp name no longer exists; clearing it leaves the destructor nothing to unlink.
    temp_.clear();
    return true;
}

bool OutputFile::Save(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    OutputFile out(file);
    if (out.Write(bytes) && out.Commit()) return true;
    error = out.error();
    return false;
}

bool OutputFile::MakeFolder(const std::filesystem::path& given, std::string& error) {
    // "out/" names the folder "out": without the slash, a link there is seen as the link it is.
    std::filesystem::path folder = given;
    while (!folder.has_filename() && folder.has_parent_path() && folder.parent_path() != folder) folder = folder.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, ec);
    if (std::filesystem::is_symlink(status)) {
        error = LinkedFolder(folder.string());
        return false;
    }
    if (ec || !std::filesystem::is_directory(status)) {
        error = "cannot make the folder " + folder.string() + (ec ? ": " + ec.message() : ": a file is in the way");
        return false;
    }
    return true;
}

}  // namespace platform
