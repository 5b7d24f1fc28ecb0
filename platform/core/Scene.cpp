/*
 * Owns a scene's root objects and keeps an object count and a tag index beside them. Enter and
 * Leave update both the count and the index, and each indexed object stores its slot in its tag's
 * list so that removal needs no search. Taking or adding a root moves ownership and leaves the
 * count and index alone.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

Scene::~Scene() {
    // The objects leave while the index they leave is still here.
    roots_.clear();
}

const std::vector<GameObject*>& Scene::ObjectsWithTag(const std::string& tag) const {
    // One shared empty list gives unknown tags a valid reference without adding an entry to the
    // map.
    static const std::vector<GameObject*> none;
    auto it = tagged_.find(tag);
    return it == tagged_.end() ? none : it->second;
}

void Scene::Enter(GameObject& obj) {
    ++objectCount_;
    Index(obj);
}

void Scene::Leave(GameObject& obj) {
    --objectCount_;
    Unindex(obj);
}

void Scene::Index(GameObject& obj) {
    if (obj.tag_ == "Untagged") return;
    auto& list = tagged_[obj.tag_];
    obj.tagSlot_ = static_cast<int>(list.size());
    list.push_back(&obj);
}

void Scene::Unindex(GameObject& obj) {
    if (obj.tagSlot_ < 0) return;
    // The list is looked up by the object's current tag, so a tag change has to unindex before
    // tag_ is overwritten.
    auto it = tagged_.find(obj.tag_);
    if (it != tagged_.end()) {
        auto& list = it->second;
        const size_t i = static_cast<size_t>(obj.tagSlot_);
        if (i < list.size() && list[i] == &obj) {
            // The last entry fills the gap: removing B from [A, B, C] leaves [A, C] with C's slot
            // set to 1. When obj is itself last, this rewrites its own slot, which is why the
            // reset to -1 comes afterwards.
            list[i] = list.back();
            list[i]->tagSlot_ = static_cast<int>(i);
            list.pop_back();
        }
    }
    obj.tagSlot_ = -1;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& obj) {
    // From the end: an unloading scene gives up its roots last first, and new roots are appended.
    auto rit = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& p) { return p.get() == &obj; });
    if (rit == roots_.rend()) return nullptr;
    // A reverse iterator's base lies one past its element, so it is advanced once to get the
    // forward iterator to obj.
    auto it = std::next(rit).base();
    // Ownership moves out before the erase, which would otherwise destroy the object.
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> obj, int index) {
    // A negative or too large index appends.
    if (index < 0 || index >= static_cast<int>(roots_.size())) {
        roots_.push_back(std::move(obj));
    } else {
        roots_.insert(roots_.begin() + index, std::move(obj));
    }
}

int Scene::RootIndex(const GameObject& obj) const {
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == &obj) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform
