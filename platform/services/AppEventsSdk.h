// The app-events SDK as a local sink: initialise, activate, log events as JSON lines in the data folder.
#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// One per engine (Engine::Current().GetSystem<AppEventsSdk>()). Every event and activation is
// appended to <data folder>/analytics.jsonl; the most recent kRecentEvents stay in memory, so a run of
// any length holds the same memory.
class AppEventsSdk final : public EngineSystem {
public:
    AppEventsSdk();
    static AppEventsSdk& Current();

    bool IsInitialized() const { return initialized_; }
    // Completes on the next frame, then runs onComplete.
    void Init(std::function<void()> onComplete);
    void ActivateApp();
    // A name or parameter name that is not 1 to 40 letters, digits or underscores starting with a
    // letter is still recorded, with a warning.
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
    void SetLogRolloverBytes(uint64_t bytes) { file_.SetRolloverBytes(bytes); }
    uint64_t LogRolloverBytes() const { return file_.RolloverBytes(); }

    static bool IsValidName(std::string_view name);

    // Told every line as it is written to the log (a front end that shows them, the browser's
    // console); empty when nobody listens.
    std::function<void(const std::string& line)> onLine;

    void Frame() override;

private:
    void Write(const std::string& kind, const AppEvent* event);

    bool initialized_ = false;
    bool initPending_ = false;
    std::vector<std::function<void()>> onInit_;
    std::deque<AppEvent> events_;
    int activations_ = 0;
    int initCalls_ = 0;
    uint64_t sequence_ = 0;
    std::string session_;
    AppendOnlyLog file_;
    bool openFailed_ = false;
};

}  // namespace platform
