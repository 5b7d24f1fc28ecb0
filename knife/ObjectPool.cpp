/*
 * Reuses inactive scene objects, keyed by object name, before instantiating new ones. Get and
 * GetEffect ask TakePooled for an object under the template's clone key and fall back to Create
 * when there is none. Return files an object under its current name, so a renamed object would not
 * be found under its template again. The map is static, so all callers share it.
 */
#include "knife/ObjectPool.h"

#include <algorithm>

#include "knife/FruitItem.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace knife {

using platform::GameObject;

ObjectPool* ObjectPool::instance = nullptr;
std::map<std::string, std::vector<platform::Ref<GameObject>>> ObjectPool::pool;

namespace {
// The pool's key for a template name. One buffer serves every call: placing runs every few frames
// and the key is only read before the next call.
const std::string& CloneKey(const std::string& name) {
    static std::string key;
    key.assign(name).append("(Clone)");
    return key;
}
}  // namespace

GameObject* ObjectPool::TakePooled(const std::string& key) {
    auto it = pool.find(key);
    if (it == pool.end()) return nullptr;
    auto& list = it->second;
    // Entries whose scene is gone go with the one taken, in a single erase.
    auto live = std::find_if(list.begin(), list.end(), [](const platform::Ref<GameObject>& o) { return o != nullptr; });
    GameObject* o = live == list.end() ? nullptr : live->get();
    // Null entries ahead of the first live one are erased with it: {null, null, A, B} returns A
    // and leaves {B}. If none is live, the whole list is emptied and null is returned.
    list.erase(list.begin(), live == list.end() ? live : live + 1);
    return o;
}

GameObject* ObjectPool::Create(const std::string& path, const platform::Vector3& position,
                               platform::Transform* parent) {
    GameObject* original = platform::Resources::Load<GameObject>(path);
    if (!original) {
        platform::Debug::LogError("object pool: no template at \"" + path + "\"");
        return nullptr;
    }
    GameObject& copy = platform::Instantiate(*original, parent);
    // Set after parenting, so the given point is a world position whatever the parent's own
    // transform.
    copy.transform().position(position);
    return &copy;
}

GameObject* ObjectPool::Get(const std::string& name, const platform::Vector3& position, platform::Transform* parent) {
    if (GameObject* o = TakePooled(CloneKey(name))) {
        o->SetActive(true);
        o->transform().position(position);
        if (auto* fruit = o->GetComponent<FruitItem>()) {
            fruit->ChildPositionReset();
        } else {
            platform::Debug::Log("null");
        }
        return o;
    }
    return Create("Fruits/" + name, position, parent);
}

GameObject* ObjectPool::GetEffect(const std::string& name, const platform::Vector3& position,
                                  platform::Transform* parent) {
    const platform::Vector3 lowered = position - platform::Vector3(0, 0.5f, 0);
    if (GameObject* o = TakePooled(CloneKey(name))) {
        // Moved before it is activated, so anything that begins on activation begins at the new
        // point.
        o->transform().position(lowered);
        o->SetActive(true);
        return o;
    }
    return Create("Fruits/" + name, lowered, parent);
}

// Return an object once per take: a second return would list it twice and hand it to two takers. A
// "fruit_4(Clone)" never enters the pool, so Get builds a new one each time, and the caller must
// not use the old one after this call.
GameObject* ObjectPool::Return(GameObject& o) {
    if (o.name() == "fruit_4(Clone)") {
        platform::Destroy(o);
        return nullptr;
    }
    pool[o.name()].emplace_back(&o);
    o.SetActive(false);
    return &o;
}

void ObjectPool::Reset() { pool.clear(); }

}  // namespace knife
