// ReportFile: how every file of a simulation report is written: into NAME.part, streamed or at once,
// then moved over NAME when whole, so a report folder never holds half a file under its real name.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace app {

class ReportFile {
public:
    explicit ReportFile(std::filesystem::path file);
    // An uncommitted file leaves nothing behind (its part is removed).
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    std::ostream& out() { return out_; }
    bool good() const { return static_cast<bool>(out_); }
    // Ends the file and gives it its name; false (after a line on stderr) when it could not be
    // written whole.
    bool Commit();

    // A whole file at once.
    static bool Write(const std::filesystem::path& file, const std::string& text);

private:
    std::filesystem::path file_, part_;
    std::ofstream out_;
    bool committed_ = false;
};

}  // namespace app
