// Engine-internal: the lifecycle transitions of components and objects (awake, enable, disable,
// destroy, copy), in one place so every path that changes the world fires the same callbacks.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Component;
class GameObject;
class Object;
class Scene;
class Transform;
struct InstantiatePose;

class Lifecycle {
public:
    // While suspended (a scene being built), objects change state without callbacks; the scene's
    // activation pass fires them once building is done.
    static bool Suspended();
    static void Suspend();
    static void Resume();

    // Brings a component's callbacks in line with its object's active state and its enabled flag.
    static void Sync(Component& c);
    // Awake and OnEnable for every active component of the scene, parents first.
    static void ActivateScene(Scene& scene);

    static void QueueDestroy(GameObject& obj);
    static void QueueDestroy(Component& c);
    static void KeepAcrossLoads(GameObject& obj);
    static void DestroyObject(GameObject& obj);
    static void DestroyComponent(Component& c);

    // Each original object and component beside its copy, in the order they were copied.
    using CopyMapping = std::vector<std::pair<const Object*, Object*>>;
    // Copies src and everything below it; the copy's root is named `name`.
    static std::unique_ptr<GameObject> CopyHierarchy(const GameObject& src, std::string name, CopyMapping& mapping);
    // The objects and components a copy of src maps: one pair each.
    static size_t CopiedCount(const GameObject& src);
    static GameObject& Place(const GameObject& original, Transform* parent, const InstantiatePose& pose, bool local);
};

}  // namespace platform
