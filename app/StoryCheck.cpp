/*
 * Checks the game's books from the command line's point of view: problems go to the stream as they
 * are found, and the return value is 0 for none, 1 otherwise. RunStoryCheck goes book by book and
 * chapter by chapter, checks the level art, then prints totals. WriteGeneratedAssets writes level
 * pictures and sounds into a folder. Both set up an engine and register the content root before
 * other work.
 */
#include "app/StoryCheck.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "investigation/play/StoryTemplates.h"
#include "investigation/services/InvestigationSounds.h"
#include "investigation/services/LevelArt.h"
#include "investigation/services/MgrInfo.h"
#include "platform/core/Engine.h"
#include "scenes/Content.h"

namespace app {

namespace {

constexpr int kBooks = 2;

// Only a failed open clears ok; an empty file gives an empty string with ok true.
std::string ReadFile(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int RunStoryCheck(const std::filesystem::path& resourcesRoot, std::ostream& out) {
    platform::Engine engine;
    scenes::RegisterContent(resourcesRoot);
    int problems = 0;
    int books = 0, chapters = 0, levels = 0, points = 0, clues = 0;
    // Each problem passes through here, so the printed lines and the count behind the exit code
    // agree.
    auto report = [&](const std::string& line) {
        out << line << "\n";
        ++problems;
    };
    for (int b = 0; b < kBooks; ++b) {
        const std::string name = "book" + std::to_string(b + 1);
        const std::filesystem::path file = resourcesRoot / name / "book.xml";
        auto book = investigation::MgrInfo::Load(name + "/book");
        if (!book) {
            report(file.string() + ": the book does not read (see the log above)");
            continue;
        }
        ++books;
        for (size_t c = 0; c < book->chapterList.size(); ++c) {
            const auto& chapter = book->chapterList[c];
            ++chapters;
            clues += static_cast<int>(chapter.infoClueList.size());
            for (const auto& level : chapter.infoLevelList) {
                ++levels;
                points += static_cast<int>(level.pointList.size());
            }
            // Numbers in paths start at one: b = 0, c = 2 gives book1/story/story3.xml.
            const std::filesystem::path story =
                resourcesRoot / name / "story" / ("story" + std::to_string(c + 1) + ".xml");
            bool readable = false;
            const std::string text = ReadFile(story, readable);
            if (!readable) {
                report(story.string() + ": missing story template of chapter " + std::to_string(c + 1));
                // One missing template does not end the run; the chapter and its levels are
                // already in the totals.
                continue;
            }
            for (const auto& p : investigation::StoryTemplates::Check(text)) {
                report(story.string() + ":" + std::to_string(p.line) + ": " + p.message);
            }
        }
    }
    for (const std::string& line : investigation::CheckLevelArt()) report(line);
    out << books << " books, " << chapters << " chapters, " << levels << " levels, " << points << " points, "
        << clues << " clues; " << problems << (problems == 1 ? " problem" : " problems") << "\n";
    return problems == 0 ? 0 : 1;
}

int WriteGeneratedAssets(const std::filesystem::path& resourcesRoot, const std::filesystem::path& dir) {
    platform::Engine engine;
    scenes::RegisterContent(resourcesRoot);
    const bool pictures = investigation::WriteLevelArt(dir);
    // Held in its own variable so the sounds are still written when the pictures fail; a direct &&
    // would skip them.
    const bool sounds = investigation::WriteInvestigationSounds(dir);
    return pictures && sounds ? 0 : 1;
}

}  // namespace app
