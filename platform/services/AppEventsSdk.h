// The app-events SDK as a local sink: initialise, activate, log events as JSON lines in the data folder.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/services/AppendOnlyLog.h"

namespace platform {

using AppEventValue = std::variant<int, float, std::string>;
using AppEventParameters = std::map<std::string, AppEventValue>;

struct AppEvent {
    double time = 0;  // unscaled game time, seconds
    uint64_t sequence = 0;
    std::string name;
    std::optional<float> valueToSum;
    std::optional<AppEventParameters> parameters;
};

// The player's answer to "may the games record analytics?", as the store keeps it.
enum class AnalyticsConsent { Unanswered, On, Off };

// One per engine (Engine::Current().GetSystem<AppEventsSdk>()). Every event and activation is
// appended to <log folder>/analytics.jsonl while the player allows it; the most recent kRecentEvents
// stay in memory, so a run of any length holds the same memory.
//
// Privacy: the answer lives in the store (kConsentKey). While it is "off" nothing reaches the log;
// while the run waits for an answer (AskWhenUnanswered) lines are held in memory, written if the
// player allows and dropped if not. A run nobody was asked in records, as headless runs, bots and the
// simulator need. Each line carries a random install id (kInstallIdKey), made when recording starts
// and forgotten when the player turns analytics off, so "off, then on" is a new install.
//
// Writes are batched: the frame only queues a line; a writer thread appends the queue at most once
// a second, and pause, quit and the end of the run write what is queued at once.
class AppEventsSdk final : public EngineSystem {
public:
    static constexpr const char* kConsentKey = "ANALYTICS_CONSENT";
    static constexpr const char* kInstallIdKey = "ANALYTICS_INSTALL_ID";
    // The app-events limits: at most this many parameters, string values at most this long.
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxValueLength = 100;

    AppEventsSdk();
    ~AppEventsSdk() override;
    AppEventsSdk(const AppEventsSdk&) = delete;
    AppEventsSdk& operator=(const AppEventsSdk&) = delete;
    static AppEventsSdk& Current();

    // The stored answer (Unanswered when the player was never asked).
    AnalyticsConsent consent() const { return consent_; }
    // Lines reach the log now (the stored answer, or no answer in a run that does not ask).
    bool recording() const { return !waiting_ && consent_ != AnalyticsConsent::Off; }
    // The run waits for the player's answer: no answer is stored yet and the window asks.
    bool waiting() const { return waiting_; }
    // A run in the window asks the player: with no stored answer, lines are held until SetConsent.
    void AskWhenUnanswered();
    // The player's answer, stored. Off drops what is held and forgets the install id; on writes what
    // is held, under an install id made now if there is none.
    void SetConsent(bool on);
    // Forgets the stored answer, so the next run in the window asks again (`--analytics ask`).
    void ClearConsent();
    // The install id lines carry (empty while none is made).
    const std::string& installId() const { return installId_; }
    // 32 hexadecimal digits from the system's random source.
    static std::string NewInstallId();

    bool IsInitialized() const { return initialized_; }
    // Completes on the next frame, then runs onComplete.
    void Init(std::function<void()> onComplete);
    void ActivateApp();
    // An event whose name or a parameter name is not 1 to 40 letters, digits or underscores starting
    // with a letter, with more than kMaxParameters parameters, or with a string value longer than
    // kMaxValueLength is refused: not kept, not written, a warning once per event name.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<AppEventParameters>& parameters);

    static constexpr size_t kRecentEvents = 4096;
    // The most recent events, oldest first; loggedEvents() counts every event of the run.
    const std::deque<AppEvent>& events() const { return events_; }
    uint64_t loggedEvents() const { return sequence_; }
    int activations() const { return activations_; }
    int initCalls() const { return initCalls_; }
    const std::string& session() const { return session_; }
    std::string LogPath() const;
    // The log rolls over to analytics.jsonl.1 at this size (default 4 MiB); 0 never rolls over.
    void SetLogRolloverBytes(uint64_t bytes) {
        std::lock_guard lock(writeMutex_);
        file_.SetRolloverBytes(bytes);
    }
    uint64_t LogRolloverBytes() const {
        std::lock_guard lock(writeMutex_);
        return file_.RolloverBytes();
    }
    // Writes every queued line now and returns once it is on disk (tests read the log after this).
    void Flush();
    // For tests: while held, the writer thread writes nothing (Flush, pause and quit still do).
    void HoldWrites(bool held);
    // Lines handed to the file so far, and writes made (a write takes a whole batch).
    uint64_t linesWritten() const;
    int writes() const;

    static bool IsValidName(std::string_view name);
    // Empty when the event may be recorded, else why not.
    static std::string Refusal(const std::string& name, const std::optional<AppEventParameters>& parameters);

    // Told every line as it is written to the log (a front end that shows them, the browser's
    // console); empty when nobody listens.
    std::function<void(const std::string& line)> onLine;

    void Frame() override;
    void Pause(bool paused) override;
    void Quit() override;

private:
    void Write(const std::string& kind, const AppEvent* event);
    // Queues a finished line for the writer (stamped with the install id), starting the writer.
    void Queue(nlohmann::json line);
    void EnsureInstallId();
    // Opens the log on first use; false (after one warning) when it cannot be opened.
    bool OpenLog();
    void WriterLoop();
    // Appends what is queued; the caller holds writeMutex_.
    void WriteQueued();

    bool initialized_ = false;
    bool initPending_ = false;
    std::vector<std::function<void()>> onInit_;
    std::deque<AppEvent> events_;
    int activations_ = 0;
    int initCalls_ = 0;
    uint64_t sequence_ = 0;
    std::string session_;
    AnalyticsConsent consent_ = AnalyticsConsent::Unanswered;
    std::string installId_;
    bool waiting_ = false;
    std::vector<nlohmann::json> held_;
    std::set<std::string> refusedNames_;

    // The queue is shared with the writer thread; the file only ever under writeMutex_.
    AppendOnlyLog file_;
    bool opened_ = false;
    bool openFailed_ = false;
    mutable std::mutex queueMutex_;
    std::condition_variable wake_;
    std::string queue_;
    size_t queuedLines_ = 0;
    bool stop_ = false;
    bool writerHeld_ = false;
    mutable std::mutex writeMutex_;
    uint64_t linesWritten_ = 0;
    int writes_ = 0;
    std::thread writer_;
};

}  // namespace platform
