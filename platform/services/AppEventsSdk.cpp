#include "platform/services/AppEventsSdk.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"

namespace platform {

AppEventsSdk::AppEventsSdk() {
    // The session is named after the local clock at start, which tests set, so traces compare.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Clock::NowTicks()));
    session_ = buf;
}

AppEventsSdk& AppEventsSdk::Current() { return Engine::Current().GetSystem<AppEventsSdk>(); }

bool AppEventsSdk::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 40) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name[0])) return false;
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
}

void AppEventsSdk::Init(std::function<void()> onComplete) {
    ++initCalls_;
    if (onComplete) onInit_.push_back(std::move(onComplete));
    if (initialized_) {
        Frame();
        return;
    }
    if (!initPending_) {
        initPending_ = true;
        Write("init", nullptr);
    }
}

void AppEventsSdk::Frame() {
    if (initPending_) {
        initPending_ = false;
        initialized_ = true;
        Write("initialized", nullptr);
    }
    if (!initialized_ || onInit_.empty()) return;
    auto callbacks = std::move(onInit_);
    onInit_.clear();
    for (auto& cb : callbacks) Engine::Guard("app-events init callback", cb);
}

void AppEventsSdk::ActivateApp() {
    ++activations_;
    Write("activate", nullptr);
}

void AppEventsSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                               const std::optional<AppEventParameters>& parameters) {
    if (!IsValidName(name)) {
        Debug::LogWarning("app events: event name '" + name +
                          "' is not 1 to 40 letters, digits or underscores starting with a letter");
    }
    if (parameters) {
        for (const auto& [key, value] : *parameters) {
            if (!IsValidName(key)) {
                Debug::LogWarning("app events: parameter name '" + key + "' of event '" + name +
                                  "' is not 1 to 40 letters, digits or underscores starting with a letter");
            }
        }
    }
    AppEvent e;
    e.time = static_cast<double>(Time::unscaledTimeMicros()) / 1e6;
    e.sequence = sequence_++;
    e.name = name;
    e.valueToSum = valueToSum;
    e.parameters = parameters;
    events_.push_back(e);
    if (events_.size() > kRecentEvents) events_.pop_front();
    Write("event", &events_.back());
}

std::string AppEventsSdk::LogPath() const {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->dataFolder().empty()) return {};
    return (std::filesystem::path(engine->dataFolder()) / "analytics.jsonl").string();
}

void AppEventsSdk::Write(const std::string& kind, const AppEvent* event) {
    if (!file_.IsOpen() && !openFailed_) {
        std::string path = LogPath();
        if (path.empty()) return;
        std::string why;
        if (!file_.Open(path, why)) {
            openFailed_ = true;
            Debug::LogWarning("app events: cannot open " + path + " (" + why + "); events stay in memory only");
            return;
        }
    }
    if (!file_.IsOpen()) return;
    nlohmann::json line;
    line["session"] = session_;
    line["kind"] = kind;
    if (event) {
        line["time"] = event->time;
        line["seq"] = event->sequence;
        line["name"] = event->name;
        line["value"] = event->valueToSum ? nlohmann::json(*event->valueToSum) : nlohmann::json(nullptr);
        if (event->parameters) {
            nlohmann::json params = nlohmann::json::object();
            for (const auto& entry : *event->parameters) {
                // A named reference, not a structured binding: lambdas may not capture those before C++20
                // compilers caught up.
                const std::string& key = entry.first;
                std::visit([&](const auto& v) { params[key] = v; }, entry.second);
            }
            line["parameters"] = params;
        } else {
            line["parameters"] = nullptr;
        }
    } else {
        line["time"] = static_cast<double>(Time::unscaledTimeMicros()) / 1e6;
    }
    const std::string text = line.dump();
    file_.Append(text);
    if (onLine) onLine(text);
}

}  // namespace platform
