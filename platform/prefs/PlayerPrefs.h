// The static preference facade game code uses, over the store the application installs.
#pragma once

#include <string>

namespace platform {

class PrefStore;

class PlayerPrefs {
public:
    // Installs the store every call goes to; nullptr uninstalls. The caller keeps it alive while
    // installed. With none installed, calls go to a process-wide in-memory store.
    static void Use(PrefStore* store);
    // The store calls go to now (never null).
    static PrefStore& Current();

    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Hands the values to the store's writer thread and returns at once, as the end of every frame
    // does; the write lands moments later. Nothing a player does should wait on the disk.
    static void Save();
    // Durable: returns once the content is on disk. Pause and quit flush on their own; call this
    // only where a later kill must not lose the values.
    static void Flush();
};

}  // namespace platform
