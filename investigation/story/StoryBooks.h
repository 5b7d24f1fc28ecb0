// StoryBooks: puts the two story books from the resources folder where the game loads them.
#pragma once

#include <filesystem>

namespace investigation {

// Registers <root>/book1/book.xml and <root>/book2/book.xml as text assets at "book1/book" and
// "book2/book"; returns how many. A missing or unreadable file logs a line and registers nothing.
int RegisterStoryBooks(const std::filesystem::path& resourcesRoot);

}  // namespace investigation
