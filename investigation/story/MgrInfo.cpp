/*
 * Loads a story book and answers questions about its chapters, levels and clues. Load fetches the
 * registered text, parses it and passes the root to ReadXml, which builds the game record and the
 * chapters through ReadChapter. Faults come in two strengths: a bad record throws and ends the
 * whole load, while a level that breaks a rule of play stays in its chapter with its refusals.
 * Chapter and level indices in the lookups start at 0, whereas the messages count from 1.
 */
#include "investigation/story/MgrInfo.h"

#include <string>

#include "investigation/story/InfoClueList.h"
#include "investigation/story/InfoLevelClue.h"
#include "investigation/story/LevelRules.h"
#include "investigation/story/XmlTools.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Debug.h"

namespace investigation {
namespace {

// Readers of nested records say where they broke, so an author can find the faulty element.
template <class F>
void ReadAt(const std::string& where, F read) {
    // Rethrows with the place in front, as in "chapter 2 clue row 3: ...". Exceptions of other
    // types pass through unchanged.
    try {
        read();
    } catch (const XmlReadError& e) {
        throw XmlReadError(where + ": " + e.what());
    }
}

InfoChapter ReadChapter(const platform::XmlElement& element, const std::string& where,
                        const std::vector<size_t>* lineStarts) {
    InfoChapter chapter;
    ReadAt(where, [&] { chapter.ReadXml(element); });
    std::vector<platform::XmlElement> levels = element.Child("Levels").Children("Level");
    for (size_t i = 0; i < levels.size(); ++i) {
        // The slot is added before the level is read, so a refused level still takes up its index
        // and the levels after it keep theirs.
        InfoLevel& level = chapter.infoLevelList.emplace_back();
        LevelRules::Reading reading = LevelRules::Read(levels[i], where + " level " + std::to_string(i + 1), level,
                                                       lineStarts);
        // The messages alone are kept; the elements they point at are dropped with the reading.
        for (LevelRules::Problem& p : reading.problems) level.refusals.push_back(std::move(p.message));
    }
    ReadAt(where + " clues", [&] {
        InfoClueList clues;
        clues.ReadXml(element.Child("ClueList"));
        chapter.infoClueList = std::move(clues.clueList);
    });
    std::vector<platform::XmlElement> rows = element.Child("LevelClues").Children("LevelClue");
    for (size_t i = 0; i < rows.size(); ++i) {
        // The names in a row are not looked up here. FindClues passes over a row whose clue the
        // chapter does not have.
        ReadAt(where + " clue row " + std::to_string(i + 1),
               [&] { chapter.levelClueList.emplace_back().ReadXml(rows[i]); });
    }
    // Play steps through levels by levelCount and indexes infoLevelList with it: they must agree.
    if (chapter.levelCount != static_cast<int32_t>(chapter.infoLevelList.size())) {
        throw XmlReadError(where + ": LevelCount is " + std::to_string(chapter.levelCount) + " but " +
                           std::to_string(chapter.infoLevelList.size()) + " levels are written");
    }
    return chapter;
}

}  // namespace

void MgrInfo::ReadXml(const platform::XmlElement& book, const std::vector<size_t>* lineStarts) {
    InfoGame readGame;
    ReadAt("game", [&] { readGame.ReadXml(XmlTools::RequiredChild(book, "Game")); });
    std::vector<InfoChapter> readChapters;
    std::vector<platform::XmlElement> chapters = book.Children("Chapter");
    for (size_t i = 0; i < chapters.size(); ++i) {
        readChapters.push_back(ReadChapter(chapters[i], "chapter " + std::to_string(i + 1), lineStarts));
    }
    // A book that was read therefore has a chapter 0, to which GetNextLevel wraps. The members are
    // assigned after this last check, so a throw leaves the old book whole.
    if (readChapters.empty()) throw XmlReadError("a book needs at least one <Chapter>");
    game = std::move(readGame);
    chapterList = std::move(readChapters);
}

std::shared_ptr<MgrInfo> MgrInfo::Load(std::string_view path, bool logRefusals) {
    std::shared_ptr<platform::TextAsset> asset = platform::Resources::Load<platform::TextAsset>(path);
    if (!asset) {
        platform::Debug::LogError("story book missing: nothing is registered at " + std::string(path));
        return nullptr;
    }
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(asset->text, path);
    if (!doc) {
        platform::Debug::LogError("story book " + std::string(path) + " is not well-formed XML");
        return nullptr;
    }
    auto book = std::make_shared<MgrInfo>();
    // Taken from the same text that was parsed, since the elements' source offsets are looked up
    // in it.
    const std::vector<size_t> lineStarts = XmlTools::LineStarts(asset->text);
    try {
        book->ReadXml(doc->Root(), &lineStarts);
    } catch (const XmlReadError& e) {
        platform::Debug::LogError("story book " + std::string(path) + " could not be read: " + e.what());
        return nullptr;
    }
    // Logging is all this loop does; the book is returned with its refused levels in place. One
    // line is written for a refused level, with its first refusal and the number of the others.
    for (size_t c = 0; logRefusals && c < book->chapterList.size(); ++c) {
        const std::vector<InfoLevel>& levels = book->chapterList[c].infoLevelList;
        for (size_t l = 0; l < levels.size(); ++l) {
            const std::vector<std::string>& refusals = levels[l].refusals;
            if (refusals.empty()) continue;
            std::string more;
            if (refusals.size() > 1) {
                more = " (and " + std::to_string(refusals.size() - 1) + " more; fingertip --check-story lists them)";
            }
            platform::Debug::LogError("story book " + std::string(path) + ": chapter " + std::to_string(c + 1) +
                                      " level " + std::to_string(l + 1) + " is left out: " + refusals.front() + more);
        }
    }
    return book;
}

MgrInfo::LevelPosition MgrInfo::GetNextLevel(int curChapterIndex, int curLevelIndex) const {
    if (curChapterIndex < 0 || curChapterIndex >= static_cast<int>(chapterList.size())) {
        platform::Debug::LogError("GetNextLevel: no chapter " + std::to_string(curChapterIndex) +
                                  " in this book; going to its first level");
        return {};
    }
    LevelPosition next{curChapterIndex, curLevelIndex + 1};
    // In a first chapter of 3 levels, level 1 leads to level 2, and level 2 gives 3, which is past
    // the end, so chapter 1 level 0 follows. After the last chapter it is chapter 0 level 0.
    // Refused levels are not skipped here, so the caller has to look at the refusals itself.
    if (next.level >= chapterList[static_cast<size_t>(curChapterIndex)].levelCount) {
        next.chapter = curChapterIndex + 1 < static_cast<int>(chapterList.size()) ? curChapterIndex + 1 : 0;
        next.level = 0;
    }
    return next;
}

int MgrInfo::ChapterOfClue(std::string_view clueName) const {
    for (size_t c = 0; c < chapterList.size(); ++c) {
        for (const InfoClue& clue : chapterList[c].infoClueList) {
            // Where several chapters have a clue of this name, the lowest index wins.
            if (clue.name == clueName) return static_cast<int>(c);
        }
    }
    return -1;
}

std::vector<InfoClue> MgrInfo::FindClues(int chapterIndex, int unLockChapter, int unLockLevel) const {
    std::vector<InfoClue> found;
    if (chapterIndex < 0 || chapterIndex >= static_cast<int>(chapterList.size())) {
        platform::Debug::LogError("FindClues: no chapter " + std::to_string(chapterIndex) + " in this book");
        return found;
    }
    const InfoChapter& chapter = chapterList[static_cast<size_t>(chapterIndex)];
    // Chapters before the unlocked one give their whole clue list, the unlocked one gives the
    // clues of the levels already passed, and later chapters give nothing.
    if (chapterIndex < unLockChapter) {
        found = chapter.infoClueList;
    } else if (chapterIndex == unLockChapter) {
        for (const InfoLevelClue& row : chapter.levelClueList) {
            // Rows count levels from 1 and unLockLevel counts from 0. With unLockLevel 2, the rows
            // of levels 1 and 2 are taken and a row of level 3 is skipped, as 3 - 1 is not below
            // 2.
            if (row.level - 1 >= unLockLevel) continue;
            // The result holds copies in the order of the rows, not of the clue list, and a clue
            // named by two such rows appears twice.
            if (const InfoClue* clue = chapter.GetClue(row.clue)) found.push_back(*clue);
        }
    }
    return found;
}

}  // namespace investigation
