/*
 * Forwards its calls to whichever store Current() picks at that moment, so a swap through Use()
 * takes effect on the next call.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/PrefStore.h"

namespace platform {
namespace {

PrefStore* installed = nullptr;

PrefStore& InMemory() {
    // Built on the first call that finds no store installed, then kept until exit, so its values
    // reappear after a later Use(nullptr).
    static PrefStore store;
    return store;
}

}  // namespace

// The previous store is neither flushed nor copied into the new one.
void PlayerPrefs::Use(PrefStore* store) { installed = store; }

PrefStore& PlayerPrefs::Current() { return installed != nullptr ? *installed : InMemory(); }

int PlayerPrefs::GetInt(const std::string& key, int def) { return Current().GetInt(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    return Current().GetString(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Current().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current().DeleteAll(); }
void PlayerPrefs::Save() { Current().Save(); }
void PlayerPrefs::Flush() { Current().Flush(); }

}  // namespace platform
