// Where the application keeps its files, after the XDG base directory and user directory rules:
// progress in the data folder, logs in the state folder, screenshots in the pictures folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// $XDG_DATA_HOME/<app> when that variable holds an absolute path (a relative one is ignored, as the XDG
// rules ask), else $HOME/.local/share/<app>; with no absolute HOME, <current directory>/<app> and a log
// line. Creates nothing.
std::filesystem::path DefaultDataFolder(std::string_view appName);

// $XDG_STATE_HOME/<app> when absolute, else $HOME/.local/state/<app>; without an absolute HOME, the
// same fallback and log line as the data folder. Creates nothing.
std::filesystem::path DefaultStateFolder(std::string_view appName);

// The user's pictures folder joined with `subfolder`: XDG_PICTURES_DIR as user-dirs.dirs sets it
// ($XDG_CONFIG_HOME, else ~/.config), else as the environment sets it, else $HOME/Pictures. A value of
// the file is "$HOME/..." or an absolute path; any other is passed over with a log line.
std::filesystem::path DefaultPicturesFolder(std::string_view subfolder);

// The three folders a run keeps its files in.
struct AppFolders {
    std::filesystem::path data;      // preferences and progress
    std::filesystem::path state;     // logs and traces
    std::filesystem::path pictures;  // screenshots

    // Everything below one folder, as --data-dir asks: data and logs in it, screenshots in its
    // "Screenshots" folder.
    static AppFolders OneFolder(const std::filesystem::path& folder);
};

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
