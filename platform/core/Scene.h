// Scene: a loaded set of root objects, built by the builder registered for its build index.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
    // Every object of the scene, the roots' hierarchies included (kept as objects come and go).
    size_t ObjectCount() const { return objectCount_; }
    // The scene's objects with this tag, active or not, in no particular order; kept as objects
    // come, go and change tags, so finding them costs no walk. "Untagged" is not indexed (empty).
    const std::vector<GameObject*>& ObjectsWithTag(const std::string& tag) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend class Lifecycle;

    std::unique_ptr<GameObject> TakeRoot(GameObject& obj);
    void AddRoot(std::unique_ptr<GameObject> obj, int index = -1);
    int RootIndex(const GameObject& obj) const;
    // An object joins or leaves the scene (its count and its tag's list).
    void Enter(GameObject& obj);
    void Leave(GameObject& obj);
    void Index(GameObject& obj);
    void Unindex(GameObject& obj);

    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    size_t objectCount_ = 0;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
