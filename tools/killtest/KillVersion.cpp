/*
 * Writes and recognises numbered versions of the test's keys. Apply and Read share the same
 * formulas, so a change to one formula makes stores saved earlier read as mixed. Read takes the
 * counter as the claim and holds each other key against it, stopping at the first mismatch.
 */
#include "tools/killtest/KillVersion.h"

#include <cstdint>

namespace killtest {

std::string KillVersion::Payload(int n) {
    // A multiplicative hash spreads neighbouring versions over the whole size range.
    const std::uint32_t spread = static_cast<std::uint32_t>(n) * 2654435761u;
    // Version 1 gives 46969 letters and version 2 gives 28403, each followed by "#" and the
    // number. That suffix keeps payloads distinct even when letter and size coincide.
    const std::size_t size = (spread >> 8) % (std::size_t{96} * 1024);
    return std::string(size, static_cast<char>('a' + n % 26)) + "#" + std::to_string(n);
}

void KillVersion::Apply(platform::PrefStore& store, int n) {
    store.SetInt("counter", n);
    store.SetInt("mirror", -n);
    store.SetString("label", "version " + std::to_string(n));
    store.SetString("payload", Payload(n));
    for (int i = 0; i < kExtraKeys; ++i) {
        if (i < ExtraCount(n)) {
            store.SetInt(ExtraKey(i), n + i);
        } else {
            // Leftovers must go: version 4 has four extra keys and version 5 has none, so Read
            // would reject version 5 if they stayed.
            store.DeleteKey(ExtraKey(i));
        }
    }
}

std::optional<int> KillVersion::Read(const platform::PrefStore& store, std::string& problem) {
    if (!store.HasKey("counter")) {
        for (const char* key : {"mirror", "label", "payload"}) {
            if (store.HasKey(key)) {
                problem = std::string("no counter but \"") + key + "\" is set";
                return std::nullopt;
            }
        }
        for (int i = 0; i < kExtraKeys; ++i) {
            if (store.HasKey(ExtraKey(i))) {
                problem = "no counter but \"" + ExtraKey(i) + "\" is set";
                return std::nullopt;
            }
        }
        // Version 0 is recognised by absence alone; a stored counter of 0 is rejected below.
        return 0;
    }
    const int n = store.GetInt("counter", -1);
    const std::string at = " for counter " + std::to_string(n);
    if (n < 1) {
        problem = "counter " + std::to_string(n) + " was never written";
        return std::nullopt;
    }
    if (!store.HasKey("mirror") || store.GetInt("mirror", 0) != -n) {
        problem = "\"mirror\" is " + std::to_string(store.GetInt("mirror", 0)) + at;
        return std::nullopt;
    }
    if (store.GetString("label") != "version " + std::to_string(n)) {
        problem = "\"label\" is \"" + store.GetString("label") + "\"" + at;
        return std::nullopt;
    }
    if (store.GetString("payload") != Payload(n)) {
        problem = "\"payload\" (" + std::to_string(store.GetString("payload").size()) + " bytes) is not the one" + at;
        return std::nullopt;
    }
    for (int i = 0; i < kExtraKeys; ++i) {
        // For version 7, extra-0 must be 7, extra-1 must be 8, and extra-2 and extra-3 must be
        // absent.
        const bool wanted = i < ExtraCount(n);
        if (store.HasKey(ExtraKey(i)) != wanted || (wanted && store.GetInt(ExtraKey(i), -1) != n + i)) {
            problem = "\"" + ExtraKey(i) + "\" is " +
                      (store.HasKey(ExtraKey(i)) ? std::to_string(store.GetInt(ExtraKey(i), -1)) : "absent") + at;
            return std::nullopt;
        }
    }
    return n;
}

}  // namespace killtest
