/*
 * Keeps templates and assets in two maps keyed by path; registering fills them, and a load runs
 * the stored builder or loader only when the entry holds no object yet. Builders and loaders run
 * from copies, because they may register resources themselves and so replace the function being
 * run. A load that finds nothing usable returns null.
 */
#include "platform/assets/ResourceRegistry.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

// A path registered for the other kind (template or asset) is a content error; an unknown one
// only a note, since game code asks for optional resources too.
void LogMiss(std::string_view path, bool otherKindThere, const char* otherKind) {
    if (otherKindThere) {
        Debug::LogWarning("Resources: \"" + std::string(path) + "\" is " + otherKind);
    } else {
        Debug::Log("Resources: nothing registered at \"" + std::string(path) + "\"");
    }
}

}  // namespace

// Defined here, where GameObject is complete, because destroying the owned templates needs its
// full type.
ResourceRegistry::~ResourceRegistry() = default;

void ResourceRegistry::RetireTemplate(TemplateEntry& entry) {
    if (entry.root) retired_.push_back(std::move(entry.root));
}

void ResourceRegistry::RegisterTemplate(std::string path, std::unique_ptr<GameObject> root) {
    if (!root) {
        Debug::LogWarning("Resources: null template registered at \"" + path + "\"");
        return;
    }
    TemplateEntry& e = templates_[std::move(path)];
    RetireTemplate(e);
    e.root = std::move(root);
    e.build = nullptr;
}

void ResourceRegistry::RegisterTemplate(std::string path, TemplateBuilder build) {
    TemplateEntry& e = templates_[std::move(path)];
    // Moving the old root out leaves the entry without one, so the next LoadTemplate runs the new
    // builder instead of returning the replaced object.
    RetireTemplate(e);
    e.build = std::move(build);
}

GameObject* ResourceRegistry::LoadTemplate(std::string_view path) {
    auto it = templates_.find(path);
    if (it == templates_.end()) {
        LogMiss(path, assets_.contains(path), "an asset, not an object template");
        return nullptr;
    }
    TemplateEntry& e = it->second;
    if (!e.root && e.build) {
        TemplateBuilder build = e.build;
        std::unique_ptr<GameObject> made;
        Engine::Guard("template builder", [&] { made = build(); });
        if (!made) Debug::LogWarning("Resources: the template builder of \"" + std::string(path) + "\" made nothing");
        // The builder may have registered templates itself: look the entry up again.
        auto again = templates_.find(path);
        if (again == templates_.end()) return nullptr;
        // If the builder made nothing, root stays null while build is kept, so the next load of
        // this path tries again.
        again->second.root = std::move(made);
        return again->second.root.get();
    }
    return e.root.get();
}

void ResourceRegistry::PutAsset(std::string path, AssetEntry entry) {
    // Replacing an asset counts as well as adding one; registering a template does not.
    ++generation_;
    auto it = assets_.find(path);
    if (it != assets_.end()) {
        // The whole entry is replaced, so its load count starts again from zero.
        it->second = std::move(entry);
    } else {
        assets_.emplace(std::move(path), std::move(entry));
    }
}

std::shared_ptr<void> ResourceRegistry::FindAsset(std::string_view path, std::type_index type) {
    auto it = assets_.find(path);
    if (it == assets_.end()) {
        LogMiss(path, templates_.contains(path), "an object template, not an asset");
        return nullptr;
    }
    AssetEntry& e = it->second;
    if (e.type != type) {
        Debug::LogWarning("Resources: \"" + std::string(path) + "\" holds another type of asset");
        return nullptr;
    }
    if (e.resident) return e.resident;
    if (!e.loaded && e.loader) {
        auto loader = e.loader;
        std::shared_ptr<void> made;
        Engine::Guard("asset loader", [&] { made = loader(); });
        // Failed runs count too: two loads that both make nothing leave a count of 2, as the empty
        // result is not remembered.
        ++e.loads;
        if (!made) Debug::LogWarning("Resources: the loader of \"" + std::string(path) + "\" made nothing");
        e.loaded = std::move(made);
    }
    return e.loaded;
}

std::function<std::shared_ptr<void>()> ResourceRegistry::FindMaker(std::string_view path, std::type_index type) const {
    auto it = assets_.find(path);
    if (it == assets_.end() || it->second.type != type) return {};
    // The maker holds the asset itself, not the entry, so it still yields this one after the path
    // is registered again.
    if (std::shared_ptr<void> resident = it->second.resident) return [resident] { return resident; };
    return it->second.loader;
}

int ResourceRegistry::UnloadUnusedAssets() {
    int released = 0;
    for (auto& [path, e] : assets_) {
        // A count of 1 means the registry's own pointer is the last; one outside holder makes it 2
        // and the asset stays.
        if (e.loaded && e.loaded.use_count() == 1) {
            e.loaded.reset();
            ++released;
        }
    }
    return released;
}

void ResourceRegistry::Clear() {
    assets_.clear();
    templates_.clear();
    // Replaced templates are destroyed here, which ends the validity of pointers to them.
    retired_.clear();
}

bool ResourceRegistry::Contains(std::string_view path) const {
    return assets_.contains(path) || templates_.contains(path);
}

int ResourceRegistry::loadedAssetCount() const {
    int n = 0;
    for (const auto& [path, e] : assets_) n += (e.resident || e.loaded) ? 1 : 0;
    return n;
}

int ResourceRegistry::LoadCount(std::string_view path) const {
    auto it = assets_.find(path);
    return it == assets_.end() ? 0 : it->second.loads;
}

}  // namespace platform
