// Sections: text helpers (hex, words, numbers, key names, errors); one line of the events section
// (DecodeEvent); the recording as text (Encode, Decode); the file (Read, and Write through an
// exclusive temporary file).
#include "app/monkey/InputRecording.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/OutputFile.h"

namespace app {
namespace {

// The trailing space matters: Encode and Decode both append kVersion right behind it, and Decode
// compares the whole first line.
constexpr std::string_view kMagic = "fingertip input recording ";

// With no format given, to_chars picks the shortest text that from_chars reads back to the same
// float, whatever the locale: 100.5 gives "100.5" and 40 gives "40".
void AppendFloat(std::string& out, float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are taken as unsigned: as a signed char, one from 0x80 up would be negative and
    // index before the table. 0xAF becomes "af".
    for (unsigned char c : bytes) {
        out.push_back(kDigits[c >> 4]);
        out.push_back(kDigits[c & 15]);
    }
    return out;
}

// Takes lowercase only, the form Hex writes; -1 marks every other character, capitals included.
int RecordingHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Empty text gives an empty string, not nullopt, so a store file of zero bytes survives the round
// trip. An odd length or one bad digit refuses the whole text.
std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = RecordingHexDigit(text[i]), lo = RecordingHexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return out;
}

// Splits a line at single spaces; `rest` keeps what follows the first `count` words unsplit.
std::vector<std::string_view> Words(std::string_view line, size_t count, std::string_view& rest) {
    // "5 key 1 Left Shift" with count 3 gives 5, key and 1, and leaves "Left Shift" in `rest`. Two
    // spaces in a row make an empty word, while a single space at the line's end adds none. The
    // words are views into the caller's text and must not outlive it.
    std::vector<std::string_view> words;
    rest = {};
    while (!line.empty() && words.size() < count) {
        const size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) {
            line = {};
        } else {
            line.remove_prefix(space + 1);
        }
    }
    rest = line;
    return words;
}

// The number must fill the whole text: "12x", " 12" and "+12" all fail. `value` may already be
// overwritten when the range check fails, so callers drop it on false.
template <class T>
bool Number(std::string_view text, T& value, T lo, T hi) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi;
}

bool Coordinate(std::string_view text, float& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", so finiteness needs its own test. Negative
    // positions down to the bound are allowed.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           std::fabs(value) <= InputRecording::kMaxCoordinate;
}

bool OneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
    for (std::string_view a : allowed) {
        if (value == a) return true;
    }
    return false;
}

bool KeyNameOk(std::string_view name) {
    if (name.empty() || name.size() > InputRecording::kMaxKeyName) return false;
    // As unsigned, the bytes of non-ASCII names lie above 0x7f and pass; only control characters
    // are refused. Spaces are allowed because the name runs to the end of its line.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

// Reads errno as the last failed call left it, so it must run before any other call that may
// change it.
std::string Errno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Reads one line of the events section into `event`; false when it is not one.
bool DecodeEvent(std::string_view line, InputEvent& event) {
    std::string_view rest;
    std::vector<std::string_view> w = Words(line, 3, rest);
    if (w.size() < 2 || !Number<int64_t>(w[0], event.frame, 0, InputRecording::kMaxFrames)) return false;
    const std::string_view kind = w[1];
    // The one kind without an argument, so it is matched before a third word is required.
    if (kind == "adclose") {
        event.kind = InputEvent::Kind::AdClose;
        return w.size() == 2;
    }
    if (w.size() < 3) return false;
    // Handled before `rest` is split further, which would break a key name containing spaces.
    if (kind == "key") {
        event.kind = InputEvent::Kind::Key;
        if (!OneOf(w[2], {"0", "1"}) || !KeyNameOk(rest)) return false;
        event.on = w[2] == "1";
        event.key = std::string(rest);
        return true;
    }
    // Passing `rest` as both input and output works because Words takes its line by value. Asking
    // for three words, one more than a pointer needs, exposes surplus ones: "4 pointer 1 10 20 30"
    // yields three and fails the size test.
    std::vector<std::string_view> more = Words(rest, 3, rest);
    if (!rest.empty()) return false;
    if (kind == "step") {
        event.kind = InputEvent::Kind::Step;
        return more.empty() && Number<int64_t>(w[2], event.value, 0, InputRecording::kMaxStepMicros);
    }
    if (kind == "pause") {
        event.kind = InputEvent::Kind::Pause;
        event.on = w[2] == "1";
        return more.empty() && OneOf(w[2], {"0", "1"});
    }
    if (kind == "clock") {
        event.kind = InputEvent::Kind::Clock;
        // A quarter of the int64 range is the ceiling, the same as for the starting clock in
        // Decode, so adding two such values cannot overflow.
        return more.empty() && Number<int64_t>(w[2], event.value, 0, INT64_MAX / 4);
    }
    if (kind == "screen") {
        event.kind = InputEvent::Kind::Screen;
        return more.size() == 1 && Number<int64_t>(w[2], event.value, 1, InputRecording::kMaxScreen) &&
               Number<int64_t>(more[0], event.value2, 1, InputRecording::kMaxScreen);
    }
    if (kind == "pointer") {
        event.kind = InputEvent::Kind::Pointer;
        event.on = w[2] == "1";
        return more.size() == 2 && OneOf(w[2], {"0", "1"}) && Coordinate(more[0], event.at.x) &&
               Coordinate(more[1], event.at.y);
    }
    return false;
}

}  // namespace

// An exact match, so a name with a directory part is refused as well.
bool InputRecording::IsStoreFileName(std::string_view name) { return name == "prefs.json" || name == "prefs.json.bak"; }

std::string InputRecording::Encode() const {
    std::string out;
    out += std::string(kMagic) + std::to_string(kVersion) + "\n";
    out += "mode " + mode + "\nseed " + std::to_string(seed) + "\ngame " + game + "\nads " + ads + "\nsplash " + splash +
           "\npanels " + (debugPanels ? "1" : "0") + "\nclock " + std::to_string(clockStart) + "\n";
    for (const auto& [name, bytes] : files) out += "file " + name + " " + Hex(bytes) + "\n";
    out += "events\n";
    // Events go out in the order they are held, without sorting. They must already be in rising
    // frame order, or Decode will refuse the text.
    for (const InputEvent& e : events) {
        out += std::to_string(e.frame);
        switch (e.kind) {
            // A finger down at (100.5, 40) in frame 12 becomes "12 pointer 1 100.5 40".
            case InputEvent::Kind::Pointer:
                out += e.on ? " pointer 1 " : " pointer 0 ";
                AppendFloat(out, e.at.x);
                out += ' ';
                AppendFloat(out, e.at.y);
                break;
            case InputEvent::Kind::Key: out += (e.on ? " key 1 " : " key 0 ") + e.key; break;
            case InputEvent::Kind::Pause: out += e.on ? " pause 1" : " pause 0"; break;
            case InputEvent::Kind::AdClose: out += " adclose"; break;
            case InputEvent::Kind::Clock: out += " clock " + std::to_string(e.value); break;
            case InputEvent::Kind::Screen: out += " screen " + std::to_string(e.value) + " " + std::to_string(e.value2); break;
            case InputEvent::Kind::Step: out += " step " + std::to_string(e.value); break;
        }
        out += '\n';
    }
    out += "end " + std::to_string(frames) + "\n";
    return out;
}

// Takes the text line by line through fixed stages: magic line, header, events, end. The first bad
// line stops it, and nothing of the partly filled `r` is returned. `why` is written only on
// failure.
std::optional<InputRecording> InputRecording::Decode(std::string_view text, std::string& why) {
    InputRecording r;
    size_t lineNo = 0;
    bool inEvents = false, ended = false, sawMode = false, sawSeed = false, sawGame = false, sawClock = false;
    auto fail = [&](const std::string& what) {
        why = "line " + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        // Even a last line that looks whole is refused without its newline, since a cut number
        // still parses: "end 5000" cut short could read "end 500".
        if (eol == std::string_view::npos) {
            ++lineNo;
            return fail("the last line has no end (the recording is cut short)");
        }
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        ++lineNo;
        if (ended) return fail("text after the end line");
        if (lineNo == 1) {
            if (line != std::string(kMagic) + std::to_string(kVersion)) {
                return fail("not a fingertip input recording of version " + std::to_string(kVersion));
            }
            continue;
        }
        std::string_view rest;
        std::vector<std::string_view> w = Words(line, 2, rest);
        // Tested ahead of the event and header branches, as neither knows this word.
        if (w.size() == 2 && w[0] == "end" && rest.empty()) {
            if (!inEvents || !Number<int64_t>(w[1], r.frames, 0, kMaxFrames)) return fail("a bad end line");
            // Comparing the last event is enough because order was enforced on the way in. With
            // 100 frames, an event at 100 is accepted and one at 101 is not.
            if (!r.events.empty() && r.events.back().frame > r.frames) return fail("an event after the end");
            ended = true;
            continue;
        }
        if (inEvents) {
            InputEvent e;
            if (!DecodeEvent(line, e)) return fail("not an input event: \"" + std::string(line.substr(0, 60)) + "\"");
            // Equal frame numbers are fine; such events keep their file order.
            if (!r.events.empty() && e.frame < r.events.back().frame) return fail("events out of frame order");
            r.events.push_back(std::move(e));
            continue;
        }
        if (line == "events") {
            // Only these four are required. When ads, splash or panels are left out, the defaults
            // of InputRecording stand.
            if (!sawMode || !sawSeed || !sawGame || !sawClock) return fail("the mode, seed, game or clock is missing");
            inEvents = true;
            continue;
        }
        if (w.size() != 2) return fail("not a header line: \"" + std::string(line.substr(0, 60)) + "\"");
        const std::string_view key = w[0], value = w[1];
        if (key == "file") {
            std::string_view hex = rest;
            std::optional<std::string> bytes = FromHex(hex);
            if (!IsStoreFileName(value) || !bytes) return fail("a bad store file line");
            r.files.emplace_back(std::string(value), std::move(*bytes));
            continue;
        }
        // Checked after the file branch, whose hex bytes arrive in `rest`.
        if (!rest.empty()) return fail("a header line with more than one value");
        // Each branch tests key and value together, so a known key with a bad value falls through
        // to the same error as an unknown key.
        if (key == "mode" && OneOf(value, {"monkey", "window"})) {
            r.mode = std::string(value);
            sawMode = true;
        } else if (key == "seed" && Number<uint64_t>(value, r.seed, 0, UINT64_MAX)) {
            sawSeed = true;
        } else if (key == "game" && OneOf(value, {"knife", "investigation"})) {
            r.game = std::string(value);
            sawGame = true;
        } else if (key == "ads" && OneOf(value, {"always", "never", "flaky"})) {
            r.ads = std::string(value);
        } else if (key == "splash" && OneOf(value, {"native", "interstitial"})) {
            r.splash = std::string(value);
        } else if (key == "panels" && OneOf(value, {"0", "1"})) {
            r.debugPanels = value == "1";
        } else if (key == "clock" && Number<int64_t>(value, r.clockStart, 0, INT64_MAX / 4)) {
            sawClock = true;
        } else {
            return fail("a bad header line: \"" + std::string(line.substr(0, 60)) + "\"");
        }
    }
    if (!ended) {
        ++lineNo;
        return fail("no end line (the recording is cut short)");
    }
    // Looks only at frame 0, and the sorted order lets it stop at the first later event. The step
    // may stand anywhere among that frame's events, and a recording of zero frames needs none.
    bool stepFirst = false;
    for (const InputEvent& e : r.events) {
        if (e.frame > 0) break;
        stepFirst = stepFirst || e.kind == InputEvent::Kind::Step;
    }
    if (r.frames > 0 && !stepFirst) return fail("no time step before the first frame");
    return r;
}

std::optional<InputRecording> InputRecording::Read(const std::filesystem::path& file, std::string& why) {
    // Non-blocking, so a FIFO planted at the path cannot hang the run.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = Errno("cannot open", file);
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor rather than the path, so the file tested is the one read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = file.string() + " is not a regular file";
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR) continue;
            // The message is built before close, which could change errno.
            why = Errno("cannot read", file);
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(n));
        // Checked after each chunk, so memory overshoots the limit by at most one buffer, even if
        // the file grows meanwhile.
        if (text.size() > kMaxFileBytes) {
            ::close(fd);
            why = file.string() + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return std::nullopt;
        }
    }
    ::close(fd);
    std::optional<InputRecording> r = Decode(text, why);
    if (!r) why = file.string() + ", " + why;
    return r;
}

bool InputRecording::Write(const std::filesystem::path& file, std::string& error) const {
    return platform::OutputFile::Save(file, Encode(), error);
}

}  // namespace app
