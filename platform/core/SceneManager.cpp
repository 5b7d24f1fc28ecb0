/*
 * Keeps the registered scene builders and the loaded scenes, and carries out loads and unloads.
 * Slot 0 of scenes_ is the persistent scene, and the code relies on that position throughout.
 * Loads asked for during a frame wait in pending_ and asynchronous ones in async_, until
 * ProcessFrameEnd runs them; outside a frame a plain load runs at once. Both routes end in
 * Perform, which builds the scene with callbacks suspended, then activates it and announces it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"

namespace platform {

SceneManager::SceneManager() {
    // This must be the first scene added, since unloading and PersistentScene find it by index 0.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    // Until a scene loads, new objects land in an empty untitled scene.
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() { return Engine::Current().scenes(); }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    auto& self = Instance();
    // Registering an index again replaces its earlier entry, so a lookup by index has one possible
    // match.
    std::erase_if(self.entries_, [&](const Entry& e) { return e.buildIndex == buildIndex; });
    self.entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Instance().entries_.size()); }

// The pointer refers into entries_, so a later Register can invalidate it.
const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const auto& e : entries_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
    for (const auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Instance().Request(buildIndex, mode); }

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto& self = Instance();
    const Entry* e = self.FindEntry(name);
    if (!e) {
        Debug::LogError("scene '" + name + "' is not registered");
        return;
    }
    self.Request(e->buildIndex, mode);
}

void SceneManager::Request(int buildIndex, LoadSceneMode mode) {
    if (!FindEntry(buildIndex)) {
        Debug::LogError("scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    if (Engine::Current().inFrame()) {
        pending_.emplace_back(buildIndex, mode);
    } else {
        Perform(buildIndex, mode);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& self = Instance();
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    if (!self.FindEntry(buildIndex)) {
        Debug::LogError("scene with build index " + std::to_string(buildIndex) + " is not registered");
        // An unknown scene yields an operation that is already done, so code polling it does not
        // wait forever; completed is not invoked on this path.
        op->done_ = true;
        return op;
    }
    self.async_.push_back(op);
    return op;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto& self = Instance();
    // A request to unload the persistent scene is ignored.
    if (&scene == self.scenes_[0].get()) return;
    self.Unload(scene, true);
}

Scene& SceneManager::GetActiveScene() { return Instance().Active(); }

Scene& SceneManager::Active() { return *active_; }

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (const auto& s : Instance().scenes_) out.push_back(s.get());
    return out;
}

Scene& SceneManager::PersistentScene() { return *Instance().scenes_[0]; }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return Instance().sceneLoaded_; }

void SceneManager::ProcessFrameEnd() {
    // Background loads finish their loading one frame after they were asked for, then wait for
    // activation; activation happens here, at the end of a frame.
    for (size_t i = 0; i < async_.size();) {
        // Holding a shared pointer keeps the operation alive after it is erased from the list
        // below.
        auto op = async_[i];
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            op->progress_ = 0.9f;
            ++i;
            continue;
        }
        if (!op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Erasing first lets code run by Perform start further loads without disturbing this
        // entry. The index stays put because the next operation has moved into its place.
        async_.erase(async_.begin() + static_cast<long>(i));
        Perform(op->buildIndex_, op->mode_);
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Invoke(*op);
    }
    // Taking the list away first means requests queued while these loads run collect in pending_
    // for a later call, instead of growing the vector being iterated.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& [index, mode] : pending) Perform(index, mode);
}

void SceneManager::Unload(Scene& scene, bool replaceActive) {
    // Listeners are told while the roots still exist and the scene still reads as loaded.
    Engine::Current().NotifySceneUnloading(scene);
    scene.loaded_ = false;
    while (!scene.roots_.empty()) {
        GameObject* root = scene.roots_.back().get();
        // A root that is already dead is just dropped, without going through DestroyObject again.
        if (!root->Alive()) {
            scene.roots_.pop_back();
            continue;
        }
        Lifecycle::DestroyObject(*root);
    }
    // This is compared before the erase below, which frees the scene and leaves the reference
    // dangling.
    bool wasActive = active_ == &scene;
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    if (wasActive) active_ = nullptr;
    if (wasActive && replaceActive) {
        // Fewer than two scenes means just the persistent one is left, so an empty scene is added
        // to receive new objects; otherwise the most recently added scene becomes active.
        if (scenes_.size() < 2) scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        active_ = scenes_.back().get();
    }
}

void SceneManager::Perform(int buildIndex, LoadSceneMode mode) {
    const Entry* entry = FindEntry(buildIndex);
    if (!entry) return;
    // The builder and name are copied because the builder may call Register, which can move or
    // remove the entry while it is in use.
    Builder builder = entry->builder;
    std::string name = entry->name;
    if (mode == LoadSceneMode::Single) {
        while (scenes_.size() > 1) Unload(*scenes_.back(), false);
        active_ = nullptr;
    }
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
    // The reference survives growth of scenes_, since the vector holds pointers and the Scene
    // itself stays put.
    Scene& scene = *scenes_.back();
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = &scene;
    building_.push_back(&scene);
    Lifecycle::Suspend();
    Engine::Guard("scene builder", [&] { builder(scene); });
    // Callbacks must be resumed before the activation passes below, which fire awake and enable
    // for what was built.
    Lifecycle::Resume();
    building_.pop_back();
    Lifecycle::ActivateScene(scene);
    // A builder may have moved objects into the persistent scene; they wake with the rest.
    Lifecycle::ActivateScene(*scenes_[0]);
    // Listeners run last, so they see a scene whose objects have been through activation.
    sceneLoaded_.Invoke(scene, mode);
}

void SceneManager::UnloadAll() {
    // Queued loads are discarded first so that none can bring a scene back after the teardown.
    pending_.clear();
    async_.clear();
    while (scenes_.size() > 1) Unload(*scenes_.back(), false);
    // The persistent scene goes after the others, so its objects are still there while those
    // scenes are torn down.
    if (!scenes_.empty()) Unload(*scenes_[0], false);
    active_ = nullptr;
}

}  // namespace platform
