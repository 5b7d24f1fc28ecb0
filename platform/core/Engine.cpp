/*
 * Drives the game: Tick advances the clocks, then runs starts, fixed steps, updates, routines,
 * late updates, destruction and scene changes in a fixed order. Components are held by plain
 * pointer beside a token that tells whether they are still alive, and those overriding a per-frame
 * callback also sit in a dispatch list for it. Callbacks may add or remove components at any
 * point, so removal only blanks a list slot, destruction waits in a queue, and Compact closes the
 * gaps at the end of the frame. Pause and quit go to components first, then systems, then hooks.
 */
#include "platform/core/Engine.h"

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
// Not owned. The latest engine built takes this place, and destroying it leaves null, not the
// engine before it.
Engine* current = nullptr;
}

void LogCallbackException(const char* what, const char* detail) {
    Debug::LogError(std::string("exception in ") + what + ": " + detail);
}

Engine::Engine(EngineOptions options) {
    if (current) Debug::LogWarning("a second engine replaces the first");
    current = this;
    Time::Bind(&time_);
    Random::InitState(options.seed);
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    inFrame_ = false;
    // Components the scenes free below must not reach back into lists that are going away.
    for (const auto& e : components_) {
        // The token is asked first, because the component pointer may dangle once the component is
        // gone.
        if (e.token->alive) e.component->listedIn_ = nullptr;
    }
    // Scenes go before the systems, so NotifySceneUnloading still has systems to visit.
    scenes_->UnloadAll();
    scheduler_.Clear();
    systems_.clear();
    components_.clear();
    if (current == this) {
        current = nullptr;
        Time::Bind(nullptr);
    }
}

// Throws when there is no engine; TryCurrent returns null instead.
Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::Register(Component& c) {
    components_.push_back({&c, c.Token()});
    // A component already in the lists must not enter them twice, or it would be called twice a
    // frame.
    if (c.listedIn_) return;
    c.listedIn_ = this;
    const uint8_t callbacks = c.type().callbacks();
    const uint8_t bits[kListCount] = {kCallFixedUpdate, kCallUpdate, kCallLateUpdate};
    for (int k = 0; k < kListCount; ++k) {
        // A class overriding Update and LateUpdate has mask 2 | 4 = 6, so it skips list 0 and
        // joins lists 1 and 2.
        if (!(callbacks & bits[k])) continue;
        c.listIndex_[k] = static_cast<int32_t>(lists_[k].size());
        lists_[k].push_back(&c);
    }
}

// Blanks the slots instead of erasing them: Dispatch may be walking the list, and erasing would
// shift the positions other components have stored. The raised count makes the next Compact do its
// work.
void Engine::Unlist(Component& c) {
    ++deadEntries_;
    for (int k = 0; k < kListCount; ++k) {
        const int32_t i = c.listIndex_[k];
        if (i >= 0 && static_cast<size_t>(i) < lists_[k].size() && lists_[k][i] == &c) lists_[k][i] = nullptr;
        c.listIndex_[k] = -1;
    }
    c.listedIn_ = nullptr;
}

void Engine::PendStart(Component& c) { pendingStart_.push_back({&c, c.Token()}); }

// The flag tells ProcessDestroyQueue which type to cast the target back to.
void Engine::QueueDestroy(GameObject& obj) { destroyQueue_.push_back({&obj, obj.Token(), true}); }
void Engine::QueueDestroy(Component& c) { destroyQueue_.push_back({&c, c.Token(), false}); }

void Engine::NotifySceneUnloading(Scene& scene) {
    for (auto& s : systems_) {
        EngineSystem* sys = s.get();
        Guard("scene unloading", [&] { sys->SceneUnloading(scene); });
    }
}

// Calls f on the list's components in the order they were listed. The reference is to the vector
// itself, so it stays good when a callback makes the vector reallocate.
template <class F>
void Engine::Dispatch(List list, const char* what, F&& f) {
    // Components listed during the pass wait for the next one; the list may grow under us, so it is
    // indexed afresh each time.
    std::vector<Component*>& l = lists_[list];
    const size_t n = l.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = l[i];
        // Null slots come from Unlist. An enabled component whose Start has not run yet is passed
        // over too, so Start comes before its first per-frame callback.
        if (!c || !c->Alive() || !c->enableLive_ || !c->started_) continue;
        Guard(what, [&] { f(*c); });
    }
}

void Engine::RunPendingStarts() {
    // Index loop: a Start may enable more components, which then start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Read in place, not copied: the token's count need not move, and the entry is not used
        // after Start (which may grow the list).
        if (!pendingStart_[i].token->alive) continue;
        Component* c = pendingStart_[i].component;
        // A component disabled before its Start is dropped with the list below, so it needs
        // another PendStart to be started later.
        if (c->started_ || !c->enableLive_) continue;
        // Set before the call, so a second entry for the same component does not start it again.
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
    }
    pendingStart_.clear();
}

void Engine::ProcessDestroyQueue() {
    // Destroys queued by the callbacks below run in a further round; the two lists trade places so
    // neither is allocated afresh each frame.
    while (!destroyQueue_.empty()) {
        destroying_.swap(destroyQueue_);
        for (const DestroyEntry& e : destroying_) {
            // A target may be queued twice, or go with its object earlier in the round; its token
            // then shows it is dead.
            if (!e.token->alive) continue;
            if (e.isObject) {
                Lifecycle::DestroyObject(*static_cast<GameObject*>(e.target));
            } else {
                Lifecycle::DestroyComponent(*static_cast<Component*>(e.target));
            }
        }
        destroying_.clear();
    }
}

// Runs at the end of Tick, when no Dispatch is walking the lists. Order is kept: [A, null, B]
// becomes [A, B], and B's stored position changes from 2 to 1.
void Engine::Compact() {
    if (deadEntries_ == 0) return;
    deadEntries_ = 0;
    std::erase_if(components_, [](const Entry& e) { return !e.token->alive; });
    for (int k = 0; k < kListCount; ++k) {
        std::vector<Component*>& l = lists_[k];
        size_t w = 0;
        for (size_t i = 0; i < l.size(); ++i) {
            Component* c = l[i];
            if (!c) continue;
            c->listIndex_[k] = static_cast<int32_t>(w);
            l[w++] = c;
        }
        l.resize(w);
    }
}

void Engine::Tick(int64_t realFrameMicros) {
    if (realFrameMicros < 0) realFrameMicros = 0;
    inFrame_ = true;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaMicros = realFrameMicros;
    t.unscaledTimeMicros += realFrameMicros;
    // Only game time is capped and scaled. With a maximum of 100,000 and a scale of 0.5, a frame
    // of 250,000 adds all of it to unscaled time but 50,000 to game time.
    int64_t capped = std::min(realFrameMicros, t.maximumDeltaMicros);
    t.deltaMicros = gameTimeHeld_ ? 0 : std::llround(static_cast<double>(capped) * t.timeScale);
    t.timeMicros += t.deltaMicros;
    input_.BeginFrame();

    RunPendingStarts();
    // Catches up in whole steps and carries the rest over: with steps of 20,000, a first frame of
    // 50,000 runs two and leaves 10,000. The step must be above zero, or the loop would not end.
    while (t.fixedTimeMicros + t.fixedDeltaMicros <= t.timeMicros) {
        t.fixedTimeMicros += t.fixedDeltaMicros;
        t.inFixedStep = true;
        Dispatch(kFixedList, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i) {
            EngineSystem* sys = systems_[i].get();
            Guard("fixed step", [&] { sys->FixedStep(); });
        }
        t.inFixedStep = false;
    }
    // Starts whatever the fixed steps enabled, so it can take part in this frame's Update.
    RunPendingStarts();
    Dispatch(kUpdateList, "Update", [](Component& c) { c.Update(); });
    // Routines resume after every Update and before the systems' Frame and LateUpdate.
    scheduler_.ResumeReady(t.frameCount, t.timeMicros, t.unscaledTimeMicros);
    for (size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem* sys = systems_[i].get();
        Guard("frame", [&] { sys->Frame(); });
    }
    Dispatch(kLateList, "LateUpdate", [](Component& c) { c.LateUpdate(); });

    // Objects destroyed during the frame go before the scenes are processed; the second call below
    // takes those queued by the scene work.
    ProcessDestroyQueue();
    inFrame_ = false;
    scenes_->ProcessFrameEnd();
    ProcessDestroyQueue();
    for (size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem* sys = systems_[i].get();
        Guard("frame end", [&] { sys->FrameEnd(); });
    }
    for (auto& h : hooks_) {
        if (h.frameEnd) Guard("frame end hook", h.frameEnd);
    }
    Compact();
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, since the callback may register components and move the vector's storage.
        Entry e = components_[i];
        if (!e.token->alive || !e.component->enableLive_) continue;
        Component* c = e.component;
        if (!(c->type().callbacks() & kCallApplicationPause)) continue;
        Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
    for (size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem* sys = systems_[i].get();
        Guard("pause", [&] { sys->Pause(paused); });
    }
    for (auto& h : hooks_) {
        if (h.pause) Guard("pause hook", [&] { h.pause(paused); });
    }
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so one that calls Quit again returns at once.
    quitRequested_ = true;
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry e = components_[i];
        if (!e.token->alive || !e.component->enableLive_) continue;
        Component* c = e.component;
        if (!(c->type().callbacks() & kCallApplicationQuit)) continue;
        Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
    for (size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem* sys = systems_[i].get();
        Guard("quit", [&] { sys->Quit(); });
    }
    for (auto& h : hooks_) {
        if (h.quit) Guard("quit hook", h.quit);
    }
}

size_t Engine::LiveComponentCount() const {
    size_t n = 0;
    // Dead entries stay in the vector until Compact, so its size alone would count too many.
    for (const auto& e : components_) n += e.token->alive ? 1 : 0;
    return n;
}

size_t Engine::LiveObjectCount() const {
    size_t n = 0;
    for (const auto& s : scenes_->Scenes()) n += s->ObjectCount();
    return n;
}

// The Application functions forward to the current engine and throw when none is running.
void Application::targetFrameRate(int fps) { Engine::Current().targetFrameRate(fps); }
int Application::targetFrameRate() { return Engine::Current().targetFrameRate(); }
std::string Engine::picturesFolder() const {
    // A folder set outright wins. Otherwise a data folder of /tmp/run gives /tmp/run/Screenshots,
    // and with neither set the result is empty.
    if (!picturesFolder_.empty() || dataFolder_.empty()) return picturesFolder_;
    return (std::filesystem::path(dataFolder_) / "Screenshots").string();
}

std::string Application::persistentDataPath() { return Engine::Current().dataFolder(); }
void Application::Quit() { Engine::Current().Quit(); }

}  // namespace platform
