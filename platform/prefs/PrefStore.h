// The persistent preference store: integers and strings by key, kept in one checksummed JSON file.
#pragma once

#include "platform/prefs/PrefFile.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// Called from the main thread only. Changes live in memory; Save and EndOfFrame hand a snapshot to a
// writer thread (the frame never waits on the disk), Flush / OnPause / OnQuit return once the content
// is on disk. See PrefFile for the format and the crash-safe write.
class PrefStore {
public:
    // In memory only: no file, never writes.
    PrefStore();
    // Removes temp files a crash left, then loads `file` (falling back to its backup, then to empty,
    // with a log line each, a damaged file moved aside); a missing file is a fresh install. The folder
    // is created on the first write if needed.
    explicit PrefStore(std::filesystem::path file);
    // Flushes, then ends the writer thread.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A key holds one type; reading it as the other type, or reading an absent key, gives `def`.
    int GetInt(const std::string& key, int def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const;
    // Everything the store holds now.
    const PrefValues& Values() const { return values_; }

    // Setting a key replaces its value and its type; setting the value it already holds changes nothing.
    // Text that is not valid UTF-8 is stored with U+FFFD in place of the bad bytes, with a warning.
    // A new key beyond PrefFile::kMaxKeys is not stored, with a warning, so that the file stays
    // readable; existing keys can still be set.
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Durable write of the current content; waits for any write in progress first. A failed write is
    // logged, the values stay in memory, Dirty() stays true and the next flush tries again.
    void Flush();
    // What game code calls after a change it wants kept: like EndOfFrame, and also tries again after a
    // failed write. Never waits on the disk; a kill right after may lose what it handed off.
    void Save();
    // If anything changed since the last hand-off, queues a snapshot for the writer thread and returns at
    // once; a newer snapshot replaces one still waiting.
    void EndOfFrame();
    // Waits until every snapshot already handed off is written (or has failed); hands nothing new off.
    void WaitForWrites();
    // For tests and benchmarks: while held, the writer thread starts no write, so what is handed off
    // stays queued. Flush and WaitForWrites on a held store wait for the release; the destructor
    // releases it.
    void HoldWrites(bool held);
    void OnPause() { Flush(); }
    void OnQuit() { Flush(); }

    // Something changed that is not yet queued for writing, or the last write failed.
    bool Dirty() const;
    // Completed file writes so far (coalesced snapshots are never written); for tests and benchmarks.
    int WritesCompleted() const;
    // Time the writer thread spent on completed writes so far, in microseconds; for benchmarks.
    int64_t WriterMicros() const;
    // The store file, empty for an in-memory store.
    std::filesystem::path File() const;

private:
    void Changed() { dirty_ = true; }
    void HandOff();
    void WriterLoop();
    // One write of the file, logged when it fails (writer thread, or the main thread in a browser).
    bool WriteSnapshot(const PrefValues& snapshot);
    std::string Checked(const std::string& text, const std::string& key) const;
    // Whether `key` may be set: it exists already, or the store is below its key limit.
    bool Room(const std::string& key);

    PrefValues values_;
    bool dirty_ = false;
    bool keyLimitLogged_ = false;
    std::optional<PrefFile> file_;

    // Shared with the writer thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<PrefValues> pending_;
    bool busy_ = false;
    bool stop_ = false;
    bool held_ = false;
    bool lastWriteFailed_ = false;
    int writesCompleted_ = 0;
    int64_t writerMicros_ = 0;

    // Writer thread only, once it runs (the constructor sets it before).
    bool storeFileGood_ = false;
    bool failureLogged_ = false;

    std::thread writer_;
};

}  // namespace platform
