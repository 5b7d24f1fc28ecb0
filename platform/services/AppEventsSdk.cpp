/*
 * Builds JSON lines from events and lifecycle calls, then appends them to a log off the calling
 * thread. Write makes a line and either parks it in held_ while the player's answer is awaited or
 * passes it to Queue, which adds the install id and the text to queue_. WriteQueued, run by the
 * writer thread or by Flush, moves that text to the file. Two mutexes split the work: queueMutex_
 * guards the queue and its flags, writeMutex_ the file and its totals, and where both are held
 * writeMutex_ is taken first. Consent, held lines and events have no lock, so the public calls
 * that touch them belong on one thread.
 */
#include "platform/services/AppEventsSdk.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/core/Version.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {

namespace {

constexpr auto kWriteEvery = std::chrono::seconds(1);
// Lines held while the player has not answered; past this the oldest go.
constexpr size_t kMaxHeldLines = AppEventsSdk::kRecentEvents;

// The moment a line is made, in UTC: "2026-12-22T09:00:00.123Z".
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Whole seconds go through gmtime_r and the rest is printed as three digits: 1500 ms gives
    // second 1 and ".500".
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];  // room for any value the compiler can imagine in each field
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
    return text;
}

}  // namespace

AppEventsSdk::AppEventsSdk() {
    // The session is named after the local clock at start, which tests set, so traces compare.
    char buf[24];
    // Sixteen hex digits and the terminator take 17 of the 24 bytes; the zero padding keeps
    // session names the same length.
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Clock::NowTicks()));
    session_ = buf;
    const std::string stored = PlayerPrefs::GetString(kConsentKey);
    // Stored text other than "on" or "off", the empty string included, counts as no answer.
    consent_ = stored == "on" ? AnalyticsConsent::On : stored == "off" ? AnalyticsConsent::Off : AnalyticsConsent::Unanswered;
    installId_ = PlayerPrefs::GetString(kInstallIdKey);
}

// The order matters: raise stop_ under the lock so the writer cannot miss it between testing and
// sleeping, wake it, join it, then flush. The loop leaves on stop_ without writing, so the last
// Flush is what saves lines still queued.
AppEventsSdk::~AppEventsSdk() {
    {
        std::lock_guard lock(queueMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
    Flush();
}

void AppEventsSdk::AskWhenUnanswered() { waiting_ = consent_ == AnalyticsConsent::Unanswered; }

// Leaves the waiting state first, so that lines made from here on are queued or dropped instead of
// held.
void AppEventsSdk::SetConsent(bool on) {
    waiting_ = false;
    consent_ = on ? AnalyticsConsent::On : AnalyticsConsent::Off;
    PlayerPrefs::SetString(kConsentKey, on ? "on" : "off");
    if (!on) {
        held_.clear();
        installId_.clear();
        PlayerPrefs::DeleteKey(kInstallIdKey);
        {
            // Nothing queued from before the answer is written after it.
            std::lock_guard lock(queueMutex_);
            queue_.clear();
            // The count is cleared with the text because the writer wakes on the count, not on the
            // text.
            queuedLines_ = 0;
        }
        PlayerPrefs::Save();
        return;
    }
    EnsureInstallId();
    PlayerPrefs::Save();
    std::vector<nlohmann::json> held = std::move(held_);
    held_.clear();
    // When the log cannot be opened, the held lines are dropped here with the local vector.
    if (!OpenLog()) return;
    for (nlohmann::json& line : held) Queue(std::move(line));
}

// Leaves waiting_ and the install id alone, so a run that is not waiting goes on recording under
// the same id.
void AppEventsSdk::ClearConsent() {
    consent_ = AnalyticsConsent::Unanswered;
    PlayerPrefs::DeleteKey(kConsentKey);
    PlayerPrefs::Save();
}


std::string AppEventsSdk::NewInstallId() {
    std::random_device source;
    std::string id;
    char hex[9];
    // Four draws of eight digits each make the 32; hex has a ninth byte for the terminator.
    for (int i = 0; i < 4; ++i) {
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(source()));
        id += hex;
    }
    return id;
}

void AppEventsSdk::EnsureInstallId() {
    // A stored id that is not one of ours (edited by hand) is replaced, not written into every line.
    if (installId_.size() == 32 && installId_.find_first_not_of("0123456789abcdef") == std::string::npos) return;
    installId_ = NewInstallId();
    PlayerPrefs::SetString(kInstallIdKey, installId_);
    PlayerPrefs::Save();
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

// Calls made before the next frame share one "init" line and only add their callbacks. Once
// initialised, Frame is called directly, so the callback runs before Init returns.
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
    // The list is emptied before the callbacks run, since one of them may call Init, which adds to
    // onInit_ and re-enters Frame.
    auto callbacks = std::move(onInit_);
    onInit_.clear();
    for (auto& cb : callbacks) Engine::Guard("app-events init callback", cb);
}

void AppEventsSdk::ActivateApp() {
    ++activations_;
    Write("activate", nullptr);
}

std::string AppEventsSdk::Refusal(const std::string& name, const std::optional<AppEventParameters>& parameters) {
    constexpr const char* kRule = "is not 1 to 40 letters, digits or underscores starting with a letter";
    if (!IsValidName(name)) return std::string("its name ") + kRule;
    if (!parameters) return {};
    if (parameters->size() > kMaxParameters) {
        return "it has " + std::to_string(parameters->size()) + " parameters, more than " +
               std::to_string(kMaxParameters);
    }
    for (const auto& [key, value] : *parameters) {
        if (!IsValidName(key)) return "parameter name '" + key + "' " + kRule;
        if (const auto* text = std::get_if<std::string>(&value); text && text->size() > kMaxValueLength) {
            return "the value of '" + key + "' is " + std::to_string(text->size()) + " characters, more than " +
                   std::to_string(kMaxValueLength);
        }
    }
    return {};
}

// Accepted events enter the in-memory list whatever the consent; only Write looks at that. Refused
// ones return before sequence_ moves, so they leave no gap in the numbers.
void AppEventsSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                               const std::optional<AppEventParameters>& parameters) {
    if (const std::string why = Refusal(name, parameters); !why.empty()) {
        if (refusedNames_.insert(name).second) {
            Debug::LogWarning("app events: event '" + name + "' is not recorded: " + why);
        }
        return;
    }
    AppEvent e;
    e.time = static_cast<double>(Time::unscaledTimeMicros()) / 1e6;
    e.sequence = sequence_++;
    e.name = name;
    e.valueToSum = valueToSum;
    e.parameters = parameters;
    events_.push_back(e);
    if (events_.size() > kRecentEvents) events_.pop_front();
    // The pointer stays good after pop_front, which removes only the oldest element.
    Write("event", &events_.back());
}

std::string AppEventsSdk::LogPath() const {
    Engine* engine = Engine::TryCurrent();
    if (!engine || engine->logFolder().empty()) return {};
    return (std::filesystem::path(engine->logFolder()) / "analytics.jsonl").string();
}

void AppEventsSdk::Write(const std::string& kind, const AppEvent* event) {
    // While waiting, OpenLog is not called, so no log file is opened before the player has
    // answered.
    if (!waiting_ && (consent_ == AnalyticsConsent::Off || !OpenLog())) return;
    nlohmann::json line;
    line["session"] = session_;
    line["kind"] = kind;
    if (event) {
        line["time"] = event->time;
        line["seq"] = event->sequence;
        line["name"] = event->name;
        // A missing value or parameter set is written as null, so event lines all have the same
        // keys.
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
    // Stamped when the line is made, so a held line keeps its own time however late it is written.
    line["ts"] = UtcNow();
    line["app_version"] = std::string(AppVersion());
    if (waiting_) {
        held_.push_back(std::move(line));
        if (held_.size() > kMaxHeldLines) held_.erase(held_.begin());
        return;
    }
    EnsureInstallId();
    Queue(std::move(line));
}

bool AppEventsSdk::OpenLog() {
    // The main thread's own flag: the writer may be rolling the file over right now.
    if (opened_ || openFailed_) return opened_;
    const std::string path = LogPath();
    // An empty path does not set openFailed_, so a later line tries again; a failed Open is final
    // for this object.
    if (path.empty()) return false;
    std::string why;
    std::lock_guard lock(writeMutex_);
    if (!file_.Open(path, why)) {
        openFailed_ = true;
        Debug::LogWarning("app events: cannot open " + path + " (" + why + "); events stay in memory only");
        return false;
    }
    opened_ = true;
    return true;
}

void AppEventsSdk::Queue(nlohmann::json line) {
    // The id is added here and not in Write because held lines are made before there may be one.
    line["install_id"] = installId_;
    std::string text = line.dump();
    if (onLine) onLine(text);
    text += '\n';
#ifdef __EMSCRIPTEN__
    // A page has no threads: the line goes into the page's memory file system at once.
    {
        std::lock_guard lock(queueMutex_);
        queue_ += text;
        ++queuedLines_;
    }
    Flush();
    return;
#endif
    {
        std::lock_guard lock(queueMutex_);
        queue_ += text;
        ++queuedLines_;
        // The thread starts with the first queued line, and the check under the lock keeps it to
        // one.
        if (!writer_.joinable() && !stop_) writer_ = std::thread([this] { WriterLoop(); });
    }
    wake_.notify_one();
}

void AppEventsSdk::WriterLoop() {
    std::unique_lock lock(queueMutex_);
    while (!stop_) {
        wake_.wait(lock, [this] { return stop_ || (!writerHeld_ && queuedLines_ > 0); });
        if (stop_) break;
        // Released before writing: WriteQueued locks queueMutex_ itself, and callers can keep
        // queuing during the disk work.
        lock.unlock();
        {
            std::lock_guard write(writeMutex_);
            WriteQueued();
        }
        lock.lock();
        // At most one write a second: what comes meanwhile waits for the next batch.
        wake_.wait_for(lock, kWriteEvery, [this] { return stop_; });
    }
}

// Swapping under the lock keeps the lock short. With three lines queued, lines becomes 3 and the
// queue is left empty; if the file is not open, those three are discarded.
void AppEventsSdk::WriteQueued() {
    std::string batch;
    size_t lines = 0;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
        lines = queuedLines_;
        queuedLines_ = 0;
    }
    if (lines == 0 || !file_.IsOpen()) return;
    // A disk that refuses the batch loses it whole (the file keeps only whole lines); the game goes on.
    linesWritten_ += file_.AppendLines(batch);
    // Counts attempts, so a batch the disk refused is included.
    ++writes_;
}

void AppEventsSdk::HoldWrites(bool held) {
    {
        std::lock_guard lock(queueMutex_);
        writerHeld_ = held;
    }
    // On release the writer must test its condition again, or lines queued during the hold would
    // wait for the next notification.
    wake_.notify_all();
}

// Taking writeMutex_ first waits out a batch the writer is appending, so older lines reach the
// file before newer ones.
void AppEventsSdk::Flush() {
    std::lock_guard write(writeMutex_);
    WriteQueued();
}

uint64_t AppEventsSdk::linesWritten() const {
    std::lock_guard write(writeMutex_);
    return linesWritten_;
}

int AppEventsSdk::writes() const {
    std::lock_guard write(writeMutex_);
    return writes_;
}

void AppEventsSdk::Pause(bool paused) {
    if (paused) Flush();
}

void AppEventsSdk::Quit() { Flush(); }

}  // namespace platform
