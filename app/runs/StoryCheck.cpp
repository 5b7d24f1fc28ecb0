/*
 * Checks the investigation game's book files against the screens that show them, and separately
 * writes the pictures and sounds both games generate. The check first builds the text screens
 * under an inactive root and keeps the size of each text box, then runs one StoryChecker per
 * listed book with those boxes and a fit test that uses the text renderer. Findings from the
 * folder, the book list and the checkers gather in one list, printed before a summary line.
 * Warnings are printed too but leave the exit code alone. Both entry points make their own Engine
 * and register the content before they use it.
 */
#include "app/runs/StoryCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "investigation/art/LevelArt.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameCulprit.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/services/InvestigationSounds.h"
#include "investigation/story/StoryBooks.h"
#include "investigation/story/StoryChecker.h"
#include "knife/KnifeSoundRecipes.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/Content.h"
#include "scenes/InvestigationCulprit.h"
#include "scenes/InvestigationMenus.h"
#include "scenes/InvestigationPopups.h"
#include "scenes/InvestigationScene.h"
#include "scenes/InvestigationStory.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using investigation::StoryChecker;

// Gives nullopt when the file can't be opened or a read breaks off. An empty file opens and reads
// without error, so it comes back as an empty string and goes on to the checker instead of being
// reported as absent.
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
    // With /game as the working folder, /game/resources/books.xml becomes resources/books.xml,
    // while /other/books.xml would become ../other/books.xml and so is shown in full. The empty
    // test must stay ahead of the dereference, as an empty path has no first element.
    if (ec || relative.empty() || *relative.begin() == "..") return file.string();
    return relative.string();
}

}  // namespace

namespace {

using BookText = StoryChecker::BookText;

// The box a text of the screens is shown in, as the screen's builder makes it.
StoryChecker::TextBox BoxOf(BookText kind, const std::string& screen, const platform::Text* text) {
    StoryChecker::TextBox box;
    box.text = kind;
    box.screen = screen;
    if (!text) return box;
    const platform::Rect rect = platform::UI::RectOf(text->gameObject()).rect();
    box.width = rect.width;
    box.height = rect.height;
    // A best-fit text may shrink to its minimum size, so the check asks whether the words fit at
    // that size; a fixed text is measured at its one font size.
    box.readablePixels = text->bestFit ? text->resizeTextMinSize : text->fontSize;
    box.wrap = text->wrap;
    box.lineSpacing = text->lineSpacing;
    return box;
}

// Builds the screens that show a book's texts, out of sight, and reads their boxes, so the check
// measures what the screens are today.
std::vector<StoryChecker::TextBox> ScreenTextBoxes(size_t& clueSlots) {
    // Returns one box per text found and sets clueSlots to the number of clue places on the win
    // ending. A text the builder left null adds no box, so nothing is measured for it.
    scenes::RegisterInvestigationTemplates();
    platform::GameObject& root = platform::GameObject::Create("StoryCheckScreens");
    // Built inactive, so none of the screens wakes and asks for the game.
    root.SetActive(false);
    platform::Transform& at = root.transform();
    std::vector<StoryChecker::TextBox> boxes;
    auto add = [&](BookText kind, const std::string& screen, const platform::Text* text) {
        if (text) boxes.push_back(BoxOf(kind, screen, text));
    };
    investigation::FrameChapterList& chapters = scenes::BuildChapterListScreen(at);
    add(BookText::ChapterTitle, "a chapter's cell in the chapter list",
        chapters.cellTemplate ? chapters.cellTemplate->textTitle.get() : nullptr);
    investigation::FrameAnimation& story = scenes::BuildAnimationScreen(at);
    add(BookText::ChapterTitle, "the story screen's banner", story.textTitle.get());
    add(BookText::ChapterDescription, "the story screen's dialog", story.textDesc.get());
    add(BookText::ClueDescription, "the clue popup", scenes::BuildFindCluePopup(at).textClue.get());
    investigation::FrameEndingWin& win = scenes::BuildEndingWinPopup(at);
    add(BookText::LevelTitle, "the win ending's title", win.textTitle.get());
    clueSlots = win.clueList.size();
    add(BookText::Fail, "the failure ending", scenes::BuildEndingFailPopup(at).textFail.get());
    investigation::FrameCulprit& culprit = scenes::BuildCulpritPopup(at);
    add(BookText::SuspectQuestion, "the culprit question", culprit.textQuestion.get());
    // The first card stands for the others; with no cards there is no box for suspect titles.
    if (!culprit.cards.empty()) add(BookText::SuspectTitle, "a suspect's card", culprit.cards.front().name.get());
    add(BookText::SuspectAgainst, "the verdict beside the clue", culprit.textVerdict.get());
    // The solution takes the clue's place too; measured beside it, it fits either way.
    add(BookText::Solution, "the verdict", culprit.textVerdict.get());
    // The boxes hold the sizes already read, so the screens can go before a single book is
    // checked.
    platform::Destroy(root);
    return boxes;
}

}  // namespace

// Prints a line per finding and then the totals; returns 0 when there are no problems besides
// warnings, otherwise 1. Without the folder the book steps are skipped, so the output is that one
// problem and zero counts.
int RunStoryCheck(const fs::path& resourcesRoot, std::ostream& out) {
    platform::Engine engine;
    std::vector<StoryChecker::Problem> problems;
    StoryChecker::Counts counts;
    std::error_code ec;
    // The error code overload makes an absent or unreadable path count as no folder instead of
    // throwing.
    const bool folder = fs::is_directory(resourcesRoot, ec);
    if (folder) {
        scenes::RegisterContent(resourcesRoot);
    } else {
        problems.push_back({Shown(resourcesRoot), 0, "no such folder: the check reads the books below it"});
    }
    // The win ending's clue slots, counted as it is built, bound how many clues a chapter shows.
    size_t clueSlots = 0;
    const std::vector<StoryChecker::TextBox> boxes =
        folder ? ScreenTextBoxes(clueSlots) : std::vector<StoryChecker::TextBox>{};
    // Measured with the font and the layout the game draws its texts with.
    platform::SdlTextRenderer measure(nullptr);
    // Holds measure by reference, so it may only be used while this function runs.
    const StoryChecker::TextFits fits = [&measure](const std::string& text, const StoryChecker::TextBox& box) {
        return measure.Fits(text, box.wrap, box.readablePixels, box.width, box.height, box.lineSpacing);
    };
    // The list of books: a missing one lets the folders count, one that is there must read.
    const investigation::BookList listed = investigation::ReadBookList(resourcesRoot);
    if (folder && !listed.problem.empty() && !listed.missing) {
        problems.push_back({Shown(resourcesRoot / "books.xml"), 0, "the list of books " + listed.problem});
    }
    if (folder) {
        // Covers: a player sees a plain cover where one is not usable, so these only warn.
        const std::string list = Shown(resourcesRoot / "books.xml");
        // The trailing true marks the entry as a warning; the entries that leave it out count as
        // problems and fail the run.
        for (const std::string& p : listed.coverProblems) problems.push_back({list, 0, "the list of books: " + p, true});
        std::shared_ptr<platform::SpriteAtlas> props;
        if (platform::Resources::Registry().Contains(investigation::LevelArt::kStoryPropsAtlas)) {
            props = platform::Resources::Load<platform::SpriteAtlas>(investigation::LevelArt::kStoryPropsAtlas);
        }
        for (size_t b = 0; b < listed.covers.size(); ++b) {
            const std::string& emblem = listed.covers[b].emblem;
            // A cover that names no emblem passes. If the atlas isn't registered, props stays null
            // and every emblem named gets a warning.
            if (emblem.empty() || (props && props->GetSprite(emblem))) continue;
            problems.push_back({list, 0,
                                "the list of books: book " + std::to_string(b + 1) + ": emblem \"" + emblem +
                                    "\" is no story prop, so its cover shows its number",
                                true});
        }
    }
    const int bookCount = static_cast<int>(listed.titles.size());
    // Books are numbered from 1 on disk and from 0 in code: b = 0 reads book1/book.xml, and its
    // chapter c = 2 reads book1/story/story3.xml.
    for (int b = 0; folder && b < bookCount; ++b) {
        const std::string name = "book" + std::to_string(b + 1);
        const fs::path file = resourcesRoot / name / "book.xml";
        std::optional<std::string> text = ReadFile(file);
        if (!text) {
            problems.push_back(
                {Shown(file), 0, "missing book: the game loads book " + std::to_string(b + 1) + " from here"});
            // Only this book is given up; the following ones are still checked, so one run reports
            // them all.
            continue;
        }
        StoryChecker checker(*text, Shown(file));
        checker.CheckTextFit(boxes, fits);
        // Zero means the win ending was built without clue places, which gives no limit to hold
        // the chapters to.
        if (clueSlots > 0) checker.CheckClueSlots(clueSlots);
        checker.CheckAtlasFolders(resourcesRoot / name, Shown(resourcesRoot / name));
        checker.CheckPictures(b);
        for (int c = 0; c < checker.chapterCount(); ++c) {
            const fs::path story = resourcesRoot / name / "story" / ("story" + std::to_string(c + 1) + ".xml");
            if (std::optional<std::string> storyText = ReadFile(story)) {
                checker.CheckStoryTemplate(b, c, *storyText, Shown(story));
            } else {
                checker.Missing(Shown(story), "missing story template of chapter " + std::to_string(c + 1));
            }
        }
        // Copied only after the chapter loop, so that what the story templates add to the checker
        // is included.
        problems.insert(problems.end(), checker.problems().begin(), checker.problems().end());
        counts += checker.counts();
    }
    for (const StoryChecker::Problem& p : problems) out << p.Text() << "\n";
    const auto warnings =
        static_cast<size_t>(std::count_if(problems.begin(), problems.end(), [](const auto& p) { return p.warning; }));
    // Three findings with one warning among them print "2 problems, 1 warning" and return 1; a
    // single warning alone prints "0 problems, 1 warning" and returns 0.
    const size_t n = problems.size() - warnings;
    out << counts.books << " books, " << counts.chapters << " chapters, " << counts.levels << " levels, "
        << counts.points << " points, " << counts.clues << " clues; " << n << (n == 1 ? " problem" : " problems");
    if (warnings > 0) out << ", " << warnings << (warnings == 1 ? " warning" : " warnings");
    out << "\n";
    return n == 0 ? 0 : 1;
}

// Writes the level art and both games' sounds below dir, and returns 0 only if all three writers
// succeed.
int WriteGeneratedAssets(const fs::path& resourcesRoot, const fs::path& dir) {
    platform::Engine engine;
    scenes::RegisterContent(resourcesRoot);
    const bool pictures = investigation::WriteLevelArt(dir);
    // Both games' sounds: an author replaces one by placing a file at the same path below resources/.
    const bool investigationSounds = investigation::WriteInvestigationSounds(dir);
    // The knife call stands left of && so that it runs even when the investigation sounds failed;
    // swapped, a failure there would skip it.
    const bool sounds = knife::WriteKnifeSounds(dir) && investigationSounds;
    return pictures && sounds ? 0 : 1;
}

}  // namespace app
