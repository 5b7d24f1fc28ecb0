// Scene loading by build index or name: at once, in the background with activation held back, or
// additively; objects moved to the persistent scene survive every load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

class Scene;

enum class LoadSceneMode { Single, Additive };

// A background load: progress stops at 0.9 until allowSceneActivation is set.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int framesLeft_ = 1;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers the builder of a scene; the builder creates the scene's objects and wires them.
    static void Register(int buildIndex, std::string name, Builder builder);
    static int sceneCountInBuildSettings();

    // Outside the frame the load happens at once; from game code during a frame it happens when
    // the frame ends, so no running callback loses its object.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(Scene& scene);

    static Scene& GetActiveScene();
    static std::vector<Scene*> LoadedScenes();
    static Scene& PersistentScene();

    static Event<Scene&, LoadSceneMode>& sceneLoaded();

    // Engine internals.
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    SceneManager();
    ~SceneManager();
    void ProcessFrameEnd();
    void UnloadAll();
    Scene* BuildTarget() const { return building_.empty() ? nullptr : building_.back(); }
    Scene& Active();
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }

private:
    static SceneManager& Instance();
    const Entry* FindEntry(int buildIndex) const;
    const Entry* FindEntry(const std::string& name) const;
    void Request(int buildIndex, LoadSceneMode mode);
    void Perform(int buildIndex, LoadSceneMode mode);
    void Unload(Scene& scene, bool replaceActive);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* active_ = nullptr;
    std::vector<Scene*> building_;
    std::vector<std::pair<int, LoadSceneMode>> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    Event<Scene&, LoadSceneMode> sceneLoaded_;
};

}  // namespace platform
