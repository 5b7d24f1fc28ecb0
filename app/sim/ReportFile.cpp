/*
 * Streams formatted text through a 64 KiB buffer into an output file that takes its name only on
 * commit. The stream fills the sink's buffer, and Drain passes the text on when the buffer is full
 * or the stream is flushed. A failed write leaves the stream in error, and Commit tests for that
 * once at the end.
 */
#include "app/sim/ReportFile.h"

#include <cstdio>

namespace app {

ReportFile::Sink::Sink(platform::OutputFile& file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }

bool ReportFile::Sink::Drain() {
    const std::ptrdiff_t n = pptr() - pbase();
    if (n > 0 && !file_.Write(std::string_view(pbase(), static_cast<size_t>(n)))) return false;
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
}

ReportFile::Sink::int_type ReportFile::Sink::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    // A call with eof only drains, as there is no character to store.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int ReportFile::Sink::sync() { return Drain() ? 0 : -1; }

ReportFile::ReportFile(std::filesystem::path file) : file_(std::move(file)), sink_(file_), out_(&sink_) {
    // With the stream bad from the start, insertions do nothing and Commit fails.
    if (!file_.ok()) out_.setstate(std::ios::badbit);
    // Numbers in the tables carry six significant digits.
    out_.precision(6);
}

// An uncommitted OutputFile removes its temp file as it goes.
ReportFile::~ReportFile() = default;

bool ReportFile::Commit() {
    out_.flush();
    if (!out_ || !file_.Commit()) {
        std::fprintf(stderr, "fingertip: %s\n", file_.error().empty() ? "a report file could not be written whole"
                                                                      : file_.error().c_str());
        return false;
    }
    return true;
}

bool ReportFile::Write(const std::filesystem::path& file, const std::string& text) {
    ReportFile f(file);
    f.out() << text;
    return f.Commit();
}

}  // namespace app
