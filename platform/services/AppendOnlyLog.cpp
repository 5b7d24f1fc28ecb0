#include "platform/services/AppendOnlyLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

AppendOnlyLog::~AppendOnlyLog() {
    if (fd_ >= 0) ::close(fd_);
}

bool AppendOnlyLog::Open(const std::string& path, std::string& error) {
    if (fd_ >= 0) return true;
    path_ = path;
    return OpenFile(error);
}

bool AppendOnlyLog::OpenFile(std::string& error) {
    // Non-blocking only while opening: a FIFO at the path must not hang the game until a reader comes.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    fd_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
    retryAt_ = 0;
    return true;
}

// rename(2) moves directory entries and never follows a link at either name: a symlink planted at
// "<path>.1" is replaced, not written through, and the fresh file is opened with the same checks as
// the first one. If the name no longer leads to the file we hold (someone moved or replaced it), we
// leave that entry alone and start a fresh file only where nothing is.
void AppendOnlyLog::RollOver() {
    struct stat held {};
    struct stat named {};
    const bool stillOurs = ::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 &&
                           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    const std::string old = path_ + ".1";
    if (stillOurs && ::rename(path_.c_str(), old.c_str()) != 0) {
        ++rolloverFailures_;
        retryAt_ = size_ + rolloverBytes_;
        return;
    }
    const int previous = fd_;
    fd_ = -1;
    std::string error;
    if (!OpenFile(error)) {
        // Keep appending to the file we hold (now "<path>.1" or moved away): no line is lost.
        fd_ = previous;
        ++rolloverFailures_;
        retryAt_ = size_ + rolloverBytes_;
        return;
    }
    ::close(previous);
    ++rollovers_;
}

bool AppendOnlyLog::WriteWhole(std::string_view text) {
    const uint64_t start = size_;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Undo the part that landed: a cut-off line would break every reader of the file.
            if (done > 0 && ::ftruncate(fd_, static_cast<off_t>(start)) == 0) size_ = start;
            return false;
        }
        done += static_cast<size_t>(n);
        size_ += static_cast<uint64_t>(n);
    }
    return true;
}

bool AppendOnlyLog::Append(std::string_view line) {
    if (fd_ < 0) return false;
    std::string text(line);
    text += '\n';
    return AppendLines(text) == 1;
}

size_t AppendOnlyLog::AppendLines(std::string_view lines) {
    if (fd_ < 0) return 0;
    size_t landed = 0;
    while (!lines.empty()) {
        // The longest run of whole lines that fits below the limit (at least one line).
        size_t take = 0;
        size_t count = 0;
        while (take < lines.size()) {
            const size_t end = lines.find('\n', take);
            const size_t next = end == std::string_view::npos ? lines.size() : end + 1;
            if (count > 0 && rolloverBytes_ > 0 && size_ + next > rolloverBytes_) break;
            take = next;
            ++count;
        }
        if (rolloverBytes_ > 0 && size_ > 0 && size_ + take > rolloverBytes_ && size_ >= retryAt_) RollOver();
        if (!WriteWhole(lines.substr(0, take))) return landed;
        landed += count;
        lines.remove_prefix(take);
    }
    return landed;
}

}  // namespace platform
