// The story check's reading of what the game passes over in silence: elements and attributes it
// does not know or does not read where they stand (CheckSchema), night points the light barely
// reaches (CheckNightLight), texts longer than their boxes (CheckTextFit), chapters with more clues
// than the win ending shows (CheckClueSlots) and artists' folders that match no level or lack a
// picture (CheckAtlasFolders).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "investigation/art/LevelArt.h"
#include "investigation/play/AniNight.h"
#include "investigation/story/StoryChecker.h"

namespace investigation {
namespace {

using platform::XmlElement;

std::string LintQuoted(const std::string& s) { return "\"" + s + "\""; }

// Where an element may stand in a book, the attributes it may carry, and whether it may be
// written more than once there (the game reads the first of a single one).
struct ElementRule {
    // Name and parent together are the key of a rule, since one name can stand in several places:
    // Title has a row each for Suspect, Chapter and Level.
    const char* name;
    const char* parent;  // "" for the root
    // An empty list means the element takes no attribute, and CheckSchema words its report
    // accordingly.
    std::vector<const char*> attributes;
    bool repeats = false;
};

// The table is built on the first call and kept for the whole run, so the pointers RuleFor hands
// out stay valid. An element added to the book's format needs a row here, or CheckSchema reports
// it as unknown and skips what it contains.
const std::vector<ElementRule>& BookRules() {
    static const std::vector<ElementRule> rules = {
        {"Book", "", {}},
        {"Game", "Book", {}},
        {"ChapterCount", "Game", {}},
        {"FailList", "Game", {}},
        {"Suspects", "Game", {"culprit"}},
        {"Question", "Suspects", {}},
        {"Suspect", "Suspects", {"name", "coat", "hair", "skin", "hat", "beard", "glasses"}, true},
        {"Title", "Suspect", {}},
        {"Against", "Suspect", {"clue"}},
        {"Solution", "Suspects", {}},
        {"Fail", "FailList", {}, true},
        {"Chapter", "Book", {}, true},
        {"Title", "Chapter", {}},
        {"Description", "Chapter", {}},
        {"LevelCount", "Chapter", {}},
        {"Levels", "Chapter", {}},
        {"Level", "Levels", {"setting", "seed", "pictures", "time", "car", "state"}, true},
        {"Title", "Level", {}},
        {"Mode", "Level", {}},
        {"Points", "Level", {}},
        {"Point", "Points", {"name", "object", "change", "size", "mode"}, true},
        {"ClueList", "Chapter", {}},
        {"Clue", "ClueList", {"object"}, true},
        {"Name", "Clue", {}},
        {"Description", "Clue", {}},
        {"LevelClues", "Chapter", {}},
        {"LevelClue", "LevelClues", {}, true},
        {"Level", "LevelClue", {}},
        {"Point", "LevelClue", {}},
        {"Clue", "LevelClue", {}},
    };
    return rules;
}

// Both comparisons are exact, case included. Title under Level finds its row; Title under Book
// finds none and gives nullptr, which CheckSchema takes as an element that is out of place or
// unknown.
const ElementRule* RuleFor(const std::string& name, const std::string& parent) {
    for (const ElementRule& r : BookRules()) {
        if (name == r.name && parent == r.parent) return &r;
    }
    return nullptr;
}

// How many single-letter edits turn a into b (for "did you mean").
size_t EditDistance(const std::string& a, const std::string& b) {
    // One row of the usual edit-distance table is enough: after pass i, row[j] holds the distance
    // between the first i letters of a and the first j letters of b. Before the first pass that is
    // j, the letters to insert.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Overwriting the row in place would lose the value up and to the left, so it is carried
        // along in diagonal, and above saves the old row[j] before it is replaced.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // Case is ignored, so "title" is at distance 0 from "Title" and is sure to be
            // suggested. The casts keep tolower within its defined range for bytes above 127, as
            // in UTF-8 names.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The three choices are dropping a letter of a, inserting one of b, and replacing one,
            // which is free when the letters match. Two swapped letters therefore cost 2: "Titel"
            // to "Title".
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The nearest of the candidates to a misspelt name, when it is near enough to be meant.
std::optional<std::string> Nearest(const std::string& name, const std::vector<std::string>& candidates) {
    std::optional<std::string> best;
    // The limit is two edits, or a quarter of the name's length if that is more; the + 1 is there
    // because the comparison below is strict. A name of 8 letters may be 2 edits off, one of 12
    // letters 3.
    size_t bestDistance = std::max<size_t>(2, name.size() / 4) + 1;
    for (const std::string& c : candidates) {
        const size_t d = EditDistance(name, c);
        // Being strict, the test keeps the earlier candidate on a tie. The comma joins both
        // assignments into one statement under the if, so name and distance change together.
        if (d < bestDistance) best = c, bestDistance = d;
    }
    return best;
}

// "a, b or c".
std::string OneOf(const std::vector<std::string>& names) {
    // The separator goes in front of each name but the first, and the last one gets " or ". A
    // single name comes out bare, two as "a or b", and an empty list as an empty string.
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return out;
}

std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100))) + " %"; }

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

// The corners the night light sweeps between, in picture pixels, for the warning's advice.
std::string PathCorners() {
    // Adding up the leg times gives the moment each leg starts, and the light's position at that
    // moment is a corner. The conversion undoes the one in CheckNightLight: local 0,0 becomes half
    // the picture's width and height, and y is turned to run downwards.
    std::string out;
    float at = 0;
    for (size_t leg = 0; leg < AniNight::kLegs; ++leg) {
        const platform::Vector3 corner = AniNight::LapPosition(at);
        const int x = static_cast<int>(std::lround(corner.x + LevelArt::kPictureWidth / 2.0f));
        const int y = static_cast<int>(std::lround(LevelArt::kPictureHeight / 2.0f - corner.y));
        out += std::string(leg == 0 ? "" : leg + 1 == AniNight::kLegs ? " or " : ", ") + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        at += AniNight::kLegSeconds[leg];
    }
    return out;
}

}  // namespace

// The last field marks the entry as a warning. It shares the list with the errors, so both come
// out in the order they were found, and warningCount tells them apart.
void StoryChecker::Warn(int line, std::string message) {
    problems_.push_back({file_, line, std::move(message), true});
}

// Counted afresh on each call, because entries are also pushed straight into problems_ and a
// running tally would miss them.
int StoryChecker::warningCount() const {
    return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) { return p.warning; }));
}

int StoryChecker::problemCount() const { return static_cast<int>(problems_.size()) - warningCount(); }

// Walks the tree with a stack of its own, looking up each element by its name and its parent's
// name. Checks at one element are its place, its attributes and then repeated children; the
// children's own contents come when they are popped.
void StoryChecker::CheckSchema(const XmlElement& root) {
    // A wrong outermost element ends the check, since the rules hang from Book and would say
    // nothing useful about what lies below another root.
    if (root.name() != "Book") {
        return Report(LineOf(root), "the book's outermost element is <" + root.name() + ">, not <Book>");
    }
    struct Pending {
        XmlElement element;
        std::string parent;
    };
    // The root's parent is the empty string, which matches the parent written in Book's row.
    std::vector<Pending> pending{{root, ""}};
    while (!pending.empty()) {
        // Copied before the pop, as a reference to the top entry would dangle after pop_back and
        // the pushes below may move the vector's storage.
        const Pending at = pending.back();
        pending.pop_back();
        const std::string name = at.element.name();
        const ElementRule* rule = RuleFor(name, at.parent);
        const int line = LineOf(at.element);
        if (!rule) {
            // Two lists prepare the advice: the places where this name is known, and the names
            // known in this place. A known name in the wrong place is reported first, then a
            // likely misspelling, then a plain unknown. A Clue inside Levels, for instance, is
            // said to belong in <ClueList> or <LevelClue>.
            std::vector<std::string> parents, here;
            for (const ElementRule& r : BookRules()) {
                if (name == r.name) parents.push_back(std::string("<") + r.parent + ">");
                if (at.parent == r.parent) here.push_back(r.name);
            }
            if (!parents.empty()) {
                Report(line, "<" + name + "> inside <" + at.parent + "> is not read there: it belongs in " +
                                 OneOf(parents));
            } else if (std::optional<std::string> meant = Nearest(name, here)) {
                Report(line, "unknown element <" + name + "> in <" + at.parent + ">: did you mean <" + *meant + ">?");
            } else {
                Report(line, "unknown element <" + name + "> in <" + at.parent + ">, which the game does not read");
            }
            // Nothing below an unplaced element is visited; its children have no rule under this
            // parent either and would add a report each for a single mistake.
            continue;
        }
        for (const std::string& attribute : at.element.AttributeNames()) {
            // Turned into strings because Nearest and OneOf take them. The match is exact, so
            // Name= on a Suspect is unknown, but Nearest ignores case and suggests name=.
            const std::vector<std::string> known(rule->attributes.begin(), rule->attributes.end());
            if (std::find(known.begin(), known.end(), attribute) != known.end()) continue;
            std::string message = "unknown attribute " + attribute + "= on <" + name + ">";
            if (known.empty()) {
                message += ", which takes none";
            } else if (std::optional<std::string> meant = Nearest(attribute, known)) {
                message += ": did you mean " + *meant + "=?";
            } else {
                message += " (it takes " + OneOf(known) + ")";
            }
            Report(line, message);
        }
        // Names already met among the children of this one element; the set starts empty for each
        // parent, so a Title in each of two chapters is no repeat.
        std::set<std::string> seen;
        const std::vector<XmlElement> children = at.element.Children();
        // Pushed back to front so that the first child is popped first and the walk follows the
        // order of the document.
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back({*child, name});
        for (const XmlElement& child : children) {
            const ElementRule* childRule = RuleFor(child.name(), name);
            // The order of the tests matters: a child without a rule is left to its own turn on
            // the stack, and one that may repeat is never put in the set. For the rest insert
            // succeeds the first time, so the second and later ones are reported.
            if (!childRule || childRule->repeats || seen.insert(child.name()).second) continue;
            Report(LineOf(child), "a second <" + child.name() + "> in <" + name + ">: the game reads only the first");
        }
    }
}

// Plays one lap of the light against each point of the levels with mode 1 and adds up the time the
// point is well lit. It needs book_ and chapters_ filled in step, as the same chapter, level and
// point indices are used in both.
void StoryChecker::CheckNightLight() {
    // How well the light must light a point, and for how long in a lap, for a player to see it.
    constexpr float kWellLit = 0.7f;
    constexpr float kFairSeconds = 3.0f;
    // The lap is sampled at this spacing, so a point needs 300 well-lit samples to reach the 3
    // seconds asked for.
    constexpr float kStep = 0.01f;
    // Rounded rather than cut off, since a float division can land just below the whole number and
    // lose the last sample.
    const int steps = static_cast<int>(std::lround(AniNight::kLapSeconds / kStep));
    for (size_t c = 0; c < chapters_.size(); ++c) {
        for (size_t l = 0; l < chapters_[c].levels.size(); ++l) {
            const InfoLevel& level = book_.chapterList[c].infoLevelList[l];
            const LevelRecord& record = chapters_[c].levels[l];
            // The record's points are indexed by the position in pointList further down to find a
            // line number, so a level whose points were not read is passed over.
            if (level.mode != 1 || !record.pointsRead) continue;
            for (size_t p = 0; p < level.pointList.size(); ++p) {
                const InfoPoint& point = level.pointList[p];
                // In a single-picture level the light is measured at the middle of the tap square,
                // half a side in from the stored position both across and down; otherwise the
                // stored position is used as it is.
                const float half = record.single ? LevelArt::kTapSize / 2.0f : 0.0f;
                // The light moves in the picture's local units: its centre at 0,0 and y up.
                const float x = point.point.x + half - LevelArt::kPictureWidth / 2.0f;
                // The stored y grows downwards, so it is subtracted from half the height: the top
                // edge becomes plus half the height and the middle becomes 0.
                const float y = LevelArt::kPictureHeight / 2.0f - (point.point.y + half);
                int lit = 0;
                float best = 0;
                for (int i = 0; i < steps; ++i) {
                    // The time is worked out from i instead of being added up step by step, which
                    // keeps rounding errors from piling up over the lap.
                    const platform::Vector3 light = AniNight::LapPosition(static_cast<float>(i) * kStep);
                    // Turns darkness into a share of light: full darkness gives 0 and none gives
                    // 1. A quarter of kFullDark gives 0.75, which counts as well lit.
                    const float clear = 1 - AniNight::Darkness(std::hypot(x - light.x, y - light.y)) / AniNight::kFullDark;
                    best = std::max(best, clear);
                    if (clear >= kWellLit) ++lit;
                }
                // A total over the lap, not the longest stretch: two passes of 1.5 s each are as
                // good as one of 3 s.
                const float seconds = static_cast<float>(lit) * kStep;
                if (seconds >= kFairSeconds) continue;
                const std::string where = "chapter " + std::to_string(c + 1) + " level " + std::to_string(l + 1) +
                                          " point " + LintQuoted(point.name);
                // A warning and not an error, so a dim point does not add to problemCount.
                Warn(record.points[p].line,
                     where + ": the night light lights it well (" + Percent(kWellLit) + " or more) for only " +
                         Seconds(seconds) + " of its " + Seconds(AniNight::kLapSeconds) + " lap (at best " +
                         Percent(best) + "); move it where the light lingers, near its turns at " + PathCorners() +
                         " (the guide maps how long each part of the picture is lit)");
            }
        }
    }
}

void StoryChecker::CheckClueSlots(size_t slots) {
    for (size_t c = 0; c < chapters_.size(); ++c) {
        const ChapterRecord& record = chapters_[c];
        // Exactly as many rows as slots still pass; with 8 slots the ninth row brings the report.
        // The cast makes the comparison unsigned, so it relies on a row count of zero or more.
        if (static_cast<size_t>(record.clueRows) <= slots) continue;
        Report(record.clueRowsLine, "chapter " + std::to_string(c + 1) + ": " + std::to_string(record.clueRows) +
                                        " clue rows, but the win ending has room for " + std::to_string(slots) +
                                        " clues of a chapter and leaves the rest out");
    }
}

// Measures the book's texts with the fits function the caller hands in, going through the XML
// itself so that a report can point at the line of the text's element.
void StoryChecker::CheckTextFit(const std::vector<TextBox>& boxes, const TextFits& fits) {
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text_, error);
    // Without a measuring function there is nothing to check, and a text that does not parse is
    // passed over here without a report.
    if (!doc || !fits) return;
    // One text may be shown in several boxes. Each box of its kind is tried, and each one it does
    // not fit brings a report of its own; a missing element or empty text is passed over.
    auto check = [&](BookText kind, const XmlElement& element, const std::string& where) {
        if (!element) return;
        const std::string text = element.InnerText();
        for (const TextBox& box : boxes) {
            if (box.text != kind || text.empty() || fits(text, box)) continue;
            Report(LineOf(element), where + ": the text does not fit " + box.screen + " (" +
                                        std::to_string(static_cast<int>(box.width)) + " x " +
                                        std::to_string(static_cast<int>(box.height)) + ") at " +
                                        std::to_string(box.readablePixels) +
                                        " pixels, the smallest that reads there; shorten it");
        }
    };
    const XmlElement root = doc->Root();
    const std::vector<XmlElement> fails = root.Child("Game").Child("FailList").Children("Fail");
    for (size_t f = 0; f < fails.size(); ++f) check(BookText::Fail, fails[f], "game fail " + std::to_string(f + 1));
    const XmlElement suspects = root.Child("Game").Child("Suspects");
    check(BookText::SuspectQuestion, suspects.Child("Question"), "game suspects question");
    check(BookText::Solution, suspects.Child("Solution"), "game suspects solution");
    for (const XmlElement& suspect : suspects.Children("Suspect")) {
        const std::string where = "game suspect " + LintQuoted(suspect.Attribute("name").value_or(""));
        check(BookText::SuspectTitle, suspect.Child("Title"), where + " title");
        check(BookText::SuspectAgainst, suspect.Child("Against"), where + " against");
    }
    const std::vector<XmlElement> chapters = root.Children("Chapter");
    for (size_t c = 0; c < chapters.size(); ++c) {
        const std::string where = "chapter " + std::to_string(c + 1);
        check(BookText::ChapterTitle, chapters[c].Child("Title"), where + " title");
        check(BookText::ChapterDescription, chapters[c].Child("Description"), where + " description");
        // The loop below tests l + 1 < size() because size() - 1 would wrap round for an empty
        // list. Three levels have titles 1 and 2 checked, a single level none.
        const std::vector<XmlElement> levels = chapters[c].Child("Levels").Children("Level");
        // The chapter's last level is headed "Case solved" whatever its title.
        for (size_t l = 0; l + 1 < levels.size(); ++l) {
            check(BookText::LevelTitle, levels[l].Child("Title"), where + " level " + std::to_string(l + 1) + " title");
        }
        for (const XmlElement& clue : chapters[c].Child("ClueList").Children("Clue")) {
            check(BookText::ClueDescription, clue.Child("Description"),
                  where + " clue " + LintQuoted(clue.Child("Name").InnerText()));
        }
    }
}

void StoryChecker::CheckAtlasFolders(const std::filesystem::path& bookFolder, const std::string& shownFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path atlas = bookFolder / "atlas";
    // Artists' folders are optional: a book without an atlas folder has nothing to check.
    if (!fs::is_directory(atlas, ec)) return;
    // Builds the path a report shows: the part below bookFolder, with forward slashes on every
    // platform, behind the caller's shownFolder.
    auto shown = [&](const fs::path& p) { return shownFolder + "/" + fs::relative(p, bookFolder, ec).generic_string(); };
    auto entries = [&](const fs::path& folder) {
        std::vector<fs::directory_entry> out;
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) out.push_back(e);
        // Directory iteration has no promised order; sorting gives the same reports in the same
        // order on each run. The order is by path, so chapter10 comes before chapter2.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
        return out;
    };
    // The files an artist's folder must hold, relative to it; anything else is reported as stray.
    auto checkFolder = [&](const fs::path& folder, const std::vector<std::string>& wanted, const std::string& where,
                           bool* drawable) {
        std::set<std::string> found;
        // Goes into subfolders because wanted names can lie in one, such as "patch/lamp.png". The
        // relative path is compared in its forward-slash form to match those names; folders
        // themselves are not reported.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
            if (!e.is_regular_file(ec)) continue;
            const std::string rel = fs::relative(e.path(), folder, ec).generic_string();
            if (std::find(wanted.begin(), wanted.end(), rel) != wanted.end()) {
                found.insert(rel);
            } else {
                problems_.push_back({shown(e.path()), 0, where + ": " + rel + " is no picture of it, so nothing shows it"});
            }
        }
        for (const std::string& w : wanted) {
            if (found.count(w)) continue;
            problems_.push_back({shown(folder), 0,
                                 where + ": the artist's folder has no " + w +
                                     "; it replaces the drawn pictures as a whole, so start it from --write-assets"});
            // The flag is only ever cleared here, so a failure noted earlier stays. Stray files do
            // not touch it, as they stop nothing from being drawn.
            if (drawable) *drawable = false;
        }
    };
    for (const fs::directory_entry& chapterEntry : entries(atlas)) {
        const std::string name = chapterEntry.path().filename().string();
        if (chapterEntry.is_directory(ec) && name == "suspects") {
            if (!book_.game.hasSuspects) {
                problems_.push_back({shown(chapterEntry.path()), 0,
                                     "portraits of a book that asks no culprit (no <Suspects>), so nothing shows them"});
                continue;
            }
            std::vector<std::string> wanted;
            for (const InfoSuspect& s : book_.game.suspects.suspects) {
                // A suspect without a name would ask for a file called ".png"; the missing name is
                // reported by CheckSuspects.
                if (!s.name.empty()) wanted.push_back(s.name + ".png");
            }
            checkFolder(chapterEntry.path(), wanted, "the suspects' portraits", nullptr);
            continue;
        }
        int c = 0;
        // sscanf alone would also accept "chapter02" or "chapter2old", so the name is rebuilt from
        // the number and compared. The range test then guards the index c - 1 used below.
        if (!chapterEntry.is_directory(ec) || std::sscanf(name.c_str(), "chapter%d", &c) != 1 ||
            name != "chapter" + std::to_string(c) || c < 1 || c > static_cast<int>(chapters_.size())) {
            problems_.push_back({shown(chapterEntry.path()), 0,
                                 "matches no chapter of the book (chapter1 to chapter" +
                                     std::to_string(chapters_.size()) + ") nor suspects, so nothing shows it"});
            continue;
        }
        ChapterRecord& chapterRecord = chapters_[static_cast<size_t>(c - 1)];
        const InfoChapter& chapter = book_.chapterList[static_cast<size_t>(c - 1)];
        const std::string chapterWhere = "chapter " + std::to_string(c);
        for (const fs::directory_entry& entry : entries(chapterEntry.path())) {
            const std::string part = entry.path().filename().string();
            int l = 0;
            if (entry.is_directory(ec) && part == "chapter") {
                // Four fixed pictures and one for each clue of the chapter, named after the clue.
                std::vector<std::string> wanted = {"chapter.png", "ending_correct.png", "ending_wrong.png",
                                                   "find_clue.png"};
                for (const InfoClue& clue : chapter.infoClueList) wanted.push_back(clue.name + ".png");
                checkFolder(entry.path(), wanted, chapterWhere, &chapterRecord.artDrawable);
                continue;
            }
            if (!entry.is_directory(ec) || std::sscanf(part.c_str(), "level%d", &l) != 1 ||
                part != "level" + std::to_string(l) || l < 1 || l > static_cast<int>(chapterRecord.levels.size())) {
                problems_.push_back({shown(entry.path()), 0,
                                     chapterWhere + ": matches no level of the chapter (level1 to level" +
                                         std::to_string(chapterRecord.levels.size()) +
                                         ", or chapter), so nothing shows it"});
                continue;
            }
            LevelRecord& record = chapterRecord.levels[static_cast<size_t>(l - 1)];
            std::vector<std::string> wanted;
            // A single-picture level needs the picture and two patches for each point, so three
            // points make 7 files; the other kind needs two whole pictures.
            if (record.single) {
                wanted.push_back("pic.png");
                for (const InfoPoint& p : chapter.infoLevelList[static_cast<size_t>(l - 1)].pointList) {
                    wanted.push_back("patch/" + p.name + ".png");
                    wanted.push_back("patch/" + p.name + "b.png");
                }
            } else {
                wanted = {"1.png", "2.png"};
            }
            // Set even when the folder turns out incomplete: it says that an artist's folder is
            // there, while drawable tells whether its pictures are complete.
            record.artist = true;
            checkFolder(entry.path(), wanted, chapterWhere + " level " + std::to_string(l), &record.drawable);
        }
    }
}

}  // namespace investigation
