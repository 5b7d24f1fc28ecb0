/*
 * Reads a level's points, mode and title, and gathers what is wrong as messages instead of
 * stopping at the first fault. Read first parses the points, keeping those that succeed, and then
 * hands them to CheckPlacement for the rules on names and positions. The level's pointList and the
 * reading's points grow together, so one index means the same point in both; a change that adds to
 * one must add to the other.
 */
#include "investigation/story/LevelRules.h"

#include <cstdlib>

#include "investigation/art/LevelArt.h"
#include "investigation/story/XmlTools.h"

namespace investigation {
namespace {

using platform::XmlElement;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Where a point's tap rectangle lies in picture pixels: centred on a two-picture level's point,
// from the corner in a single-picture level, where the point is the patch's top-left corner.
struct TapRect {
    int x0, y0;
    bool Overlaps(const TapRect& o) const {
        // Both squares have the same side, so they overlap when their corners are less than a side
        // apart in x and in y. With a side of 10, corners 9 apart both ways overlap, while 10
        // apart in either direction merely touch.
        return std::abs(x0 - o.x0) < LevelArt::kTapSize && std::abs(y0 - o.y0) < LevelArt::kTapSize;
    }
};

TapRect TapOf(const InfoPoint& p, bool single) {
    const int x = static_cast<int>(p.point.x), y = static_cast<int>(p.point.y);
    return single ? TapRect{x, y} : TapRect{x - LevelArt::kTapSize / 2, y - LevelArt::kTapSize / 2};
}

void CheckPlacement(const XmlElement& element, const std::string& where, const InfoLevel& level,
                    const std::vector<size_t>* lineStarts, LevelRules::Reading& reading) {
    // A level without the attribute counts as a two-picture one, as does any value other than "1".
    const bool single = element.Attribute("pictures").value_or("2") == "1";
    auto lineOf = [&](size_t p) {
        return lineStarts ? XmlTools::LineAt(*lineStarts, reading.points[p].SourceOffset()) : 0;
    };
    std::vector<TapRect> taps;
    for (size_t p = 0; p < level.pointList.size(); ++p) {
        const InfoPoint& point = level.pointList[p];
        const std::string pointWhere = LevelRules::PointWhere(where, point.name, p);
        auto bad = [&](const std::string& what) { reading.problems.push_back({reading.points[p], pointWhere + ": " + what}); };
        if (point.name.empty()) bad("the point has no name");
        const TapRect tap = TapOf(point, single);
        // Stored even for a point with problems, because taps[q] below must belong to
        // pointList[q].
        taps.push_back(tap);
        // The limits are inclusive: a corner at 0 fits, and so does a far edge that equals the
        // picture's width or height.
        if (tap.x0 < 0 || tap.y0 < 0 || tap.x0 + LevelArt::kTapSize > LevelArt::kPictureWidth ||
            tap.y0 + LevelArt::kTapSize > LevelArt::kPictureHeight) {
            bad(std::string(single ? "its patch" : "its tap rectangle") + " of " + std::to_string(LevelArt::kTapSize) +
                " pixels reaches beyond the " + std::to_string(LevelArt::kPictureWidth) + " x " +
                std::to_string(LevelArt::kPictureHeight) + " picture");
        }
        // Looking back at earlier points reports a pair once, at the later of the two. A repeated
        // name takes the place of the overlap message for that pair, and nameless points are not
        // held to be duplicates of one another.
        for (size_t q = 0; q < p; ++q) {
            const InfoPoint& other = level.pointList[q];
            const int otherLine = lineOf(q);
            if (!point.name.empty() && other.name == point.name) {
                bad("a point of that name comes earlier in the level" +
                    (otherLine > 0 ? ", at line " + std::to_string(otherLine) : std::string()));
            } else if (tap.Overlaps(taps[q])) {
                bad("too close to " + Quoted(other.name) +
                    (otherLine > 0 ? " (line " + std::to_string(otherLine) + ")" : std::string()) +
                    " to tap apart: their " + std::to_string(LevelArt::kTapSize) + "-pixel tap rectangles overlap");
            }
        }
    }
}

}  // namespace

std::string LevelRules::PointWhere(const std::string& levelWhere, const std::string& name, size_t index) {
    return levelWhere + (name.empty() ? " point " + std::to_string(index + 1) : " point " + Quoted(name));
}

LevelRules::Reading LevelRules::Read(const XmlElement& element, const std::string& where, InfoLevel& level,
                                     const std::vector<size_t>* lineStarts) {
    Reading reading;
    // Points, mode and title are all set anew, so nothing of an earlier read of this level remains
    // in them.
    level.pointList.clear();
    XmlElement points = element.Child("Points");
    if (!points) reading.problems.push_back({element, where + ": missing element <Points> in <Level>"});
    // Point by point, so that one bad point does not hide the others.
    std::vector<XmlElement> pointElements = points.Children("Point");
    for (size_t p = 0; p < pointElements.size(); ++p) {
        const XmlElement& e = pointElements[p];
        InfoPoint point;
        try {
            point.ReadXml(e);
        } catch (const XmlReadError& err) {
            reading.pointsRead = false;
            reading.problems.push_back(
                {e, PointWhere(where, e.Attribute("name").value_or(""), p) +
                        ": does not read (its text is \"x,y\" in whole pixels, its mode a whole number): " + err.what()});
            continue;
        }
        level.pointList.push_back(std::move(point));
        reading.points.push_back(e);
    }
    // Tested with points as well, so a level lacking the whole element gets the one message above
    // and not a second about having no point.
    if (points && pointElements.empty()) reading.problems.push_back({points, where + ": a level needs at least one <Point>"});
    // The mode stays 0 when <Mode> is absent, which is allowed, and also when it does not parse,
    // which refuses the level.
    level.mode = 0;
    if (XmlElement mode = element.Child("Mode")) {
        try {
            level.mode = XmlTools::ParseIntStrict(mode.InnerText());
        } catch (const XmlReadError& err) {
            reading.problems.push_back({mode, where + ": <Mode> " + err.what()});
        }
    }
    XmlElement title = element.Child("Title");
    level.title = title ? std::string(title.InnerText()) : std::string();
    // Comes last because it compares the points with one another; those that failed to parse are
    // not in the list, and the rest still get their checks.
    CheckPlacement(element, where, level, lineStarts, reading);
    return reading;
}

}  // namespace investigation
