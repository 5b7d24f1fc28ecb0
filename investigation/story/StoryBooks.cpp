#include "investigation/story/StoryBooks.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/XmlDocument.h"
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

constexpr const char* kTitlesPath = "books";

std::string DefaultTitle(size_t index) { return "Book " + std::to_string(index + 1); }

// One line per title, so the list travels as one text asset.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// The folders book1, book2, ... up to the first that is not there, and at least book1, so a folder
// without its books still says where the first was looked for.
std::vector<std::string> TitlesFromFolders(const std::filesystem::path& root) {
    std::vector<std::string> titles;
    std::error_code ec;
    while (static_cast<int>(titles.size()) < kMaxStoryBooks &&
           std::filesystem::is_directory(root / ("book" + std::to_string(titles.size() + 1)), ec)) {
        titles.push_back(DefaultTitle(titles.size()));
    }
    if (titles.empty()) titles.push_back(DefaultTitle(0));
    return titles;
}

}  // namespace

BookList ReadBookList(const std::filesystem::path& resourcesRoot) {
    const std::filesystem::path file = resourcesRoot / "books.xml";
    std::optional<std::string> text = ReadFile(file);
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc;
    if (text) doc = platform::XmlDocument::Parse(*text, error);
    std::vector<platform::XmlElement> listed;
    if (doc && doc->Root().name() == "Books") listed = doc->Root().Children("Book");
    BookList list;
    if (listed.empty()) {
        list.titles = TitlesFromFolders(resourcesRoot);
        list.missing = !text;
        list.problem = std::string(!text  ? "cannot be read"
                                   : !doc ? "is not well-formed XML: " + error.description
                                          : "lists no <Book> in <Books>") +
                       "; the folders book1 to book" + std::to_string(list.titles.size()) + " are played";
        return list;
    }
    if (static_cast<int>(listed.size()) > kMaxStoryBooks) {
        list.problem = "lists " + std::to_string(listed.size()) + " books; the first " +
                       std::to_string(kMaxStoryBooks) + " are played";
        listed.resize(static_cast<size_t>(kMaxStoryBooks));
    }
    for (const platform::XmlElement& book : listed) {
        std::string title = OneLine(book.InnerText());
        list.titles.push_back(title.empty() ? DefaultTitle(list.titles.size()) : std::move(title));
    }
    return list;
}

std::vector<std::string> ReadBookTitles(const std::filesystem::path& resourcesRoot) {
    BookList list = ReadBookList(resourcesRoot);
    if (!list.problem.empty()) {
        const std::string line = "story books: " + (resourcesRoot / "books.xml").string() + " " + list.problem;
        if (list.missing) {
            platform::Debug::LogWarning(line);
        } else {
            platform::Debug::LogError(line);
        }
    }
    return std::move(list.titles);
}

std::vector<std::string> RegisteredBookTitles() {
    std::shared_ptr<platform::TextAsset> asset = platform::Resources::Load<platform::TextAsset>(kTitlesPath);
    std::vector<std::string> titles;
    if (!asset) {
        // Books registered one by one (a tool or a test): as many as follow each other from book1.
        auto& registry = platform::Resources::Registry();
        while (static_cast<int>(titles.size()) < kMaxStoryBooks) {
            const std::string path = "book" + std::to_string(titles.size() + 1) + "/book";
            if (!registry.Contains(path) && !registry.Contains(MissingBookPath(path))) break;
            titles.push_back(DefaultTitle(titles.size()));
        }
        if (titles.empty()) platform::Debug::LogError("story books: no book is registered, nor a list at \"books\"");
        return titles;
    }
    std::istringstream in(asset->text);
    for (std::string line; std::getline(in, line);) titles.push_back(line);
    return titles;
}

int RegisterStoryBooks(const std::filesystem::path& resourcesRoot) {
    const std::vector<std::string> titles = ReadBookTitles(resourcesRoot);
    auto list = std::make_shared<platform::TextAsset>();
    list->name = kTitlesPath;
    for (const std::string& title : titles) list->text += title + "\n";
    platform::Resources::Register<platform::TextAsset>(kTitlesPath, std::move(list));
    int registered = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
        const std::string book = "book" + std::to_string(i + 1);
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
