/*
 * Merges a book's parsed story records with the art attributes in the same XML text, giving plain
 * data with no choice left open. Read walks chapters, levels, points and clues by position, and
 * the records decide how many there are. Within a level the order matters: points settle their
 * objects, those objects give sizes and a fallback setting, the setting goes into the level's
 * seed, and that seed goes into the points' seeds. Clues come after the levels because they borrow
 * objects from the finished points. Bad values are logged and replaced, so only text that does not
 * parse ends the read.
 */
#include "investigation/art/ArtDescription.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtRandom.h"
#include "investigation/art/ArtScenes.h"
#include "investigation/art/LevelArt.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Debug.h"

namespace investigation {
namespace {

// The gap kept to a neighbour's object, and the side below which an object would be too small to see.
constexpr float kNeighbourGap = 8.0f;
// Also the lower bound of the clamp in SizeToFit, so it must not exceed the smallest natural size
// in the object library (68), as std::clamp is undefined when its bounds cross.
constexpr float kSmallestObject = 56.0f;

void Warn(const std::string& where, const std::string& what) { platform::Debug::LogWarning("level art: " + where + ": " + what); }

// Matching is exact and case-sensitive. An empty result leaves the fallback to the caller, which
// knows the point's name.
std::optional<ArtChange> ParseChange(std::string_view text) {
    if (text == "add") return ArtChange::Add;
    if (text == "remove") return ArtChange::Remove;
    if (text == "recolour" || text == "recolor") return ArtChange::Recolour;
    if (text == "reshape") return ArtChange::Reshape;
    return std::nullopt;
}

// The whole text has to be a number: "12px", "+5", " 5" and the empty text are refused, as is a
// value too large for long. "-3" passes, so callers check their own range.
std::optional<long> ParseWhole(std::string_view text) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Fills everything but the seed, which needs the level's look. A size left at 0 marks the point
// for SizeToFit.
void ReadPoint(ArtDescription::Point& out, const InfoPoint& record, const platform::XmlElement& element,
               const std::string& levelWhere, bool single) {
    out.name = record.name;
    std::string where = levelWhere + " point \"" + record.name + "\"";
    std::string derived = ArtObjects::KindForName(record.name);
    out.object = element.Attribute("object").value_or(derived);
    if (!ArtObjects::Knows(out.object)) {
        Warn(where, "unknown object \"" + out.object + "\", drawing a " + derived);
        out.object = derived;
    }
    // The name's hash picks the entry, so a point without a valid change gets the same one on each
    // run: remainder 2 gives Add. Reordering this list would alter the pictures of existing books.
    static constexpr ArtChange kCycle[] = {ArtChange::Remove, ArtChange::Recolour, ArtChange::Add, ArtChange::Reshape};
    ArtChange derivedChange = kCycle[ArtRandom::Hash(record.name) % 4];
    out.change = derivedChange;
    if (std::optional<std::string> change = element.Attribute("change")) {
        std::optional<ArtChange> parsed = ParseChange(*change);
        if (!parsed) Warn(where, "unknown change \"" + *change + "\", using " + ArtDescription::ChangeName(derivedChange));
        out.change = parsed.value_or(derivedChange);
    }
    if (std::optional<std::string> size = element.Attribute("size")) {
        std::optional<long> parsed = ParseWhole(*size);
        if (!parsed || *parsed <= 0 || *parsed > 1024) {
            Warn(where, "size \"" + *size + "\" is not a whole number of pixels from 1 to 1024; sizing it to fit");
        } else {
            // A given size is kept as it is, without the limits SizeToFit applies: "20" stays 20
            // though derived sizes start at 56.
            out.size = static_cast<float>(*parsed);
        }
    }
    float half = static_cast<float>(LevelArt::kTapSize) * 0.5f;
    // A single-picture level's point is its patch's top-left corner, a two-picture one's the centre.
    out.centre = single ? record.point + platform::Vector2(half, half) : record.point;
    // For a single picture this takes off the half just added and lands on the record's own point
    // again; for two pictures it moves from the centre to the corner.
    out.tapX = static_cast<int>(std::lround(out.centre.x - half));
    out.tapY = static_cast<int>(std::lround(out.centre.y - half));
}

// Objects keep clear of each other: each gets at most the room to its nearest neighbour, and no
// more than its kind's natural size, so a watch stays smaller than the suitcase beside it.
void SizeToFit(std::vector<ArtDescription::Point>& points) {
    for (ArtDescription::Point& p : points) {
        if (p.size > 0.0f) continue;
        float room = std::numeric_limits<float>::max();
        for (const ArtDescription::Point& q : points) {
            if (&q == &p) continue;
            // Objects are squares, so the larger of the two axis distances is what separates them.
            // Centres (100,100) and (180,130) leave 80, less the gap 72: a boat of natural size
            // 112 shrinks to 72, a cup stays at 68. A lone point keeps its natural size, and
            // points closer than 64 still get 56 and may overlap.
            room = std::min(room, std::max(std::fabs(p.centre.x - q.centre.x), std::fabs(p.centre.y - q.centre.y)));
        }
        p.size = std::clamp(room - kNeighbourGap, kSmallestObject, ArtObjects::NaturalSize(p.object));
    }
}

// The time of day, the setting's variant and its state, each left at the usual when not given
// or not known.
void ReadLook(ArtScenes::Look& look, const platform::XmlElement& element, const std::string& where) {
    if (std::optional<std::string> time = element.Attribute("time")) {
        std::optional<ArtScenes::Time> parsed = ArtScenes::ParseTime(*time);
        if (!parsed) Warn(where, "unknown time \"" + *time + "\" (day, dawn or night); drawing it by day");
        look.time = parsed.value_or(ArtScenes::Time::Day);
    }
    if (std::optional<std::string> car = element.Attribute("car")) {
        // The variants depend on the setting, so the caller must have settled look.setting first.
        const std::vector<std::string>& cars = ArtScenes::Variants(look.setting);
        if (std::find(cars.begin(), cars.end(), *car) != cars.end()) {
            look.variant = *car;
        } else {
            Warn(where, "car \"" + *car + "\" is no variant of a " + look.setting + "; drawing its usual kind");
        }
    }
    if (std::optional<std::string> state = element.Attribute("state")) {
        if (*state != "kept" && *state != "abandoned") Warn(where, "unknown state \"" + *state + "\" (kept or abandoned)");
        look.abandoned = *state == "abandoned";
    }
}

}  // namespace

// These words read back through ParseChange to the same value; the spelling "recolor" comes out as
// "recolour".
const char* ArtDescription::ChangeName(ArtChange change) {
    switch (change) {
        case ArtChange::Add: return "add";
        case ArtChange::Remove: return "remove";
        case ArtChange::Recolour: return "recolour";
        case ArtChange::Reshape: return "reshape";
    }
    // Reached only by a value outside the enum.
    return "remove";
}

std::optional<ArtDescription> ArtDescription::Read(int bookNumber, const MgrInfo& book, std::string_view text) {
    std::string bookWhere = "book" + std::to_string(bookNumber);
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text, bookWhere + "/book");
    if (!doc) {
        platform::Debug::LogError("level art: " + bookWhere + " does not parse; no pictures for it");
        return std::nullopt;
    }
    std::vector<platform::XmlElement> chapterElements = doc->Root().Children("Chapter");
    ArtDescription art;
    art.bookNumber = bookNumber;
    for (size_t ci = 0; ci < book.chapterList.size(); ++ci) {
        const InfoChapter& chapter = book.chapterList[ci];
        // An empty element stands in when the text has fewer elements than the book has records,
        // which keeps the index in bounds. Levels, points and clues do the same.
        platform::XmlElement chapterElement = ci < chapterElements.size() ? chapterElements[ci] : platform::XmlElement();
        Chapter& outChapter = art.chapters.emplace_back();
        outChapter.where = bookWhere + " chapter" + std::to_string(ci + 1);
        // The log label doubles as the seed's source, so rewording it would change the seeds of
        // the chapter's clues, and likewise the level label those of its points.
        outChapter.seed = ArtRandom::Hash(outChapter.where);
        std::vector<platform::XmlElement> levelElements = chapterElement.Child("Levels").Children("Level");
        for (size_t li = 0; li < chapter.infoLevelList.size(); ++li) {
            const InfoLevel& level = chapter.infoLevelList[li];
            platform::XmlElement levelElement = li < levelElements.size() ? levelElements[li] : platform::XmlElement();
            Level& out = outChapter.levels.emplace_back();
            out.where = outChapter.where + " level" + std::to_string(li + 1);
            std::string pictures = levelElement.Attribute("pictures").value_or("2");
            if (pictures != "1" && pictures != "2") Warn(out.where, "pictures=\"" + pictures + "\" is neither 1 nor 2; drawing two");
            out.singlePicture = pictures == "1";
            std::vector<platform::XmlElement> pointElements = levelElement.Child("Points").Children("Point");
            for (size_t pi = 0; pi < level.pointList.size(); ++pi) {
                ReadPoint(out.points.emplace_back(), level.pointList[pi],
                          pi < pointElements.size() ? pointElements[pi] : platform::XmlElement(), out.where,
                          out.singlePicture);
            }
            // Needs every point of the level in place, with unknown objects already replaced,
            // since it uses all centres and each kind's natural size.
            SizeToFit(out.points);
            std::vector<std::string> kinds;
            for (const Point& p : out.points) kinds.push_back(p.object);
            std::string derived = ArtScenes::SettingFor(kinds);
            ArtScenes::Look& look = out.look;
            look.setting = levelElement.Attribute("setting").value_or(derived);
            if (!ArtScenes::Knows(look.setting)) {
                Warn(out.where, "unknown setting \"" + look.setting + "\", drawing a " + derived);
                look.setting = derived;
            }
            std::string seedText = levelElement.Attribute("seed").value_or("0");
            if (!ParseWhole(seedText)) Warn(out.where, "seed \"" + seedText + "\" is not a whole number; using 0");
            // Hashes text such as "book1 chapter2 level3/shore/2", so a new setting or seed number
            // varies the level and, through the next line, its points. The setting must be final
            // here.
            look.seed = ArtRandom::Hash(out.where + "/" + look.setting + "/" + std::to_string(ParseWhole(seedText).value_or(0)));
            for (Point& p : out.points) p.seed = ArtRandom::Hash(p.name, look.seed);
            ReadLook(look, levelElement, out.where);
        }
        if (!outChapter.levels.empty()) outChapter.setting = outChapter.levels.front().look.setting;
        std::vector<platform::XmlElement> clueElements = chapterElement.Child("ClueList").Children("Clue");
        for (size_t k = 0; k < chapter.infoClueList.size(); ++k) {
            Clue& clue = outChapter.clues.emplace_back();
            clue.name = chapter.infoClueList[k].name;
            clue.seed = ArtRandom::Hash(clue.name, outChapter.seed);
            // Unless told otherwise, a clue shows the object of the point that reveals it.
            std::string derived;
            for (const InfoLevelClue& row : chapter.levelClueList) {
                // Levels in these rows count from 1; a row pointing outside the chapter is
                // skipped.
                if (row.clue != clue.name || row.level < 1 || row.level > static_cast<int>(outChapter.levels.size())) continue;
                for (const Point& p : outChapter.levels[static_cast<size_t>(row.level - 1)].points) {
                    if (p.name == row.point) derived = p.object;
                }
                // The first row that yields an object wins; within one level, the last point of
                // that name does.
                if (!derived.empty()) break;
            }
            if (derived.empty()) {
                std::string_view bare = clue.name;
                // When no word of the name is a known kind, KindForName hashes the text it is
                // given, so dropping the prefix makes "clue_x" fall back to the same kind as a
                // point named "x".
                if (bare.starts_with("clue_")) bare.remove_prefix(5);
                derived = ArtObjects::KindForName(bare);
            }
            platform::XmlElement clueElement = k < clueElements.size() ? clueElements[k] : platform::XmlElement();
            clue.object = clueElement.Attribute("object").value_or(derived);
            if (!ArtObjects::Knows(clue.object)) {
                Warn(outChapter.where + " clue \"" + clue.name + "\"", "unknown object \"" + clue.object + "\", drawing a " + derived);
                clue.object = derived;
            }
        }
    }
    return art;
}

}  // namespace investigation
