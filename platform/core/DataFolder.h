// Where the application keeps its files: the user's data folder, after the XDG base directory rules.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/<app> when that variable holds an absolute path (a relative one is ignored, as the XDG
// rules ask), else $HOME/.local/share/<app>; with no absolute HOME, <current directory>/<app> and a log
// line. Creates nothing.
std::filesystem::path DefaultDataFolder(std::string_view appName);

// Creates the folder and any missing parents; false, with a log line, when it cannot be made.
bool EnsureFolder(const std::filesystem::path& folder);

// One process at a time on a data folder: each save replaces whole files, so two processes on one
// folder would each overwrite what the other saved. An advisory lock (flock) on "<folder>/.lock",
// held while the object lives; the kernel drops it with the process, so a killed run leaves no stale
// lock behind, and the lock file itself stays.
class DataFolderLock {
public:
    enum class State { Held, Busy, Failed };

    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Busy: another process holds the folder. Failed: no lock could be taken (error() says why).
    State state() const { return state_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace platform
