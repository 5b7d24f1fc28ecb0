#include "app/sim/ReportFile.h"

#include <cstdio>
#include <system_error>

namespace app {

ReportFile::ReportFile(std::filesystem::path file)
    : file_(std::move(file)), part_(file_.string() + ".part"), out_(part_, std::ios::binary | std::ios::trunc) {
    // Numbers in the tables carry six significant digits.
    out_.precision(6);
}

ReportFile::~ReportFile() {
    if (committed_) return;
    out_.close();
    std::error_code ec;
    std::filesystem::remove(part_, ec);
}

bool ReportFile::Commit() {
    out_.flush();
    const bool written = static_cast<bool>(out_);
    out_.close();
    std::error_code ec;
    if (written && !out_.fail()) std::filesystem::rename(part_, file_, ec);
    if (!written || out_.fail() || ec) {
        std::fprintf(stderr, "fingertip: cannot write %s\n", file_.string().c_str());
        return false;
    }
    committed_ = true;
    return true;
}

bool ReportFile::Write(const std::filesystem::path& file, const std::string& text) {
    ReportFile f(file);
    f.out() << text;
    return f.Commit();
}

}  // namespace app
