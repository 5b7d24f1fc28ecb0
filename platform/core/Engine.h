// Engine: owns time, randomness, scenes, routines and the per-frame dispatch of component callbacks.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/routine/Scheduler.h"

namespace platform {

class Component;
class GameObject;
class Scene;

// A module the engine drives once per frame phase (physics, tweens, the preference writer).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep() {}
    // After routines, before LateUpdate.
    virtual void Frame() {}
    // After destroys and scene loads: the frame's world is final.
    virtual void FrameEnd() {}
    virtual void Pause(bool /*paused*/) {}
    virtual void Quit() {}
    virtual void SceneUnloading(Scene& /*scene*/) {}
};

// Host callbacks for what must survive the process (the preference store): the end of each frame,
// pause and quit.
struct EngineHooks {
    std::function<void()> frameEnd;
    std::function<void(bool)> pause;
    std::function<void()> quit;
};

struct EngineOptions {
    uint64_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame: fixed steps from the capped accumulator, then Update, routines, systems, LateUpdate,
    // deferred destroys and scene loads.
    void Tick(int64_t realFrameMicros);
    void TickSeconds(float seconds) { Tick(Time::SecondsToMicros(seconds)); }

    // Focus loss and return: OnApplicationPause to every live component and every system.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // While held, game time stands still: no scaled time, no fixed steps, so routines and tweens on
    // game time wait; unscaled time, systems and their callbacks go on. A full-screen ad holds it,
    // as a phone pauses the game under the ad's own screen.
    void HoldGameTime(bool held) { gameTimeHeld_ = held; }
    bool gameTimeHeld() const { return gameTimeHeld_; }
    // Flushes what must survive and asks the host loop to stop.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    void AddHooks(EngineHooks hooks) { hooks_.push_back(std::move(hooks)); }

    int targetFrameRate() const { return targetFrameRate_; }
    void targetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The data folder (preferences and progress).
    const std::string& dataFolder() const { return dataFolder_; }
    void dataFolder(std::string folder) { dataFolder_ = std::move(folder); }
    // The folder of the logs and traces; the data folder until one is set.
    const std::string& logFolder() const { return logFolder_.empty() ? dataFolder_ : logFolder_; }
    void logFolder(std::string folder) { logFolder_ = std::move(folder); }
    // The folder screenshots go to; <data folder>/Screenshots until one is set (empty while the data
    // folder is).
    std::string picturesFolder() const;
    void picturesFolder(std::string folder) { picturesFolder_ = std::move(folder); }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }

    // A system of type T, created on first use. Found by a small number each system class draws
    // once, not by hashing its name on every call.
    template <class T>
    T& GetSystem() {
        const size_t type = SystemType<T>();
        if (type < systemByType_.size() && systemByType_[type]) return static_cast<T&>(*systemByType_[type]);
        systems_.push_back(std::make_unique<T>());
        if (systemByType_.size() <= type) systemByType_.resize(type + 1, nullptr);
        systemByType_[type] = systems_.back().get();
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* FindSystem() {
        const size_t type = SystemType<T>();
        return type < systemByType_.size() ? static_cast<T*>(systemByType_[type]) : nullptr;
    }

    // Runs f, catching and logging what it throws, so one failing callback never ends the frame.
    template <class F>
    static void Guard(const char* what, F&& f);

    bool inFrame() const { return inFrame_; }
    size_t LiveComponentCount() const;
    size_t LiveObjectCount() const;

    // Object model internals.
    void Register(Component& c);
    // A dying component leaves the dispatch lists.
    void Unlist(Component& c);
    void QueueDestroy(GameObject& obj);
    void QueueDestroy(Component& c);
    void PendStart(Component& c);
    void NotifySceneUnloading(Scene& scene);

private:
    struct Entry {
        Component* component;
        std::shared_ptr<LifeToken> token;
    };
    enum List { kFixedList, kUpdateList, kLateList, kListCount };
    template <class F>
    void Dispatch(List list, const char* what, F&& f);
    void RunPendingStarts();
    void ProcessDestroyQueue();
    void Compact();

    TimeState time_;
    InputState input_;
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Entry> components_;
    // Per callback, in registration order, the components whose class overrides it; a dying
    // component nulls its own slots, so the lists need no life tokens.
    std::vector<Component*> lists_[kListCount];
    std::vector<Entry> pendingStart_;
    struct DestroyEntry {
        Object* target;
        std::shared_ptr<LifeToken> token;
        bool isObject;  // a GameObject, else a Component
    };
    std::vector<DestroyEntry> destroyQueue_;
    std::vector<DestroyEntry> destroying_;  // the round being processed
    static size_t NextSystemType() {
        static std::atomic<size_t> next{0};
        return next++;
    }
    template <class T>
    static size_t SystemType() {
        static const size_t type = NextSystemType();
        return type;
    }

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemByType_;  // by SystemType<T>(); null where none was made
    std::vector<EngineHooks> hooks_;
    std::string dataFolder_;
    std::string logFolder_;
    std::string picturesFolder_;
    int targetFrameRate_ = -1;
    bool paused_ = false;
    bool gameTimeHeld_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    size_t deadEntries_ = 0;
};

void LogCallbackException(const char* what, const char* detail);

template <class F>
void Engine::Guard(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogCallbackException(what, e.what());
    } catch (...) {
        LogCallbackException(what, "unknown exception");
    }
}

// Application-level settings game code reads and writes.
class Application {
public:
    static void targetFrameRate(int fps);
    static int targetFrameRate();
    static std::string persistentDataPath();
    static void Quit();
};

}  // namespace platform
