/*
 * Finds out which story books there are and registers their texts as assets. ReadBookList takes
 * titles and covers from books.xml, or falls back to the book folders, and returns problems as
 * text; ReadAndLogBookList puts those on the log. RegisterStoryBooks then registers the titles and
 * the covers as two line-based lists, and the books one by one, and the Registered functions turn
 * the lists back into values. A book is known by its position throughout: index 0 is folder book1,
 * the first title line and the first cover line.
 */
#include "investigation/story/StoryBooks.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "investigation/story/XmlTools.h"
#include "platform/assets/Resources.h"
#include "platform/assets/XmlDocument.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"

namespace investigation {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // The error_code overload reports a failed file query as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    // Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, which
    // callers can tell from the nullopt of an unreadable one.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

constexpr const char* kTitlesPath = "books";
constexpr const char* kCoversPath = "books.covers";

std::string DefaultTitle(size_t index) { return "Book " + std::to_string(index + 1); }

// One line per title, so the list travels as one text asset.
std::string OneLine(std::string text) {
    for (char& c : text) {
        // Replaced one for one, so a "\r\n" pair becomes two spaces.
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// The folders book1, book2, ... up to the first that is not there, and at least book1, so a folder
// without its books still says where the first was looked for.
std::vector<std::string> TitlesFromFolders(const std::filesystem::path& root) {
    std::vector<std::string> titles;
    std::error_code ec;
    // The number of titles so far gives the next folder to look for, so a gap ends the search:
    // with book1, book2 and book4 there are two titles.
    while (static_cast<int>(titles.size()) < kMaxStoryBooks &&
           std::filesystem::is_directory(root / ("book" + std::to_string(titles.size() + 1)), ec)) {
        titles.push_back(DefaultTitle(titles.size()));
    }
    if (titles.empty()) titles.push_back(DefaultTitle(0));
    return titles;
}

// A cover's colour as written, or none (with the reason) when it is not a colour.
std::optional<platform::Color> CoverColour(const std::string& text, std::string& problem) {
    try {
        return XmlTools::ParseColor(text);
    } catch (const XmlReadError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Emblems name sprites: letters, digits and underscores, so a name never reaches a path.
bool IsSpriteName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The two attributes are judged apart: a bad one is reported and left unset, and the other is
// still used. An absent attribute is no problem.
BookCover ReadCover(const platform::XmlElement& book, size_t index, std::vector<std::string>& problems) {
    BookCover cover;
    const std::string who = "book " + std::to_string(index + 1) + ": ";
    if (std::optional<std::string> colour = book.Attribute("cover")) {
        std::string why;
        cover.colour = CoverColour(*colour, why);
        if (!cover.colour) problems.push_back(who + "cover " + why + "; its cover is painted in the list's own colour");
    }
    if (std::optional<std::string> emblem = book.Attribute("emblem")) {
        // Passing this check also keeps tabs and line breaks out of the emblem, which
        // RegisterStoryBooks writes after a tab on a line of its own.
        if (IsSpriteName(*emblem)) {
            cover.emblem = *emblem;
        } else {
            problems.push_back(who + "emblem \"" + OneLine(*emblem) +
                               "\" is not a sprite name (letters, digits, _); its cover shows its number");
        }
    }
    return cover;
}

// "#rrggbbaa" for a colour, so the registered list reads back the same colour.
std::string HexOf(const platform::Color& c) {
    static const char* digits = "0123456789abcdef";
    std::string out = "#";
    for (float v : {c.r, c.g, c.b, c.a}) {
        // Clamped first, so the byte stays within 0 to 255 and both digit indices within 0 to 15.
        // A component of 0.5 gives 127.5, rounded to 128, which is written as "80".
        const int byte = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        out += digits[byte / 16];
        out += digits[byte % 16];
    }
    return out;
}

}  // namespace

BookList ReadBookList(const std::filesystem::path& resourcesRoot) {
    const std::filesystem::path file = resourcesRoot / "books.xml";
    std::optional<std::string> text = ReadFile(file);
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc;
    if (text) doc = platform::XmlDocument::Parse(*text, error);
    std::vector<platform::XmlElement> listed;
    // A root of another name leaves the list empty, which is then treated like a <Books> without
    // any <Book>.
    if (doc && doc->Root().name() == "Books") listed = doc->Root().Children("Book");
    BookList list;
    if (listed.empty()) {
        list.titles = TitlesFromFolders(resourcesRoot);
        // Default covers, as many as there are titles, keep the two vectors in step.
        list.covers.resize(list.titles.size());
        // Marks the case of an unreadable file, which is logged as a warning, while the other
        // problems with the list are logged as errors.
        list.missing = !text;
        // The text is tested before the document, because without text there is no document either
        // and the message would blame the XML.
        list.problem = std::string(!text  ? "cannot be read"
                                   : !doc ? "is not well-formed XML: " + error.description
                                          : "lists no <Book> in <Books>") +
                       "; the folders book1 to book" + std::to_string(list.titles.size()) + " are played";
        return list;
    }
    if (static_cast<int>(listed.size()) > kMaxStoryBooks) {
        list.problem = "lists " + std::to_string(listed.size()) + " books; the first " +
                       std::to_string(kMaxStoryBooks) + " are played";
        // Cut before the loop, so the books left out add neither titles nor cover problems.
        listed.resize(static_cast<size_t>(kMaxStoryBooks));
    }
    for (const platform::XmlElement& book : listed) {
        std::string title = OneLine(book.InnerText());
        // The cover is read before the title is added, while titles.size() is still this book's
        // index. The other way round, the first book's problems would be reported under "book 2".
        list.covers.push_back(ReadCover(book, list.titles.size(), list.coverProblems));
        list.titles.push_back(title.empty() ? DefaultTitle(list.titles.size()) : std::move(title));
    }
    return list;
}

namespace {

// The list, with its problems on the log.
BookList ReadAndLogBookList(const std::filesystem::path& resourcesRoot) {
    BookList list = ReadBookList(resourcesRoot);
    const std::string file = (resourcesRoot / "books.xml").string();
    if (!list.problem.empty()) {
        const std::string line = "story books: " + file + " " + list.problem;
        if (list.missing) {
            platform::Debug::LogWarning(line);
        } else {
            platform::Debug::LogError(line);
        }
    }
    for (const std::string& p : list.coverProblems) platform::Debug::LogWarning("story books: " + file + " " + p);
    return list;
}

}  // namespace

// Logs the problems of the list on each call, unlike ReadBookList, and registers nothing.
std::vector<std::string> ReadBookTitles(const std::filesystem::path& resourcesRoot) {
    return ReadAndLogBookList(resourcesRoot).titles;
}

std::vector<std::string> RegisteredBookTitles() {
    std::shared_ptr<platform::TextAsset> asset = platform::Resources::Load<platform::TextAsset>(kTitlesPath);
    std::vector<std::string> titles;
    if (!asset) {
        // Books registered one by one (a tool or a test): as many as follow each other from book1.
        auto& registry = platform::Resources::Registry();
        while (static_cast<int>(titles.size()) < kMaxStoryBooks) {
            const std::string path = "book" + std::to_string(titles.size() + 1) + "/book";
            // A book marked as missing still counts, so it does not end the row: book1, a missing
            // mark for book2, and book3 make three titles.
            if (!registry.Contains(path) && !registry.Contains(MissingBookPath(path))) break;
            titles.push_back(DefaultTitle(titles.size()));
        }
        if (titles.empty()) platform::Debug::LogError("story books: no book is registered, nor a list at \"books\"");
        return titles;
    }
    std::istringstream in(asset->text);
    // The text ends with a line break, after which getline finds no further line, so no empty
    // title is added at the end.
    for (std::string line; std::getline(in, line);) titles.push_back(line);
    return titles;
}

std::vector<BookCover> RegisteredBookCovers() {
    std::vector<BookCover> covers;
    if (std::shared_ptr<platform::TextAsset> asset = platform::Resources::Load<platform::TextAsset>(kCoversPath)) {
        std::istringstream in(asset->text);
        for (std::string line; std::getline(in, line);) {
            BookCover cover;
            // A line is the colour, a tab and the emblem. Without a tab, find gives npos and
            // substr takes the whole line as the colour.
            const size_t tab = line.find('\t');
            std::string why;
            const std::string colour = line.substr(0, tab);
            // An empty colour means none was set. One that does not parse is left unset too, and
            // its reason is not logged here.
            if (!colour.empty()) cover.colour = CoverColour(colour, why);
            if (tab != std::string::npos) cover.emblem = line.substr(tab + 1);
            covers.push_back(std::move(cover));
        }
    }
    // There is one cover for each registered title: missing ones are filled in with defaults and
    // surplus ones are cut off.
    covers.resize(RegisteredBookTitles().size());
    return covers;
}

int RegisterStoryBooks(const std::filesystem::path& resourcesRoot) {
    const BookList books = ReadAndLogBookList(resourcesRoot);
    const std::vector<std::string>& titles = books.titles;
    const std::vector<BookCover>& covers = books.covers;
    auto list = std::make_shared<platform::TextAsset>();
    list->name = kTitlesPath;
    // Titles from ReadBookList hold no line breaks, so one line stands for one book when
    // RegisteredBookTitles splits the text.
    for (const std::string& title : titles) list->text += title + "\n";
    platform::Resources::Register<platform::TextAsset>(kTitlesPath, std::move(list));
    auto coverList = std::make_shared<platform::TextAsset>();
    coverList->name = kCoversPath;
    for (size_t i = 0; i < titles.size(); ++i) {
        const BookCover cover = i < covers.size() ? covers[i] : BookCover{};
        // The tab and the line break are written even when colour and emblem are both unset, since
        // a skipped line would shift the covers of the later books.
        coverList->text += (cover.colour ? HexOf(*cover.colour) : std::string()) + "\t" + cover.emblem + "\n";
    }
    platform::Resources::Register<platform::TextAsset>(kCoversPath, std::move(coverList));
    int registered = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
        const std::string book = "book" + std::to_string(i + 1);
        std::filesystem::path file = resourcesRoot / book / "book.xml";
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            platform::Debug::LogError("story book not registered: cannot read " + file.string());
            // The unreadable book leaves a mark whose text is the file that was tried. The mark
            // keeps the book's number taken, and the loop goes on, so the books after it are still
            // registered under their own numbers.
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
    // Counts the texts that were registered, so it falls below the number of titles when a book
    // file could not be read.
    return registered;
}

// "book2/book" becomes "book2/book.missing". Registering and looking up both go through here, so
// the two paths cannot drift apart.
std::string MissingBookPath(const std::string& bookPath) { return bookPath + ".missing"; }

}  // namespace investigation
