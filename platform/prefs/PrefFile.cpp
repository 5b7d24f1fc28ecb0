#include "platform/prefs/PrefFile.h"

#include "platform/core/Debug.h"
#include "platform/core/FileMoves.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string Errno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    // Non-blocking so that a FIFO at the path cannot hang the start; a regular file reads as usual.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::Missing;
        }
        error = Errno("cannot open", path);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path.string() + " is not a regular file";
        ::close(fd);
        return ReadStatus::Failed;
    }
    text.clear();
    char buffer[64 * 1024];
    // One byte past the limit is enough for Decode to refuse the file, however large it is.
    while (text.size() <= PrefFile::kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Errno("cannot read", path);
            ::close(fd);
            return ReadStatus::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// Writes all of `content` to `fd` and fsyncs it; closes `fd` in every case.
bool WriteAndSync(int fd, const std::filesystem::path& path, std::string_view content, std::string& error) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Errno("cannot write", path);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = Errno("cannot fsync", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = Errno("cannot close", path);
        return false;
    }
    return true;
}

// `<base>-<8 hex digits>`, a name no earlier write or crash has used with any likelihood.
std::filesystem::path FreshName(const std::filesystem::path& base) {
    thread_local std::mt19937 random(std::random_device{}());
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%08x", static_cast<unsigned>(random()));
    std::filesystem::path p = base;
    p += suffix;
    return p;
}

// Creates a new file under a fresh name next to `base`, writes `content` and fsyncs it: on true the
// bytes are on disk in `created`. The file is created exclusively and never through a symlink, so a
// link planted where a temp file goes cannot redirect the write.
bool CreateDurably(const std::filesystem::path& base, std::string_view content, std::filesystem::path& created,
                   std::string& error) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        created = FreshName(base);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (WriteAndSync(fd, created, content, error)) {
                return true;
            }
            ::unlink(created.c_str());
            return false;
        }
        if (errno != EEXIST) {
            error = Errno("cannot create", created);
            return false;
        }
    }
    error = "cannot create a temp file next to " + base.string() + ": every name tried is taken";
    return false;
}

// Makes the renames in the folder durable. Some file systems cannot fsync a folder (EINVAL); there the
// renames are as durable as that file system makes them.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Errno("cannot open the folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) {
        error = Errno("cannot fsync the folder", folder);
    }
    ::close(fd);
    return ok;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

// Makes the current store the backup without ever leaving `<file>.bak` missing or partial: a hard link
// (or, where the file system has none, a durable copy) under a fresh temp name, renamed over the old
// backup.
bool KeepAsBackup(const std::filesystem::path& file, const std::filesystem::path& backup, std::string& error) {
    const std::filesystem::path base = WithSuffix(backup, ".tmp");
    std::filesystem::path temp;
    bool linked = false;
    for (int attempt = 0; attempt < 16 && !linked; ++attempt) {
        temp = FreshName(base);
        // link() never follows or replaces what is at the new name.
        if (::link(file.c_str(), temp.c_str()) == 0) {
            linked = true;
        } else if (errno == ENOENT) {
            return true;  // no store file yet: nothing to keep
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (!linked) {
        std::string text;
        const ReadStatus read = ReadFile(file, text, error);
        if (read == ReadStatus::Missing) {
            return true;
        }
        if (read == ReadStatus::Failed || !CreateDurably(base, text, temp, error)) {
            return false;
        }
    }
    if (!MoveReplacing(temp, backup)) {
        error = Errno("cannot rename", temp);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Moves a file that cannot be used out of the way of the next save, as `<file>.broken-<UTC time>`
// with a counter when that name is taken. The words for the log line, starting with "; ".
std::string KeepAside(const std::filesystem::path& file, const std::string& what) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[32] = "unknown-time";
    if (::gmtime_r(&now, &utc) != nullptr) {
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    }
    std::filesystem::path base = file;
    base += ".broken-";
    base += stamp;
    for (int n = 1; n <= 1000; ++n) {
        std::filesystem::path to = base;
        if (n > 1) {
            to += '-';
            to += std::to_string(n);
        }
        if (MoveWithoutReplacing(file, to)) {
            std::string ignored;
            SyncFolder(FolderOf(file), ignored);
            return "; " + what + " is kept as " + to.string();
        }
        if (errno != EEXIST) {
            return "; " + what + " could not be moved aside (" + Errno("cannot rename", file) +
                   ") and the next save replaces it";
        }
    }
    return "; " + what + " could not be moved aside (every name is taken) and the next save replaces it";
}

// A temp file of this store: `<file>.tmp` or `<file>.bak.tmp`, alone or followed by a fresh suffix.
bool IsLeftover(const std::string& name, const std::string& storeName) {
    for (const std::string& base : {storeName + ".tmp", storeName + ".bak.tmp"}) {
        if (name == base || (name.size() > base.size() + 1 && name.starts_with(base + "-"))) {
            return true;
        }
    }
    return false;
}

}  // namespace

PrefFile::PrefFile(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path PrefFile::Backup() const { return WithSuffix(file_, ".bak"); }

PrefFile::Loaded PrefFile::Load() const {
    Loaded out;
    std::string text;
    std::string storeProblem;
    const ReadStatus store = ReadFile(file_, text, storeProblem);
    if (store == ReadStatus::Ok) {
        if (std::optional<PrefValues> values = Decode(text, storeProblem)) {
            out.values = std::move(*values);
            out.storeFileGood = true;
            return out;
        }
    }

    const std::filesystem::path backup = Backup();
    std::string backupProblem;
    const ReadStatus bak = ReadFile(backup, text, backupProblem);
    if (store == ReadStatus::Missing && bak == ReadStatus::Missing) {
        return out;  // a fresh install
    }

    const std::string what = store == ReadStatus::Missing
                                 ? "PrefStore: " + file_.string() + " is missing"
                                 : "PrefStore: " + file_.string() + " is damaged (" + storeProblem + ")";
    // Out of the way before anything is saved over it: it may hold the only copy of newer progress.
    const std::string storeKept = store == ReadStatus::Missing ? "" : KeepAside(file_, "the damaged file");
    if (bak == ReadStatus::Missing) {
        Debug::LogWarning(what + " and there is no backup; starting with an empty store" + storeKept);
        return out;
    }
    if (bak == ReadStatus::Ok) {
        if (std::optional<PrefValues> values = Decode(text, backupProblem)) {
            Debug::LogWarning(what + "; restored the previous version from the backup " + backup.string() +
                              storeKept);
            out.values = std::move(*values);
            return out;
        }
    }
    Debug::LogWarning(what + "; falling back to the backup " + backup.string() + storeKept);
    Debug::LogWarning("PrefStore: the backup " + backup.string() + " is damaged too (" + backupProblem +
                      "); starting with an empty store" + KeepAside(backup, "the damaged backup"));
    return out;
}

void PrefFile::RemoveLeftovers() const {
    const std::string storeName = file_.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(FolderOf(file_), ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!IsLeftover(it->path().filename().string(), storeName)) {
            continue;
        }
        std::error_code typeError;
        if (it->symlink_status(typeError).type() != std::filesystem::file_type::directory && !typeError) {
            ::unlink(it->path().c_str());
        }
    }
}

bool PrefFile::Write(const PrefValues& values, bool storeFileGood, std::string& error) const {
    const std::size_t keys = values.ints.size() + values.strings.size();
    if (keys > kMaxKeys) {
        error = std::to_string(keys) + " keys are more than the " + std::to_string(kMaxKeys) +
                " a store file may hold; the file keeps its last version";
        return false;
    }
    const std::string content = Encode(values);
    if (content.size() > kMaxFileBytes) {
        error = "the file would be " + std::to_string(content.size()) + " bytes, over the limit of " +
                std::to_string(kMaxFileBytes) + "; the file keeps its last version";
        return false;
    }
    std::filesystem::path temp;
    if (!CreateDurably(WithSuffix(file_, ".tmp"), content, temp, error)) {
        return false;
    }

    // A damaged store is never made the backup: the backup may hold the only good copy.
    if (storeFileGood && !KeepAsBackup(file_, Backup(), error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!MoveReplacing(temp, file_)) {
        error = Errno("cannot rename", temp);
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(FolderOf(file_), error);
}

}  // namespace platform
