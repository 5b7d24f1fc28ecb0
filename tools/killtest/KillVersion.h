// One numbered version of the kill test's store: every key follows from the number alone.
#pragma once

#include "platform/prefs/PrefStore.h"

#include <optional>
#include <string>

namespace killtest {

// Version n sets a counter, a payload whose size swings between a few bytes and about 96 KiB (so that
// a kill often lands inside a long write) and 0 to 4 extra keys (so that the key count changes too).
// Version 0 is the empty store of a fresh install. Because every value is derived from n, a reader can
// tell a whole version from a mix of two.
class KillVersion {
public:
    static constexpr int kExtraKeys = 4;

    // Makes the store hold exactly version n of the kill test's keys.
    static void Apply(platform::PrefStore& store, int n);

    // The version the store holds, or none with `problem` saying which key disagrees with its counter.
    static std::optional<int> Read(const platform::PrefStore& store, std::string& problem);

    static std::string Payload(int n);
    static std::string ExtraKey(int i) { return "extra-" + std::to_string(i); }
    static int ExtraCount(int n) { return n % (kExtraKeys + 1); }
};

}  // namespace killtest
