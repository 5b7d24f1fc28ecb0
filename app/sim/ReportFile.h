// ReportFile: how every file of a simulation report is written, streamed or at once, through the
// application's output files (a fresh temp file moved over NAME when whole, never through a link), so
// a report folder never holds half a file under its real name.
#pragma once

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/core/OutputFile.h"

namespace app {

class ReportFile {
public:
    explicit ReportFile(std::filesystem::path file);
    // An uncommitted file leaves nothing behind.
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
    // Hands what the stream gathers to the output file in large pieces.
    class Sink : public std::streambuf {
    public:
        explicit Sink(platform::OutputFile& file);

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        bool Drain();
        platform::OutputFile& file_;
        char buffer_[1 << 16];
    };

    platform::OutputFile file_;
    Sink sink_;
    std::ostream out_;
};

}  // namespace app
