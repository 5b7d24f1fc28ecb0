/*
 * Keeps preferences in memory and writes them to a file in the background. Setters change
 * `values_` and mark it dirty; a hand-off copies the whole of it into `pending_`, which the writer
 * thread takes, writes with the mutex released and reports back through `lastWriteFailed_` and
 * `idle_`. `values_` and `dirty_` stay on the calling thread without a lock, while the state both
 * threads touch is guarded by `mutex_`. The browser build writes inside the hand-off instead.
 */
#include "platform/prefs/PrefStore.h"

#include "platform/core/Debug.h"

#include <chrono>
#include <exception>
#include <system_error>

namespace platform {

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::in_place, std::move(file)) {
    file_->RemoveLeftovers();
    PrefFile::Loaded loaded = file_->Load();
    values_ = std::move(loaded.values);
    storeFileGood_ = loaded.storeFileGood;
}

PrefStore::~PrefStore() {
    // Must come before the flush: a held writer never takes the pending snapshot, so Flush would
    // wait forever.
    HoldWrites(false);
    Flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // Not joinable when nothing was ever handed off, since the thread starts with the first
    // hand-off.
    if (writer_.joinable()) {
        writer_.join();
    }
}

int PrefStore::GetInt(const std::string& key, int def) const {
    const auto it = values_.ints.find(key);
    return it == values_.ints.end() ? def : it->second;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
    const auto it = values_.strings.find(key);
    return it == values_.strings.end() ? def : it->second;
}

bool PrefStore::HasKey(const std::string& key) const {
    return values_.ints.count(key) != 0 || values_.strings.count(key) != 0;
}

void PrefStore::SetInt(const std::string& key, int value) {
    const std::string k = Checked(key, key);
    if (!Room(k)) {
        return;
    }
    // Drops the other type's entry first, so a key is never in both maps and counts once towards
    // the limit.
    if (values_.strings.erase(k) != 0) {
        Changed();
    }
    const auto [it, inserted] = values_.ints.try_emplace(k, value);
    if (!inserted && it->second == value) {
        return;
    }
    it->second = value;
    Changed();
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    const std::string k = Checked(key, key);
    if (!Room(k)) {
        return;
    }
    std::string v = Checked(value, k);
    if (values_.ints.erase(k) != 0) {
        Changed();
    }
    // `inserted` tells a new key from an old one: setting a new key to "" matches the fresh empty
    // entry, yet still counts as a change.
    const auto [it, inserted] = values_.strings.try_emplace(k);
    if (!inserted && it->second == v) {
        return;
    }
    it->second = std::move(v);
    Changed();
}

void PrefStore::DeleteKey(const std::string& key) {
    // `+` rather than `||`, so both erases run.
    if (values_.ints.erase(key) + values_.strings.erase(key) != 0) {
        Changed();
    }
}

void PrefStore::DeleteAll() {
    if (values_.ints.empty() && values_.strings.empty()) {
        return;
    }
    values_.ints.clear();
    values_.strings.clear();
    Changed();
}

void PrefStore::EndOfFrame() {
    if (!dirty_) {
        return;
    }
    HandOff();
}

void PrefStore::Flush() {
    Save();
    WaitForWrites();
}

void PrefStore::Save() {
    if (!file_) {
        dirty_ = false;
        return;
    }
    bool retry = false;
    {
        std::lock_guard lock(mutex_);
        // Copied out so that the lock is released before HandOff, which takes the same
        // non-recursive mutex.
        retry = lastWriteFailed_;
    }
    if (dirty_ || retry) {
        HandOff();
    }
}

void PrefStore::WaitForWrites() {
    std::unique_lock lock(mutex_);
    // Both tests are needed: the writer empties `pending_` before it starts the write, and from
    // then on only `busy_` shows the work. A failed write ends the wait too.
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void PrefStore::HoldWrites(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

bool PrefStore::Dirty() const {
    std::lock_guard lock(mutex_);
    // False while a snapshot is queued or being written, unless the write before it failed.
    return dirty_ || lastWriteFailed_;
}

int PrefStore::WritesCompleted() const {
    std::lock_guard lock(mutex_);
    return writesCompleted_;
}

int64_t PrefStore::WriterMicros() const {
    std::lock_guard lock(mutex_);
    return writerMicros_;
}

std::filesystem::path PrefStore::File() const { return file_ ? file_->File() : std::filesystem::path(); }

void PrefStore::HandOff() {
    dirty_ = false;
    if (!file_) {
        return;
    }
    // Copied before locking, so the writer is not held up by the copy.
    PrefValues snapshot = values_;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the file goes into the page's in-memory file system at once
    // (memory, no disk), and the page copies that folder to IndexedDB after the frame.
    const bool written = WriteSnapshot(snapshot);
    lastWriteFailed_ = !written;
    writesCompleted_ += written ? 1 : 0;
#else
    {
        std::lock_guard lock(mutex_);
        // Each snapshot is complete, so replacing a waiting one loses nothing: with A being
        // written, handing off B then C leads to two writes, A and C.
        pending_ = std::move(snapshot);
    }
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { WriterLoop(); });
    }
    wake_.notify_one();
#endif
}

bool PrefStore::WriteSnapshot(const PrefValues& snapshot) {
    std::string error;
    bool ok = false;
    // An exception leaving the writer thread would end the program; here it becomes an ordinary
    // failed write.
    try {
        std::error_code ec;
        const std::filesystem::path folder = file_->File().parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder, ec);
        }
        ok = file_->Write(snapshot, storeFileGood_, error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (ok) {
        storeFileGood_ = true;
        failureLogged_ = false;
    } else if (!failureLogged_) {
        // Once per run of failures: a full or read-only disk would otherwise log on every change.
        Debug::LogWarning("PrefStore: cannot save " + file_->File().string() + " (" + error +
                          "); the values stay in memory and the next save tries again");
        failureLogged_ = true;
    }
    return ok;
}

void PrefStore::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // `stop_` overrides a hold, and a snapshot still pending at stop is written before the
        // next pass returns.
        wake_.wait(lock, [this] { return stop_ || (pending_ && !held_); });
        if (!pending_) {
            return;
        }
        PrefValues snapshot = std::move(*pending_);
        // A moved-from optional still holds a value; without the reset the loop would write again.
        pending_.reset();
        busy_ = true;
        lock.unlock();

        const auto started = std::chrono::steady_clock::now();
        const bool ok = WriteSnapshot(snapshot);

        lock.lock();
        busy_ = false;
        lastWriteFailed_ = !ok;
        if (ok) {
            ++writesCompleted_;
            writerMicros_ += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                                   started)
                                 .count();
        }
        idle_.notify_all();
    }
}

bool PrefStore::Room(const std::string& key) {
    const std::size_t keys = values_.ints.size() + values_.strings.size();
    // Strictly below, so the last new key accepted brings the count to exactly kMaxKeys.
    if (keys < PrefFile::kMaxKeys || HasKey(key)) {
        keyLimitLogged_ = false;
        return true;
    }
    if (!keyLimitLogged_) {
        // Once per run of refusals: a runaway caller would otherwise log on every key.
        Debug::LogWarning("PrefStore: the store holds " + std::to_string(keys) + " keys, the most it keeps; \"" + key +
                          "\" and any other new key are not stored");
        keyLimitLogged_ = true;
    }
    return false;
}

std::string PrefStore::Checked(const std::string& text, const std::string& key) const {
    bool changed = false;
    std::string valid = PrefFile::ValidUtf8(text, changed);
    if (changed) {
        // The key is cleaned for the log as well, as it may be the faulty text itself.
        Debug::LogWarning("PrefStore: text for key \"" + PrefFile::ValidUtf8(key, changed) +
                          "\" is not valid UTF-8; the bad bytes are stored as U+FFFD");
    }
    return valid;
}

}  // namespace platform
