// Scene: a loaded set of root objects, built by the builder registered for its build index.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }
    // Every object of the scene, the roots' hierarchies included.
    size_t ObjectCount() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend class Lifecycle;

    std::unique_ptr<GameObject> TakeRoot(GameObject& obj);
    void AddRoot(std::unique_ptr<GameObject> obj, int index = -1);
    int RootIndex(const GameObject& obj) const;

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
