// AppendOnlyLog: a log file the process only appends lines to, opened without following a symlink.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The SDK traces and event logs in the data folder. A symlink or anything but a regular file at the
// path is refused, so a planted link cannot make the game append to some other file.
class AppendOnlyLog {
public:
    AppendOnlyLog() = default;
    ~AppendOnlyLog();
    AppendOnlyLog(const AppendOnlyLog&) = delete;
    AppendOnlyLog& operator=(const AppendOnlyLog&) = delete;

    // Opens `path` for appending, creating it when missing. False with `error` saying why.
    bool Open(const std::string& path, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    // Appends `line` and a newline in one write; false when the disk refuses it.
    bool Append(std::string_view line);

private:
    int fd_ = -1;
};

}  // namespace platform
