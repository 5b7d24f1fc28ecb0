/*
 * Walks the resources tree once, sorts its PNGs into the atlas folders that enclose them and
 * registers one loader for each such folder. No pixels are read during the walk: LoadAtlas decodes
 * the files when a loader runs, from the list the loader captured. The loader also captures
 * whatever maker stood at its path before, so registration has to come after the generated
 * atlases. A file added after the walk is in no list.
 */
#include "platform/sdl/SdlPngAtlases.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Debug.h"
#include "platform/sdl/SdlPngSprites.h"

namespace platform {
namespace {

bool IsPng(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Taking unsigned char matters: tolower is undefined for a negative char, which a non-ASCII
    // extension could give. "1.PNG" counts as a PNG too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png";
}

bool HasAtlasComponent(const std::filesystem::path& folder) {
    // Whole components are compared, with case, so "atlas2" and "Atlas" do not match.
    return std::any_of(folder.begin(), folder.end(), [](const std::filesystem::path& part) { return part == "atlas"; });
}

struct PngPicture {
    std::string name;  // from the atlas folder, without the extension
    std::filesystem::path file;
};

// `generated` makes the atlas the folder replaces, when there is one: its pictures set how large each
// file may be, and one stands in for a file that is refused.
std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& path, const std::vector<PngPicture>& pictures,
                                       const std::function<std::shared_ptr<SpriteAtlas>()>& generated) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = path;
    // Made anew on each load and held only for this call. A generated sprite with no file of its
    // name in the list is not carried over.
    const std::shared_ptr<SpriteAtlas> replaced = generated ? generated() : nullptr;
    for (const PngPicture& p : pictures) {
        std::string error;
        const SpritePtr own = replaced ? replaced->GetSprite(p.name) : nullptr;
        // With a generated picture of 64 x 32, a file of 64 x 20 is decoded and one of 65 x 32 is
        // refused. Without one, DecodePng's default limits hold.
        auto sprite = own ? DecodePng(p.file, error, own->width, own->height) : DecodePng(p.file, error);
        if (!sprite) {
            Debug::LogWarning("atlas " + path + ": cannot read " + p.file.string() + ": " + error +
                              (own ? "; the generated picture is used" : ""));
            if (own) atlas->Add(own);
            continue;
        }
        sprite->name = p.name;
        atlas->Add(std::move(sprite));
    }
    if (atlas->spriteCount() == 0) {
        Debug::LogWarning("atlas " + path + ": none of its pictures could be read");
        return nullptr;
    }
    return atlas;
}

}  // namespace

bool IsAtlasPicture(const std::filesystem::path& relative) {
    return IsPng(relative) && HasAtlasComponent(relative.parent_path());
}

int RegisterPngAtlases(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return 0;
    // Sorted, so sprite order and log lines do not depend on the file system's listing order.
    std::vector<std::filesystem::path> files;
    // The error_code forms end the walk on a listing error instead of throwing; what was found up
    // to then is still registered.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::filesystem::path relative = std::filesystem::relative(it->path(), root);
        if (HasAtlasComponent(relative.parent_path())) files.push_back(relative);
    }
    std::sort(files.begin(), files.end());

    std::map<std::string, std::vector<PngPicture>> atlases;
    for (const std::filesystem::path& relative : files) {
        if (relative.filename().string().starts_with(".")) continue;  // the file manager's, not the artist's
        if (!IsPng(relative)) {
            Debug::LogWarning("atlas " + relative.parent_path().generic_string() + ": " + relative.filename().string() +
                              " is not a PNG; skipped");
            continue;
        }
        // Every enclosing folder from the first one with an "atlas" component down holds this picture.
        std::filesystem::path folder;
        bool inAtlas = false;
        const std::filesystem::path parent = relative.parent_path();
        for (const std::filesystem::path& part : parent) {
            folder /= part;
            inAtlas = inAtlas || part == "atlas";
            if (!inAtlas) continue;
            // For "a/atlas/b/1.png" the folder "a" is passed over, "a/atlas" gets the picture as
            // "b/1", and "a/atlas/b" gets it as "1".
            const std::string name = std::filesystem::relative(relative, folder).replace_extension().generic_string();
            atlases[folder.generic_string()].push_back({name, root / relative});
        }
    }
    for (auto& [path, pictures] : atlases) {
        // Fetched before the next statement registers at the same path, so it is the earlier maker
        // that LoadAtlas receives.
        auto generated = Resources::Registry().Maker<SpriteAtlas>(path);
        Resources::RegisterLoader<SpriteAtlas>(path, [path = path, pictures = std::move(pictures), generated] {
            return LoadAtlas(path, pictures, generated);
        });
    }
    // Moving the picture lists into the loaders left the map's keys in place, so the size is still
    // the number of atlases.
    return static_cast<int>(atlases.size());
}

}  // namespace platform
