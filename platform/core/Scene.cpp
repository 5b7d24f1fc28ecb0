#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

size_t Scene::ObjectCount() const {
    size_t n = 0;
    for (const auto& r : roots_) r->ForEachInHierarchy([&](GameObject&) { ++n; });
    return n;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> obj, int index) {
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
