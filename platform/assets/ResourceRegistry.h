// ResourceRegistry: the running engine's resources by path. Object templates are owned here; other
// assets (sprites, atlases, text and data assets, audio clips, any record type) are shared.
// An asset registered as a value stays for the engine's life; one registered as a loader is loaded
// on first use and released by UnloadUnusedAssets once nothing outside the registry holds it, to be
// loaded again by the next Load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class GameObject;

class ResourceRegistry : public EngineSystem {
public:
    using TemplateBuilder = std::function<std::unique_ptr<GameObject>()>;

    ResourceRegistry() = default;
    ~ResourceRegistry() override;

    // A template made with GameObject::CreateDetached. Registering a path again replaces the entry;
    // the replaced template is kept until Clear, so pointers to it stay valid.
    void RegisterTemplate(std::string path, std::unique_ptr<GameObject> root);
    // Built on first Load.
    void RegisterTemplate(std::string path, TemplateBuilder build);

    template <class T>
    void Register(std::string path, std::shared_ptr<T> asset) {
        using U = std::remove_const_t<T>;
        AssetEntry e(typeid(U));
        e.resident = std::const_pointer_cast<U>(std::move(asset));
        PutAsset(std::move(path), std::move(e));
    }
    // load() returns a std::shared_ptr<T>; null means the asset could not be made (Load yields none).
    template <class T, class F>
    void RegisterLoader(std::string path, F load) {
        using U = std::remove_const_t<T>;
        AssetEntry e(typeid(U));
        e.loader = [f = std::move(load)]() -> std::shared_ptr<void> {
            return std::const_pointer_cast<U>(std::shared_ptr<T>(f()));
        };
        PutAsset(std::move(path), std::move(e));
    }

    // Null when nothing is registered at the path (a log line says so) or the builder made nothing.
    GameObject* LoadTemplate(std::string_view path);
    // Null when nothing of type T is registered at the path.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        using U = std::remove_const_t<T>;
        return std::static_pointer_cast<U>(FindAsset(path, typeid(U)));
    }

    // What the path holds now, as a function that makes it (the resident asset, or a fresh run of its
    // loader); empty when nothing of type T is registered there. A registration that replaces an
    // asset keeps the one it replaces at hand with it.
    template <class T>
    std::function<std::shared_ptr<T>()> Maker(std::string_view path) const {
        using U = std::remove_const_t<T>;
        std::function<std::shared_ptr<void>()> make = FindMaker(path, typeid(U));
        if (!make) return {};
        return [make = std::move(make)] { return std::static_pointer_cast<U>(make()); };
    }

    // Calls visit(path, asset) for every asset of type T registered outright (not made by a
    // loader), in the order of their paths.
    template <class T, class F>
    void ForEachResident(F&& visit) const {
        using U = std::remove_const_t<T>;
        for (const auto& [path, entry] : assets_) {
            if (entry.type == typeid(U) && entry.resident) visit(path, std::static_pointer_cast<U>(entry.resident));
        }
    }

    // Releases loaded assets that only the registry holds; returns how many.
    int UnloadUnusedAssets();
    // Forgets everything registered.
    void Clear();

    bool Contains(std::string_view path) const;
    // Assets in memory: the resident ones and the loaded ones not yet released.
    int loadedAssetCount() const;
    // How often the loader of the path has run.
    int LoadCount(std::string_view path) const;
    // Counts the assets registered so far: a list made from the registry is whole while it stays.
    uint64_t generation() const { return generation_; }

private:
    struct AssetEntry {
        explicit AssetEntry(std::type_index t) : type(t) {}
        std::type_index type;
        std::shared_ptr<void> resident;
        std::function<std::shared_ptr<void>()> loader;
        std::shared_ptr<void> loaded;
        int loads = 0;
    };
    struct TemplateEntry {
        std::unique_ptr<GameObject> root;
        TemplateBuilder build;
    };

    void PutAsset(std::string path, AssetEntry entry);
    std::shared_ptr<void> FindAsset(std::string_view path, std::type_index type);
    std::function<std::shared_ptr<void>()> FindMaker(std::string_view path, std::type_index type) const;
    void RetireTemplate(TemplateEntry& entry);

    std::map<std::string, AssetEntry, std::less<>> assets_;
    std::map<std::string, TemplateEntry, std::less<>> templates_;
    std::vector<std::unique_ptr<GameObject>> retired_;
    uint64_t generation_ = 0;
};

}  // namespace platform
