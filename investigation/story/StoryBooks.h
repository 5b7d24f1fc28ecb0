// StoryBooks: puts the two story books from the resources folder where the game loads them.
#pragma once

#include <filesystem>
#include <string>

namespace investigation {

// Registers <root>/book1/book.xml and <root>/book2/book.xml as text assets at "book1/book" and
// "book2/book"; returns how many. A missing or unreadable file logs a line and registers, in the
// book's place, the file it looked for at MissingBookPath ("book1/book.missing"), so the game can
// say on screen what is missing and where it looked.
int RegisterStoryBooks(const std::filesystem::path& resourcesRoot);
std::string MissingBookPath(const std::string& bookPath);

}  // namespace investigation
