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
