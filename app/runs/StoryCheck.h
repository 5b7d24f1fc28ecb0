// StoryCheck: the author's tools on the investigation content: a check of every book, story template
// and picture as the game reads them, and a writer of the generated pictures and sounds.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// Prints one line per problem and a summary line to `out`; 0 when there is no problem, 1 otherwise.
int RunStoryCheck(const std::filesystem::path& resourcesRoot, std::ostream& out);
// Writes the drawn pictures (PNG) and synthesised sounds (WAV) below dir; 0 on success.
int WriteGeneratedAssets(const std::filesystem::path& resourcesRoot, const std::filesystem::path& dir);

}  // namespace app
