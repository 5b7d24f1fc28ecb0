// StoryBooks: which story books the resources folder holds, and puts them where the game loads them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace investigation {

// The most books a resources folder may list.
inline constexpr int kMaxStoryBooks = 99;

// The titles of the books <root>/books.xml lists, in order: <Books><Book>Title</Book>...</Books>,
// the Nth read from <root>/bookN. Without a usable list (missing, not well-formed, no <Book>), a line
// is logged (a warning when there is none) and the folders book1, book2, ... up to the first
// missing one count instead (at least book1), titled
// "Book N". A book without a title is "Book N" too; at most kMaxStoryBooks are read.
std::vector<std::string> ReadBookTitles(const std::filesystem::path& resourcesRoot);
// How a book's cover looks in the book list, from the optional attributes of its <Book>:
// cover="#rrggbb" (the cloth colour) and emblem="story_lighthouse" (a story prop drawn on it). The
// list paints a plain cover in its own colour where the colour is missing, and the book's number
// where the emblem is missing or names no prop.
struct BookCover {
    std::optional<platform::Color> colour;
    std::string emblem;
    bool operator==(const BookCover&) const = default;
};

// The same without the log line: the titles, and why the list was not used ("" when it was).
struct BookList {
    std::vector<std::string> titles;
    // One per title; plain where the list gives none.
    std::vector<BookCover> covers;
    // Cover attributes that could not be used, one line each ("book 2: cover ..."); the book is
    // played all the same, with a plain cover there.
    std::vector<std::string> coverProblems;
    std::string problem;
    // No books.xml at all: the folders counting is the expected way for a folder without a list.
    bool missing = false;
};
BookList ReadBookList(const std::filesystem::path& resourcesRoot);

// Registers the titles (ReadBookTitles) at "books", their covers at "books.covers", and <root>/bookN/book.xml as a text asset at
// "bookN/book" for each listed book; returns how many books registered. A missing or unreadable
// file logs a line and registers, in the book's place, the file it looked for at MissingBookPath
// ("book1/book.missing"), so the game can say on screen what is missing and where it looked.
int RegisterStoryBooks(const std::filesystem::path& resourcesRoot);
std::string MissingBookPath(const std::string& bookPath);
// The titles registered at "books", in order. Without that list, "Book N" for each of the books
// registered one by one from "book1/book" on; none (logged) when there are none either.
std::vector<std::string> RegisteredBookTitles();
// The covers registered at "books.covers", one per registered title (plain ones where none is
// registered).
std::vector<BookCover> RegisteredBookCovers();

}  // namespace investigation
