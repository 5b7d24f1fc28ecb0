/*
 * Sends each log line to one process-wide sink, or to stderr when none is set. LogCapture swaps
 * itself in as that sink and puts the old one back when destroyed, so nested captures must end in
 * reverse order.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

void WriteStderr(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    // A string_view need not end in a null, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::Write(LogLevel level, std::string_view line) {
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // The sink is copied under the lock and called outside it, so a sink may itself log or
        // call SetSink without deadlock.
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, line);
    } else {
        WriteStderr(level, line);
    }
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture(bool forward) : forward_(forward) {
    // The sink holds this, which is why a capture can't be copied.
    previous_ = Debug::SetSink([this](LogLevel level, std::string_view line) {
        lines_.push_back({level, std::string(line)});
        if (forward_) {
            if (previous_) {
                previous_(level, line);
            } else {
                WriteStderr(level, line);
            }
        }
    });
}

LogCapture::~LogCapture() { Debug::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: "a a" counts once for "a".
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& l : lines_) {
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace platform
