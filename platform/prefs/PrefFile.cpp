#include "platform/prefs/PrefFile.h"

#include "platform/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr auto kReplace = json::error_handler_t::replace;

std::string Errno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus ReadFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::Missing;
        }
        error = Errno("cannot open", path);
        return ReadStatus::Failed;
    }
    text.clear();
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Errno("cannot read", path);
            ::close(fd);
            return ReadStatus::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// Creates or truncates `path`, writes `content` and fsyncs it: on true the bytes are on disk.
bool WriteDurably(const std::filesystem::path& path, std::string_view content, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Errno("cannot create", path);
        return false;
    }
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Errno("cannot write", path);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = Errno("cannot fsync", path);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = Errno("cannot close", path);
        return false;
    }
    return true;
}

// Makes the renames in the folder durable. Some file systems cannot fsync a folder (EINVAL); there the
// renames are as durable as that file system makes them.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Errno("cannot open the folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) {
        error = Errno("cannot fsync the folder", folder);
    }
    ::close(fd);
    return ok;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path p = file;
    p += suffix;
    return p;
}

ordered_json Canonical(const PrefValues& values) {
    ordered_json ints = ordered_json::object();
    for (const auto& [key, value] : values.ints) {
        ints[key] = value;
    }
    ordered_json strings = ordered_json::object();
    for (const auto& [key, value] : values.strings) {
        strings[key] = value;
    }
    ordered_json doc;
    doc["version"] = PrefFile::kVersion;
    doc["ints"] = std::move(ints);
    doc["strings"] = std::move(strings);
    return doc;
}

std::optional<int> AsInt(const json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT_MAX)) {
            return static_cast<int>(u);
        }
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Length of the valid UTF-8 sequence (RFC 3629, as the JSON library checks it) at `s`, or 0.
size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto inRange = [&](size_t i, unsigned lo, unsigned hi) {
        return i < s.size() && byte(i) >= lo && byte(i) <= hi;
    };
    const unsigned b0 = byte(0);
    if (b0 < 0x80) {
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        return inRange(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// Makes the current store the backup without ever leaving `<file>.bak` missing or partial: a hard link
// (or, where the file system has none, a durable copy) under a temp name, renamed over the old backup.
bool KeepAsBackup(const std::filesystem::path& file, const std::filesystem::path& backup, std::string& error) {
    const std::filesystem::path temp = WithSuffix(backup, ".tmp");
    ::unlink(temp.c_str());
    if (::link(file.c_str(), temp.c_str()) != 0) {
        if (errno == ENOENT) {
            return true;  // no store file yet: nothing to keep
        }
        std::string text;
        const ReadStatus read = ReadFile(file, text, error);
        if (read == ReadStatus::Missing) {
            return true;
        }
        if (read == ReadStatus::Failed || !WriteDurably(temp, text, error)) {
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (::rename(temp.c_str(), backup.c_str()) != 0) {
        error = Errno("cannot rename", temp);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// FNV-1a 64 of the compact JSON text.
std::string ChecksumOf(const ordered_json& canonical) {
    const std::string text = canonical.dump(-1, ' ', false, kReplace);
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace

PrefFile::PrefFile(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path PrefFile::Backup() const { return WithSuffix(file_, ".bak"); }

std::string PrefFile::Checksum(const PrefValues& values) { return ChecksumOf(Canonical(values)); }

std::string PrefFile::Encode(const PrefValues& values) {
    ordered_json doc = Canonical(values);
    doc["checksum"] = ChecksumOf(doc);
    return doc.dump(2, ' ', false, kReplace) + "\n";
}

std::optional<PrefValues> PrefFile::Decode(std::string_view text, std::string& reason) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer()) {
        reason = "no version";
        return std::nullopt;
    }
    if (*version != kVersion) {
        reason = "unknown version " + version->dump();
        return std::nullopt;
    }
    const auto checksum = doc.find("checksum");
    if (checksum == doc.end() || !checksum->is_string()) {
        reason = "no checksum";
        return std::nullopt;
    }
    const auto ints = doc.find("ints");
    const auto strings = doc.find("strings");
    if (ints == doc.end() || !ints->is_object() || strings == doc.end() || !strings->is_object()) {
        reason = "no \"ints\" or \"strings\" object";
        return std::nullopt;
    }

    PrefValues values;
    for (const auto& [key, value] : ints->items()) {
        const std::optional<int> i = AsInt(value);
        if (!i) {
            reason = "the value of \"" + key + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        values.ints.emplace(key, *i);
    }
    for (const auto& [key, value] : strings->items()) {
        if (!value.is_string() || values.ints.count(key) != 0) {
            reason = "the value of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        values.strings.emplace(key, value.get<std::string>());
    }
    if (checksum->get<std::string>() != Checksum(values)) {
        reason = "checksum mismatch";
        return std::nullopt;
    }
    return values;
}

std::string PrefFile::ValidUtf8(std::string_view text, bool& changed) {
    // Nearly all text is plain ASCII: skip it a byte at a time, decode only the rest.
    size_t i = 0;
    const auto nextInvalid = [&] {
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
                continue;
            }
            const size_t n = Utf8SequenceLength(text.substr(i));
            if (n == 0) {
                return;
            }
            i += n;
        }
    };
    nextInvalid();
    changed = i < text.size();
    if (!changed) {
        return std::string(text);
    }

    std::string out(text.substr(0, i));
    while (i < text.size()) {
        out += "\xEF\xBF\xBD";
        const size_t start = ++i;
        nextInvalid();
        out.append(text.substr(start, i - start));
    }
    return out;
}

PrefFile::Loaded PrefFile::Load() const {
    Loaded out;
    std::string text;
    std::string storeProblem;
    const ReadStatus store = ReadFile(file_, text, storeProblem);
    if (store == ReadStatus::Ok) {
        if (std::optional<PrefValues> values = Decode(text, storeProblem)) {
            out.values = std::move(*values);
            out.storeFileGood = true;
            return out;
        }
    }

    const std::filesystem::path backup = Backup();
    std::string backupProblem;
    const ReadStatus bak = ReadFile(backup, text, backupProblem);
    if (store == ReadStatus::Missing && bak == ReadStatus::Missing) {
        return out;  // a fresh install
    }

    const std::string what = store == ReadStatus::Missing
                                 ? "PrefStore: " + file_.string() + " is missing"
                                 : "PrefStore: " + file_.string() + " is damaged (" + storeProblem + ")";
    if (bak == ReadStatus::Missing) {
        Debug::LogWarning(what + " and there is no backup; starting with an empty store");
        return out;
    }
    if (bak == ReadStatus::Ok) {
        if (std::optional<PrefValues> values = Decode(text, backupProblem)) {
            Debug::LogWarning(what + "; restored the previous version from the backup " + backup.string());
            out.values = std::move(*values);
            return out;
        }
    }
    Debug::LogWarning(what + "; falling back to the backup " + backup.string());
    Debug::LogWarning("PrefStore: the backup " + backup.string() + " is damaged too (" + backupProblem +
                      "); starting with an empty store");
    return out;
}

bool PrefFile::Write(const PrefValues& values, bool storeFileGood, std::string& error) const {
    const std::string content = Encode(values);
    std::filesystem::path folder = file_.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const std::filesystem::path temp = WithSuffix(file_, ".tmp");
    if (!WriteDurably(temp, content, error)) {
        ::unlink(temp.c_str());
        return false;
    }

    // A damaged store is never made the backup: the backup may hold the only good copy.
    if (storeFileGood && !KeepAsBackup(file_, Backup(), error)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        error = Errno("cannot rename", temp);
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(folder, error);
}

}  // namespace platform
