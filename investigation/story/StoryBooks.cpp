#include "investigation/story/StoryBooks.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"

namespace investigation {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

int RegisterStoryBooks(const std::filesystem::path& resourcesRoot) {
    int registered = 0;
    for (const char* book : {"book1", "book2"}) {
        std::filesystem::path file = resourcesRoot / book / "book.xml";
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            platform::Debug::LogError("story book not registered: cannot read " + file.string());
            auto missing = std::make_shared<platform::TextAsset>();
            missing->name = "book.missing";
            missing->text = file.string();
            platform::Resources::Register<platform::TextAsset>(MissingBookPath(std::string(book) + "/book"),
                                                               std::move(missing));
            continue;
        }
        auto asset = std::make_shared<platform::TextAsset>();
        asset->name = "book";
        asset->text = std::move(*text);
        platform::Resources::Register<platform::TextAsset>(std::string(book) + "/book", std::move(asset));
        ++registered;
    }
    return registered;
}

std::string MissingBookPath(const std::string& bookPath) { return bookPath + ".missing"; }

}  // namespace investigation
