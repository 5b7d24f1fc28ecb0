// ObjectPool: inactive scene objects kept by scene-object name for the fruit placer and the splashes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace knife {

// Used through its static members only. The pool outlives scene loads; its handles read null once
// their scene is gone, and both takers skip such entries.
class ObjectPool {
public:
    static ObjectPool* instance;
    // Key: template name + "(Clone)"; value: the pooled objects, oldest first.
    static std::map<std::string, std::vector<platform::Ref<platform::GameObject>>> pool;

    // A fruit, obstacle or board from "Fruits/<name>", at a world position; a reused fruit gets
    // its slices back. Null (with a log line) when nothing is registered at that path.
    static platform::GameObject* Get(const std::string& name, const platform::Vector3& position,
                                     platform::Transform* parent);
    // An effect object, 0.5 below the given point.
    static platform::GameObject* GetEffect(const std::string& name, const platform::Vector3& position,
                                           platform::Transform* parent);
    // Pools the object (inactive) and returns it; a "fruit_4(Clone)" is destroyed instead (null).
    static platform::GameObject* Return(platform::GameObject& o);
    // Forgets every pooled object; the objects stay where they are, inactive.
    static void Reset();

private:
    // The oldest pooled object of that name that still exists, taken out of the pool; or null.
    static platform::GameObject* TakePooled(const std::string& key);
    static platform::GameObject* Create(const std::string& path, const platform::Vector3& position,
                                        platform::Transform* parent);
};

}  // namespace knife
