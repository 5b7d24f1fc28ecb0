// OutputFile: how the application writes every file it makes for the user (reports, plot data,
// pictures, sounds, recordings), the way the preference store writes its own. The folder is opened
// without following a link, a fresh temp file is created in it with O_CREAT|O_EXCL|O_NOFOLLOW, filled
// and synced, then renamed over the name. A symbolic link planted at the name is replaced, never
// written through, and a folder that is itself a symbolic link takes no file: a link planted in an
// output folder redirects nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class OutputFile {
public:
    // Creates the temp file for `file`; ok() tells whether it worked, error() why not.
    explicit OutputFile(std::filesystem::path file);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    // The temp file's descriptor, open for writing (for a child process's output, say); -1 when not ok.
    int fd() const { return fd_; }

    bool Write(std::string_view bytes);
    // Syncs and closes the temp file and renames it over the name. False with error() when a step
    // fails; the temp file is removed then, as it is when the object goes without a commit.
    bool Commit();

    // The whole file in one call; false with `error` set.
    static bool Save(const std::filesystem::path& file, std::string_view bytes, std::string& error);

    // Makes `folder` and any missing parents. False with `error` when it cannot be made or is a
    // symbolic link (the files meant for it would land where the link points).
    static bool MakeFolder(const std::filesystem::path& folder, std::string& error);

private:
    void Fail(const std::string& what);
    void Discard();

    std::filesystem::path file_;
    std::string name_;
    std::string temp_;
    std::string error_;
    int dir_ = -1;
    int fd_ = -1;
};

}  // namespace platform
