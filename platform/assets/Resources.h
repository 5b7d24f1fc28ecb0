// Resources: what game code loads by path ("Fruits/fruit_3", "book1/atlas/chapter2/level3",
// "FadeBg"), from the running engine's ResourceRegistry. Load<GameObject> gives the template to
// Instantiate; Load<SomeComponent> the component of that type on a template's root; any other type
// a shared asset. A path that nothing registered yields none.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/assets/ResourceRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

class Resources {
public:
    static ResourceRegistry& Registry() { return Engine::Current().GetSystem<ResourceRegistry>(); }

    template <class T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Registry().LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* root = Registry().LoadTemplate(path);
            return root ? root->GetComponent<T>() : static_cast<T*>(nullptr);
        } else {
            return Registry().Load<T>(path);
        }
    }

    static void RegisterTemplate(std::string path, std::unique_ptr<GameObject> root) {
        Registry().RegisterTemplate(std::move(path), std::move(root));
    }
    static void RegisterTemplate(std::string path, ResourceRegistry::TemplateBuilder build) {
        Registry().RegisterTemplate(std::move(path), std::move(build));
    }
    template <class T>
    static void Register(std::string path, std::shared_ptr<T> asset) {
        Registry().Register<T>(std::move(path), std::move(asset));
    }
    template <class T, class F>
    static void RegisterLoader(std::string path, F load) {
        Registry().RegisterLoader<T>(std::move(path), std::move(load));
    }

    // Releases the loaded assets nothing holds any more; returns how many.
    static int UnloadUnusedAssets() { return Registry().UnloadUnusedAssets(); }
    static void Clear() { Registry().Clear(); }
};

}  // namespace platform
