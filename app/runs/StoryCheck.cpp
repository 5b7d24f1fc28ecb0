#include "app/runs/StoryCheck.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "investigation/services/InvestigationSounds.h"
#include "knife/KnifeSoundRecipes.h"
#include "investigation/art/LevelArt.h"
#include "investigation/story/StoryChecker.h"
#include "platform/core/Engine.h"
#include "scenes/Content.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using investigation::StoryChecker;

constexpr int kBooks = 2;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Paths below the working folder are shown from there, as an editor or terminal opens them; others
// in full.
std::string Shown(const fs::path& file) {
    std::error_code ec;
    fs::path relative = fs::relative(file, fs::current_path(ec), ec);
    if (ec || relative.empty() || *relative.begin() == "..") return file.string();
    return relative.string();
}

}  // namespace

int RunStoryCheck(const fs::path& resourcesRoot, std::ostream& out) {
    platform::Engine engine;
    std::vector<StoryChecker::Problem> problems;
    StoryChecker::Counts counts;
    std::error_code ec;
    const bool folder = fs::is_directory(resourcesRoot, ec);
    if (folder) {
        scenes::RegisterContent(resourcesRoot);
    } else {
        problems.push_back({Shown(resourcesRoot), 0, "no such folder: the check reads the books below it"});
    }
    for (int b = 0; folder && b < kBooks; ++b) {
        const std::string name = "book" + std::to_string(b + 1);
        const fs::path file = resourcesRoot / name / "book.xml";
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            problems.push_back(
                {Shown(file), 0, "missing book: the game loads book " + std::to_string(b + 1) + " from here"});
            continue;
        }
        StoryChecker checker(*text, Shown(file));
        checker.CheckPictures(b);
        for (int c = 0; c < checker.chapterCount(); ++c) {
            const fs::path story = resourcesRoot / name / "story" / ("story" + std::to_string(c + 1) + ".xml");
            if (std::optional<std::string> storyText = ReadFile(story)) {
                checker.CheckStoryTemplate(b, c, *storyText, Shown(story));
            } else {
                checker.Missing(Shown(story), "missing story template of chapter " + std::to_string(c + 1));
            }
        }
        problems.insert(problems.end(), checker.problems().begin(), checker.problems().end());
        counts += checker.counts();
    }
    for (const StoryChecker::Problem& p : problems) out << p.Text() << "\n";
    const size_t n = problems.size();
    out << counts.books << " books, " << counts.chapters << " chapters, " << counts.levels << " levels, "
        << counts.points << " points, " << counts.clues << " clues; " << n << (n == 1 ? " problem" : " problems")
        << "\n";
    return n == 0 ? 0 : 1;
}

int WriteGeneratedAssets(const fs::path& resourcesRoot, const fs::path& dir) {
    platform::Engine engine;
    scenes::RegisterContent(resourcesRoot);
    const bool pictures = investigation::WriteLevelArt(dir);
    // Both games' sounds: an author replaces one by placing a file at the same path below resources/.
    const bool investigationSounds = investigation::WriteInvestigationSounds(dir);
    const bool sounds = knife::WriteKnifeSounds(dir) && investigationSounds;
    return pictures && sounds ? 0 : 1;
}

}  // namespace app
