// LevelRules: what a level must be for the game to play it. The game's book reader and the author's
// story check both read a level through here, so the level the check refuses is the level the game
// leaves out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "investigation/story/InfoLevel.h"
#include "platform/assets/XmlDocument.h"

namespace investigation {

class LevelRules {
public:
    struct Problem {
        platform::XmlElement at;  // the element at fault: the level, its <Points>, <Mode> or a <Point>
        std::string message;      // begins with the record: "chapter 2 level 3 point \"lens\": ..."
    };
    struct Reading {
        // Each refuses the level; none: the level can be played.
        std::vector<Problem> problems;
        // The <Point> element of each point that read, in the order of the level's point list.
        std::vector<platform::XmlElement> points;
        // Every <Point> read (a clue row naming a point that did not read would repeat its problem).
        bool pointsRead = true;
    };

    LevelRules() = delete;

    // Reads the <Level> element into `level` point by point (a point that does not read is left
    // out, the others kept) with its <Mode> and <Title>, and checks it against the rules of play:
    // a <Points> element with at least one point, every point reads, a strict <Mode>, and each point
    // named, inside the picture, of a name unique in the level, and far enough from the others that
    // their tap rectangles do not overlap. `where` begins every message ("chapter 1 level 2");
    // `lineStarts` (XmlTools::LineStarts of the book's text) lets a message say where the other
    // point of a pair is written, and may be null.
    static Reading Read(const platform::XmlElement& element, const std::string& where, InfoLevel& level,
                        const std::vector<size_t>* lineStarts);
    // "chapter 1 level 2 point \"lens\"", or "... point 3" for a point without a name.
    static std::string PointWhere(const std::string& levelWhere, const std::string& name, size_t index);
};

}  // namespace investigation
