// The preference store's file: its JSON format with a checksum, the atomic write and the backup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Everything a store holds; a key lives in exactly one of the two maps.
struct PrefValues {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;

    bool operator==(const PrefValues&) const = default;
};

// A store file `<file>` with its backup `<file>.bak` (the previous version) and its temp files, all in
// one folder. Stateless apart from the path; the writer thread and the constructor use it.
class PrefFile {
public:
    static constexpr int kVersion = 1;
    // A file over either limit is refused like a damaged one, and a store over them is not written:
    // what the store saves it must be able to read back.
    static constexpr std::size_t kMaxFileBytes = std::size_t{8} * 1024 * 1024;
    static constexpr std::size_t kMaxKeys = 100000;
    // The format nests two levels; deeper JSON is refused before it is walked.
    static constexpr int kMaxNesting = 16;

    struct Loaded {
        PrefValues values;
        // The store file itself holds a complete valid version. Only such a file may become the backup:
        // when the store was damaged and the values came from the backup, the next write must keep the
        // backup as it is.
        bool storeFileGood = false;
    };

    explicit PrefFile(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path Backup() const;

    // Reads the store; a damaged store falls back to the backup, then to empty values, each with one
    // warning. A missing store and backup is a fresh install: empty, no warning. A store or backup that
    // cannot be used (damaged, unreadable, over a limit) is first moved aside as
    // `<name>.broken-<UTC time>`, with a counter when that name is taken, never overwritten; the
    // warning says where it went.
    Loaded Load() const;

    // Removes temp files a crash left behind: only this store's own names in its own folder, never a
    // folder, and a symlink itself rather than what it points to.
    void RemoveLeftovers() const;

    // Durable and atomic: a freshly named temp file (created exclusively, never through a symlink),
    // fsync, the current store kept as the backup (only when `storeFileGood`), rename over the store,
    // fsync of the folder. At every instant the store or the backup holds a complete valid version.
    // False with `error` set when any step fails or the values are over a limit.
    bool Write(const PrefValues& values, bool storeFileGood, std::string& error) const;

    // `{"version":1,"ints":{...},"strings":{...},"checksum":"<16 hex digits>"}`.
    static std::string Encode(const PrefValues& values);
    // The values of a well-formed file within the limits whose checksum matches; otherwise none, with
    // `reason` set. Linear in the text for a file as Encode writes it.
    static std::optional<PrefValues> Decode(std::string_view text, std::string& reason);
    // FNV-1a 64 of the compact JSON of version, ints and strings (keys sorted), as 16 lowercase hex digits.
    static std::string Checksum(const PrefValues& values);

    // Text as it will be stored: invalid UTF-8 sequences replaced by U+FFFD (JSON holds only UTF-8).
    static std::string ValidUtf8(std::string_view text, bool& changed);

private:
    std::filesystem::path file_;
};

}  // namespace platform
