// AppendOnlyLog: a log file the process only appends lines to, opened without following a symlink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The SDK traces and event logs in the data folder. A symlink or anything but a regular file at the
// path is refused, so a planted link cannot make the game append to some other file.
//
// The file rolls over so that a run of any length uses bounded disk: before a line would take the
// file past the rollover size, the file is renamed to "<path>.1" (replacing the previous one) and a
// fresh file is started. Lines never straddle the two files; a line longer than the whole limit goes
// alone into a fresh file.
//
// A write the disk cuts short (a full disk, a file size limit) is undone: the file is truncated back
// to where the line began, so every line in the file is whole and parses; the append reports false.
class AppendOnlyLog {
public:
    static constexpr uint64_t kDefaultRolloverBytes = uint64_t{4} << 20;

    AppendOnlyLog() = default;
    ~AppendOnlyLog();
    AppendOnlyLog(const AppendOnlyLog&) = delete;
    AppendOnlyLog& operator=(const AppendOnlyLog&) = delete;

    // Opens `path` for appending, creating it when missing. False with `error` saying why.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    // Appends `line` and a newline in one write; false when the disk refuses it.
    bool Append(std::string_view line);
    // Appends whole lines, each ending in a newline, in as few writes as the rollover allows (a
    // batch never straddles the two files unless one line alone is longer than the limit). The
    // number of leading lines that landed.
    size_t AppendLines(std::string_view lines);

    // 0 never rolls over. Takes effect from the next line.
    void SetRolloverBytes(uint64_t bytes) { rolloverBytes_ = bytes; }
    uint64_t RolloverBytes() const { return rolloverBytes_; }
    // Bytes in the current file, as this process has seen them.
    uint64_t Size() const { return size_; }
    // Rollovers done, and rollovers refused (the file was then kept and grows past the limit until a
    // later try succeeds).
    int Rollovers() const { return rollovers_; }
    int RolloverFailures() const { return rolloverFailures_; }
    const std::string& Path() const { return path_; }

private:
    bool OpenFile(std::string& error);
    void RollOver();
    // Writes text at the end in one go; on a short write, truncates the file back and returns false.
    bool WriteWhole(std::string_view text);

    int fd_ = -1;
    std::string path_;
    uint64_t size_ = 0;
    uint64_t rolloverBytes_ = kDefaultRolloverBytes;
    // After a refused rollover, the size at which the next try comes.
    uint64_t retryAt_ = 0;
    int rollovers_ = 0;
    int rolloverFailures_ = 0;
};

}  // namespace platform
