/*
 * Reopens a store and turns what it finds into one finding, stopping at the first sign of damage.
 * Log lines are judged first, then a moved-aside file beside the store, then the keys as
 * KillVersion reads them. Only a store that passes all three has its counter held against the
 * caller's two bounds.
 */
#include "tools/killtest/KillCheck.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "tools/killtest/KillVersion.h"

#include <optional>
#include <system_error>

namespace killtest {

namespace {

// A damaged store or backup that an open moved aside keeps ".broken-" in its name.
std::string MovedAside(const std::filesystem::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string();
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.find(".broken-") != std::string::npos) {
            return name;
        }
    }
    return {};
}

}  // namespace

KillCheck::Finding KillCheck::Inspect(const std::filesystem::path& file, int promised, int attempted) {
    Finding out;
    std::optional<int> version;
    std::string problem;
    {
        // The capture must exist before the store is constructed, or lines logged by the open
        // itself would be missed.
        platform::LogCapture capture;
        const platform::PrefStore store(file);
        version = KillVersion::Read(store, problem);
        if (!capture.Lines().empty()) {
            out.kind = Kind::Broken;
            out.detail = "opening it logged: " + capture.Lines().front().text;
            return out;
        }
    }
    // Scanned after the open, since the open does the moving.
    if (const std::string aside = MovedAside(file); !aside.empty()) {
        out.kind = Kind::Broken;
        out.detail = "a damaged file was moved aside as " + aside;
        return out;
    }
    if (!version) {
        out.kind = Kind::Broken;
        out.detail = "not one whole version: " + problem;
        return out;
    }
    out.counter = *version;
    // With promised 8 and attempted 11, counters 8 to 11 stay Whole, 12 is Broken and 7 is Older.
    if (*version > attempted) {
        out.kind = Kind::Broken;
        out.detail =
            "counter " + std::to_string(*version) + " is newer than any save begun (" + std::to_string(attempted) + ")";
    } else if (*version < promised) {
        out.kind = Kind::Older;
        out.detail = "counter " + std::to_string(*version) + " is older than the promised " + std::to_string(promised);
    }
    return out;
}

}  // namespace killtest
