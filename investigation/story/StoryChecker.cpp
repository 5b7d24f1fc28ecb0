// Sections: helpers (known values, line numbers); problems and counts; reading a book record by
// record (ReadBook, ReadGame, ReadChapter, ReadLevel, whose rules of play are LevelRules'); clue rows
// (CheckClueRows); pictures (CheckPictures); story templates (CheckStoryTemplate).
#include "investigation/story/StoryChecker.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

#include "investigation/story/StoryTemplates.h"
#include "investigation/art/ArtDescription.h"
#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtScenes.h"
#include "investigation/story/InfoClue.h"
#include "investigation/story/InfoLevelClue.h"
#include "investigation/story/LevelRules.h"
#include "investigation/art/LevelArt.h"
#include "investigation/story/XmlTools.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"

namespace investigation {
namespace {

using platform::XmlElement;

// Puts the quotes on only and escapes nothing. The same form is used to recognise names inside
// messages, in SmallChangeAdvice and LineForArtProblem, so a change here changes what those two
// match.
std::string CheckQuoted(const std::string& s) { return "\"" + s + "\""; }

// The game's picture program falls back on a default for a value it does not know; the author
// most likely meant something else, so the check names it.
bool KnownChange(const std::string& change) {
    return change == "add" || change == "remove" || change == "recolour" || change == "recolor" || change == "reshape";
}

// The picture program's reading of a whole number: digits with an optional '-', nothing around them.
bool WholeIn(const std::string& text, long lowest, long highest) {
    long value = 0;
    // from_chars takes no leading space or '+', and reports an empty text, a lone '-' or a number
    // too big for long through ec. The end test refuses anything left over: "12px" stops at the
    // 'p', so it is not a whole number although 12 was read.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
}

// "1 level is" or "3 levels are".
std::string Written(size_t n, const std::string& noun) {
    // One is the only singular: 0 gives "0 levels are written", 1 gives "1 level is written". The
    // plural just adds an 's', so the noun has to be one that allows it.
    return std::to_string(n) + " " + noun + (n == 1 ? " is" : "s are") + " written";
}

// A drawn change too small to see: a small object (glasses, a cup, a bottle, a torch) shows a
// recolour or a reshape over a few pixels only, while adding or removing it changes all of it.
std::string SmallChangeAdvice(const std::string& problem, const std::string& levelWhere,
                              const ArtDescription::Level& level) {
    for (const ArtDescription::Point& point : level.points) {
        // rfind from position 0 tests the beginning of the problem only. The wording has to agree
        // with the message LevelArt::CheckLevel returns, and CheckPictures searches for the same
        // words; if the message is reworded in one place, no advice is added and nothing reports
        // it.
        if (problem.rfind(levelWhere + " point " + CheckQuoted(point.name) + ": the difference covers only", 0) != 0) continue;
        // The advice is to add or remove the object instead, so a point that already does so gets
        // none.
        if (point.change != ArtChange::Recolour && point.change != ArtChange::Reshape) return "";
        const std::string change = ArtDescription::ChangeName(point.change);
        return "; object " + CheckQuoted(point.object) + " is too small to show a " + change +
               ": give the point change=\"add\" or change=\"remove\"";
    }
    return "";
}

bool HasClue(const InfoChapter& chapter, const std::string& name) {
    // Compares names exactly, upper and lower case included. ReadChapter asks before it adds the
    // clue in hand, so a clue never counts as its own duplicate.
    return std::any_of(chapter.infoClueList.begin(), chapter.infoClueList.end(),
                       [&](const InfoClue& c) { return c.name == name; });
}

}  // namespace

// The warning mark belongs to the message part, after the place: "book.xml:12: warning: ..." with
// a line, "book.xml: warning: ..." when line is 0.
std::string StoryChecker::Problem::Text() const {
    const std::string what = warning ? "warning: " + message : message;
    return line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what;
}

StoryChecker::Counts& StoryChecker::Counts::operator+=(const Counts& o) {
    books += o.books, chapters += o.chapters, levels += o.levels, points += o.points, clues += o.clues;
    return *this;
}

// All reading of the book happens here, and the other checks work from what it leaves in book_,
// chapters_ and lineStarts_. The text is copied into text_ because the view may not outlive the
// call, while CheckPictures needs the text later. When the XML does not parse, loads_ stays false,
// the counts stay 0 and there are no chapters, so CheckPictures returns at once.
StoryChecker::StoryChecker(std::string_view text, std::string file)
    : file_(std::move(file)), text_(text), lineStarts_(XmlTools::LineStarts(text)) {
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text, error);
    if (!doc) {
        Report(LineAt(error.offset), "the book is not well-formed XML: " + error.description);
        return;
    }
    ++counts_.books;
    // ReadBook and the readers it calls only ever clear this flag, so it has to be true before
    // they run.
    loads_ = true;
    CheckSchema(doc->Root());
    ReadBook(doc->Root());
    CheckSuspects(doc->Root());
    CheckNightLight();
}

// Offsets count from the start of the book text, so this serves elements of the book only; a story
// template needs line starts of its own.
int StoryChecker::LineAt(std::ptrdiff_t offset) const { return XmlTools::LineAt(lineStarts_, offset); }

int StoryChecker::LineOf(const XmlElement& element) const { return LineAt(element.SourceOffset()); }

// The problem's warning flag is not given and keeps its default of false, so what is reported here
// counts as an error.
void StoryChecker::Report(int line, std::string message) { problems_.push_back({file_, line, std::move(message)}); }

void StoryChecker::Missing(const std::string& file, const std::string& what) { problems_.push_back({file, 0, what}); }

void StoryChecker::ReadBook(const XmlElement& root) {
    std::vector<XmlElement> chapters = root.Children("Chapter");
    ReadGame(root, chapters.size());
    if (chapters.empty()) {
        loads_ = false;
        Report(LineOf(root), "a book needs at least one <Chapter>");
    }
    // book_.chapterList and chapters_ grow together, one entry for each <Chapter> even when it
    // fails to read, so index c means the same chapter in both and messages number chapters as the
    // author wrote them. ReadChapter holds references into both lists, so neither may grow until
    // it returns.
    for (size_t c = 0; c < chapters.size(); ++c) {
        ReadChapter(chapters[c], "chapter " + std::to_string(c + 1), book_.chapterList.emplace_back(),
                    chapters_.emplace_back());
    }
}

// A failure here ends only the reading of <Game>; ReadBook goes on to the chapters, so their
// problems are reported in the same run.
void StoryChecker::ReadGame(const XmlElement& root, size_t chapterCount) {
    XmlElement game = root.Child("Game");
    if (!game) {
        loads_ = false;
        return Report(LineOf(root), "game: missing element <Game> in <" + root.name() + ">");
    }
    try {
        book_.game.ReadXml(game);
    } catch (const XmlReadError& e) {
        loads_ = false;
        return Report(LineOf(game), std::string("game: ") + e.what());
    }
    // Reached only when <Game> was read, so the count compared is the one in the file. With
    // ChapterCount 3 and two <Chapter> elements the message ends "ChapterCount is 3 but 2 chapters
    // are written". Unlike a wrong LevelCount in ReadChapter, this leaves loads_ as it was.
    if (book_.game.chapterCount != static_cast<int32_t>(chapterCount)) {
        Report(LineOf(game.Child("ChapterCount")), "game: ChapterCount is " + std::to_string(book_.game.chapterCount) +
                                                       " but " + Written(chapterCount, "chapter"));
    }
}

// Works in a fixed order: the chapter's own fields, its levels, its clues, then its clue rows. The
// rows come last because CheckClueRows looks up both levels and clues. A record that fails to read
// is reported and the reading goes on with the next one.
void StoryChecker::ReadChapter(const XmlElement& element, const std::string& where, InfoChapter& chapter,
                               ChapterRecord& record) {
    ++counts_.chapters;
    record.line = LineOf(element);
    // After a failed ReadXml, levelCount may not hold what the file says. This flag then skips the
    // comparison below, which could otherwise report a difference that is not there.
    bool countRead = true;
    try {
        chapter.ReadXml(element);
    } catch (const XmlReadError& e) {
        loads_ = false;
        countRead = false;
        Report(record.line, where + ": " + e.what());
    }
    XmlElement levelsElement = element.Child("Levels");
    std::vector<XmlElement> levels = levelsElement.Children("Level");
    if (!levelsElement) {
        loads_ = false;
        Report(record.line, where + ": missing element <Levels> in <Chapter>");
    } else if (levels.empty()) {
        Report(LineOf(levelsElement), where + ": a chapter needs at least one <Level>");
    } else if (countRead && chapter.levelCount != static_cast<int32_t>(levels.size())) {
        // Play steps through a chapter by LevelCount, so the game refuses a book where they differ.
        loads_ = false;
        Report(LineOf(element.Child("LevelCount")), where + ": LevelCount is " + std::to_string(chapter.levelCount) +
                                                        " but " + Written(levels.size(), "level"));
    }
    // Each <Level> gets an entry in both infoLevelList and record.levels, whatever its problems,
    // so a level number in a clue row minus one is a valid index into either.
    for (size_t l = 0; l < levels.size(); ++l) {
        ReadLevel(levels[l], where + " level " + std::to_string(l + 1), chapter.infoLevelList.emplace_back(),
                  record.levels.emplace_back());
    }

    std::vector<XmlElement> clues = element.Child("ClueList").Children("Clue");
    for (size_t k = 0; k < clues.size(); ++k) {
        const XmlElement& c = clues[k];
        const int line = LineOf(c);
        InfoClue clue;
        try {
            clue.ReadXml(c);
        } catch (const XmlReadError& e) {
            loads_ = false;
            // Tells CheckClueRows that the clue list has a gap: a row may name the clue that was
            // lost here, and calling it unknown would mislead.
            record.cluesRead = false;
            Report(line, where + " clue " + std::to_string(k + 1) + ": " + e.what());
            // Skips both lists at once, so record.clues and infoClueList stay parallel. The number
            // in the message counts elements, so after a bad clue 1 the next one is still clue 2.
            continue;
        }
        ++counts_.clues;
        const std::string clueWhere = where + " clue " + CheckQuoted(clue.name);
        // The duplicate is reported but still added below, so it has its own place and line in
        // both lists.
        if (HasClue(chapter, clue.name)) Report(line, clueWhere + ": a clue of that name comes earlier in the chapter");
        if (auto object = c.Attribute("object"); object && !ArtObjects::Knows(*object)) {
            Report(line, clueWhere + ": unknown object " + CheckQuoted(*object));
        }
        // Has to come before the next line, which moves the clue and its name away.
        record.clues.push_back({clue.name, line});
        chapter.infoClueList.push_back(std::move(clue));
    }

    std::vector<XmlElement> rows = element.Child("LevelClues").Children("LevelClue");
    // Without <LevelClues> there is no line for the rows, so the chapter's line stands in.
    record.clueRowsLine = element.Child("LevelClues") ? LineOf(element.Child("LevelClues")) : record.line;
    // Holds the elements of the rows that were read, in step with levelClueList. CheckClueRows
    // takes the line of row r from element r; passing all of rows would shift the lines after a
    // row that failed.
    std::vector<XmlElement> readRows;
    for (size_t r = 0; r < rows.size(); ++r) {
        InfoLevelClue row;
        try {
            row.ReadXml(rows[r]);
        } catch (const XmlReadError& e) {
            loads_ = false;
            Report(LineOf(rows[r]), where + " clue row " + std::to_string(r + 1) + ": " + e.what());
            continue;
        }
        chapter.levelClueList.push_back(std::move(row));
        readRows.push_back(rows[r]);
    }
    record.clueRows = static_cast<int>(readRows.size());
    CheckClueRows(where, chapter, record, readRows);
}

void StoryChecker::ReadLevel(const XmlElement& element, const std::string& where, InfoLevel& level,
                             LevelRecord& record) {
    ++counts_.levels;
    record.line = LineOf(element);
    // The game leaves out a level that breaks a rule of play; the rest of the book still loads.
    LevelRules::Reading reading = LevelRules::Read(element, where, level, &lineStarts_);
    // A rule broken inside a level does not touch loads_. It only clears drawable below, and
    // CheckPictures then passes over this level while it checks the others.
    for (const LevelRules::Problem& p : reading.problems) Report(LineOf(p.at), p.message);
    record.drawable = reading.problems.empty();
    record.pointsRead = reading.pointsRead;
    // Two pictures is the default. A value such as "3" also leaves this false and is reported
    // further down.
    record.single = element.Attribute("pictures").value_or("2") == "1";
    // The three lists level.pointList, reading.points and record.points share one index. The lines
    // kept here are used later by CheckClueRows and by LineForArtProblem, when the elements are no
    // longer at hand.
    for (size_t p = 0; p < level.pointList.size(); ++p) {
        record.points.push_back({level.pointList[p].name, LineOf(reading.points[p])});
    }
    counts_.points += static_cast<int>(level.pointList.size());
    const std::vector<XmlElement>& readElements = reading.points;
    if (auto pictures = element.Attribute("pictures").value_or("2"); pictures != "1" && pictures != "2")
        Report(record.line, where + ": pictures=" + CheckQuoted(pictures) + " is neither 1 nor 2");
    if (auto setting = element.Attribute("setting"); setting && !ArtScenes::Knows(*setting)) {
        Report(record.line, where + ": unknown setting " + CheckQuoted(*setting));
    }
    if (auto time = element.Attribute("time"); time && !ArtScenes::ParseTime(*time)) {
        Report(record.line, where + ": unknown time " + CheckQuoted(*time) + " (day, dawn or night)");
    }
    // The cars allowed depend on the setting, so a car is looked up among the variants of this
    // level's setting, with "" when it has none. An empty list of variants gets a message of its
    // own, as there are no names to offer.
    if (auto car = element.Attribute("car")) {
        const std::string setting = element.Attribute("setting").value_or("");
        const std::vector<std::string>& cars = ArtScenes::Variants(setting);
        if (std::find(cars.begin(), cars.end(), *car) == cars.end()) {
            std::string known;
            for (const std::string& c : cars) known += (known.empty() ? "" : ", ") + c;
            Report(record.line, where + ": car " + CheckQuoted(*car) + " is no variant of setting " + CheckQuoted(setting) +
                                    (cars.empty() ? " (only a carriage has cars)" : " (" + known + ")"));
        }
    }
    if (auto state = element.Attribute("state"); state && *state != "kept" && *state != "abandoned") {
        Report(record.line, where + ": unknown state " + CheckQuoted(*state) + " (kept or abandoned)");
    }
    // With the full range of long as limits, only the form and the fit matter: "-7" passes, while
    // "7.5" or a number too long for a long is reported.
    if (auto seed = element.Attribute("seed");
        seed && !WholeIn(*seed, std::numeric_limits<long>::min(), std::numeric_limits<long>::max())) {
        Report(record.line, where + ": seed " + CheckQuoted(*seed) + " is not a whole number");
    }
    for (size_t p = 0; p < readElements.size(); ++p) {
        const std::string pointWhere = LevelRules::PointWhere(where, level.pointList[p].name, p);
        if (auto object = readElements[p].Attribute("object"); object && !ArtObjects::Knows(*object)) {
            Report(record.points[p].line, pointWhere + ": unknown object " + CheckQuoted(*object));
        }
        if (auto change = readElements[p].Attribute("change"); change && !KnownChange(*change)) {
            Report(record.points[p].line,
                   pointWhere + ": unknown change " + CheckQuoted(*change) + " (add, remove, recolour or reshape)");
        }
        // Both ends are included: 1 and kPictureWidth pass, 0 is reported. A point without the
        // attribute is not checked.
        if (auto size = readElements[p].Attribute("size"); size && !WholeIn(*size, 1, LevelArt::kPictureWidth)) {
            Report(record.points[p].line, pointWhere + ": size " + CheckQuoted(*size) +
                                              " is not a whole number of pixels from 1 to " +
                                              std::to_string(LevelArt::kPictureWidth));
        }
    }
}

// Goes through the rows once, each against the earlier rows, the clue list, the level it names and
// the points of the other levels, and marks the clues it meets. Clues left unmarked are reported
// at the end. rows[r] has to be the element levelClueList[r] was read from.
void StoryChecker::CheckClueRows(const std::string& where, const InfoChapter& chapter, const ChapterRecord& record,
                                 const std::vector<XmlElement>& rows) {
    std::vector<bool> revealed(chapter.infoClueList.size(), false);
    for (size_t r = 0; r < chapter.levelClueList.size(); ++r) {
        const InfoLevelClue& row = chapter.levelClueList[r];
        const int line = LineOf(rows[r]);
        // A misspelt name is reported where it is written, which is the row's line when the row
        // is written on one.
        auto lineOfPart = [&](const char* part) {
            const XmlElement e = rows[r].Child(part);
            return e ? LineOf(e) : line;
        };
        const std::string rowWhere = where + " clue row " + std::to_string(r + 1);
        // Stops at the first earlier row with the same level and point. If rows 1, 2 and 3 all
        // name level 1 point "lens", rows 2 and 3 are each reported against row 1, and row 3 is
        // not reported against row 2 as well.
        for (size_t q = 0; q < r; ++q) {
            const InfoLevelClue& earlier = chapter.levelClueList[q];
            if (earlier.level != row.level || earlier.point != row.point) continue;
            const std::string at = "row " + std::to_string(q + 1) + " (line " + std::to_string(LineOf(rows[q])) + ")";
            Report(line, earlier.clue == row.clue
                             ? rowWhere + ": the same row as " + at
                             : rowWhere + ": level " + std::to_string(row.level) + " point " + CheckQuoted(row.point) +
                                   " already reveals " + CheckQuoted(earlier.clue) + " in " + at +
                                   "; a point reveals only its first clue");
            break;
        }
        bool known = false;
        // Goes on after a match so that clues sharing a name are all marked. Stopping at the first
        // would report the second as revealed by no row, on top of the duplicate ReadChapter has
        // already named.
        for (size_t k = 0; k < chapter.infoClueList.size(); ++k) {
            if (chapter.infoClueList[k].name == row.clue) known = true, revealed[k] = true;
        }
        // A row naming a clue or point that did not read would only repeat that problem.
        if (!known && record.cluesRead)
            Report(lineOfPart("Clue"), rowWhere + ": no clue " + CheckQuoted(row.clue) + " in the chapter's <ClueList>");
        const int levels = static_cast<int>(chapter.infoLevelList.size());
        if (row.level < 1 || row.level > levels) {
            Report(lineOfPart("Level"), rowWhere + ": <Level> " + std::to_string(row.level) + " is not a level of the chapter (1 to " +
                             std::to_string(levels) + ")");
            // The lines below use row.level - 1 as an index, so a level of 0 or beyond the last
            // must not reach them. The clue was marked above already, so a wrong level does not
            // also bring up the message that no row reveals it.
            continue;
        }
        // When the level's points were not all read, the one named here may be among those lost,
        // so its absence proves nothing.
        if (record.levels[static_cast<size_t>(row.level - 1)].pointsRead &&
            !chapter.infoLevelList[static_cast<size_t>(row.level - 1)].GetPointInfo(row.point)) {
            Report(lineOfPart("Point"),
                   rowWhere + ": level " + std::to_string(row.level) + " has no point " + CheckQuoted(row.point));
        }
        // A found point is matched to its clue by name across the whole chapter, so a clue point's
        // name used in another level would reveal the clue there too.
        for (size_t l = 0; l < chapter.infoLevelList.size(); ++l) {
            if (static_cast<int>(l) == row.level - 1) continue;
            const std::vector<InfoPoint>& points = chapter.infoLevelList[l].pointList;
            for (size_t p = 0; p < points.size(); ++p) {
                if (points[p].name != row.point) continue;
                // Reported at the point in the other level, not at the row. With a row for level 1
                // point "lens" and a point "lens" in level 3 as well, the line is that of the
                // point in level 3, and the message names level 1.
                Report(record.levels[l].points[p].line,
                       LevelRules::PointWhere(where + " level " + std::to_string(l + 1), row.point, p) +
                           ": the name also carries clue " + CheckQuoted(row.clue) + " in level " +
                           std::to_string(row.level) + ", so finding this point would reveal it too");
            }
        }
    }
    for (size_t k = 0; k < revealed.size(); ++k) {
        if (!revealed[k]) {
            Report(record.clues[k].line,
                   where + " clue " + CheckQuoted(chapter.infoClueList[k].name) + ": no <LevelClue> row reveals it");
        }
    }
}

// Art problems come as plain text, so the line is found by the name in it: a message that begins
// with the point's record, or one that mentions the sprite of that name anywhere. The closing
// quote is part of the match, so "lens" is not taken for "lens2". The first match in the list
// wins; without one, the line passed in, that of the level or chapter, is used.
int StoryChecker::LineForArtProblem(const std::string& message, const std::string& where, int line,
                                    const std::vector<Named>& named) const {
    for (const Named& n : named) {
        if (message.starts_with(where + " point " + CheckQuoted(n.name) + ":") ||
            message.find("sprite " + CheckQuoted(n.name)) != std::string::npos) {
            return n.line;
        }
    }
    return line;
}

void StoryChecker::CheckPictures(int bookIndex) {
    // The game draws no pictures for a book it cannot load; the records' problems come first.
    if (!loads_) return;
    // What the picture program drew at each point, its own choice where the book leaves it out;
    // read only for a difference too small, the one problem that needs it.
    std::optional<ArtDescription> art;
    // Marks that the description was asked for, whatever came of it, so it is read at most once in
    // a call however many differences are too small.
    bool artRead = false;
    for (size_t c = 0; c < chapters_.size(); ++c) {
        const InfoChapter& chapter = book_.chapterList[c];
        const ChapterRecord& record = chapters_[c];
        const std::string where = "chapter " + std::to_string(c + 1);
        for (size_t l = 0; l < record.levels.size(); ++l) {
            const LevelRecord& level = record.levels[l];
            if (!level.drawable) continue;
            const std::string levelWhere = where + " level " + std::to_string(l + 1);
            // Paths take indices from zero while messages count from one: the first level of the
            // first chapter is 0 and 0 here, but "chapter 1 level 1" in levelWhere.
            const std::string path = LevelArt::LevelAtlasPath(bookIndex, static_cast<int>(c), static_cast<int>(l));
            // One atlas in memory at a time: each is released before the next is drawn.
            if (std::shared_ptr<platform::SpriteAtlas> atlas = platform::Resources::Load<platform::SpriteAtlas>(path)) {
                for (std::string& p : LevelArt::CheckLevel(levelWhere, chapter.infoLevelList[l], *atlas)) {
                    // Looked up before the advice is added, so the match is made on the message as
                    // CheckLevel gave it, and before the text is moved into Report.
                    const int line = LineForArtProblem(p, levelWhere, level.line, level.points);
                    if (!level.artist && !artRead && p.find(": the difference covers only") != std::string::npos) {
                        art = ArtDescription::Read(bookIndex + 1, book_, text_);
                        artRead = true;
                    }
                    // The description is a separate reading of the book, so its lists are measured
                    // before they are indexed. A level with an artist's folder gets no advice,
                    // since its pictures were not drawn from the point's change.
                    if (art && !level.artist && c < art->chapters.size() && l < art->chapters[c].levels.size()) {
                        p += SmallChangeAdvice(p, levelWhere, art->chapters[c].levels[l]);
                    }
                    Report(line, std::move(p));
                }
            } else {
                Report(level.line, levelWhere + ": no atlas at " + path);
            }
            // The atlas pointer belongs to the if statement above and is gone by now. Calling this
            // inside the if would come while the atlas is still held.
            platform::Resources::UnloadUnusedAssets();
        }
        // Skips the chapter's own atlas only; the pictures of its levels were checked above.
        if (!record.artDrawable) continue;
        const std::string path = LevelArt::ChapterAtlasPath(bookIndex, static_cast<int>(c));
        if (std::shared_ptr<platform::SpriteAtlas> atlas = platform::Resources::Load<platform::SpriteAtlas>(path)) {
            for (std::string& p : LevelArt::CheckChapter(where, chapter, *atlas)) {
                const int line = LineForArtProblem(p, where, record.line, record.clues);
                Report(line, std::move(p));
            }
        } else {
            Report(record.line, where + ": no atlas at " + path);
        }
        platform::Resources::UnloadUnusedAssets();
    }
}

// Works in two stages. The template's own rules come first, and any problem there ends the check;
// the sprites are looked up only for a template without problems in a book that loads.
void StoryChecker::CheckStoryTemplate(int bookIndex, int chapterIndex, std::string_view text, const std::string& file) {
    std::vector<StoryTemplates::Problem> found = StoryTemplates::Check(text);
    // Filed under the template's name with the template's lines, so Report, which uses the book's
    // file name, does not fit here.
    for (StoryTemplates::Problem& p : found) problems_.push_back({file, p.line, std::move(p.message)});
    if (!found.empty() || !loads_) return;
    // The story draws a missing sprite as a grey placeholder shape: fine while drafting, not to ship.
    const std::string path = LevelArt::ChapterAtlasPath(bookIndex, chapterIndex);
    // Without the atlas the chapter's picture check has said so already.
    if (!platform::Resources::Registry().Contains(path)) return;
    std::shared_ptr<platform::SpriteAtlas> atlas = platform::Resources::Load<platform::SpriteAtlas>(path);
    std::shared_ptr<platform::SpriteAtlas> props;
    if (platform::Resources::Registry().Contains(LevelArt::kStoryPropsAtlas)) {
        props = platform::Resources::Load<platform::SpriteAtlas>(LevelArt::kStoryPropsAtlas);
    }
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text, error);
    if (!doc) return;
    // Line starts of the template text; lineStarts_ belongs to the book and would give wrong
    // lines.
    const std::vector<size_t> starts = XmlTools::LineStarts(text);
    std::vector<Problem> missing;
    // A list of pieces still to visit takes the place of recursion, so nesting of any depth is
    // covered. The last one is taken first: with A and B, where B holds B1, the order is B, B1, A.
    std::vector<XmlElement> pending = doc->Root().Children("Piece");
    while (!pending.empty()) {
        XmlElement piece = pending.back();
        pending.pop_back();
        for (const XmlElement& child : piece.Children("Piece")) pending.push_back(child);
        std::optional<std::string> sprite = piece.Attribute("sprite");
        // A piece without a sprite name has nothing to look up, and without a loaded atlas no
        // sprite can be called missing. The shared story props are asked only after the chapter's
        // atlas.
        if (!sprite || sprite->empty() || !atlas || atlas->GetSprite(*sprite)) continue;
        if (props && props->GetSprite(*sprite)) continue;
        missing.push_back({file, XmlTools::LineAt(starts, piece.SourceOffset()),
                           "piece " + CheckQuoted(piece.Attribute("name").value_or("")) + ": the chapter atlas " + path +
                               " has no sprite " + CheckQuoted(*sprite)});
    }
    // The visit does not follow the order of the text, so the problems are put in line order here.
    // They are kept in a list of their own until then, which leaves problems already reported
    // where they are.
    std::sort(missing.begin(), missing.end(), [](const Problem& a, const Problem& b) { return a.line < b.line; });
    problems_.insert(problems_.end(), missing.begin(), missing.end());
    // Both pointers are let go first, so that they no longer hold the atlases when unused assets
    // are unloaded.
    atlas.reset();
    props.reset();
    platform::Resources::UnloadUnusedAssets();
}

}  // namespace investigation
