// ArtDescription: what one book's pictures show, read from the art fields of its story XML.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "investigation/art/ArtScenes.h"
#include "investigation/story/MgrInfo.h"
#include "platform/core/Math.h"

namespace investigation {

enum class ArtChange { Add, Remove, Recolour, Reshape };

// The art fields sit beside the story fields, which readers of the story ignore:
//   <Level setting="shore" seed="2" pictures="1">   scene kind, a number varying its layout, and
//                                                     "1" for a single-picture level (default "2")
//   <Level time="night" car="dining" state="abandoned">
//                                                     the time of day (day, dawn, night), the
//                                                     setting's variant (a carriage's car) and
//                                                     whether the place has stood empty for years
//   <Point name="rope" object="rope" change="remove" size="90">112,604</Point>
//                                                     what stands at the point, how picture 2
//                                                     differs, the object's side in picture pixels
//   <Clue object="footprint">                         what the clue's picture shows
// Every field may be left out: the setting, object and change then follow from the names, the
// size from the room between the points. An unknown value is logged and replaced the same way.
class ArtDescription {
public:
    struct Point {
        std::string name;
        std::string object;
        ArtChange change = ArtChange::Remove;
        float size = 0.0f;
        // The object's centre and the tap rectangle around it, in picture pixels.
        platform::Vector2 centre{0.0f, 0.0f};
        int tapX = 0;
        int tapY = 0;
        uint64_t seed = 0;
    };
    struct Level {
        std::string where;  // "book1 chapter2 level3"
        ArtScenes::Look look;
        bool singlePicture = false;
        std::vector<Point> points;
    };
    struct Clue {
        std::string name;
        std::string object;
        uint64_t seed = 0;
    };
    struct Chapter {
        std::string where;  // "book1 chapter2"
        std::string setting;
        uint64_t seed = 0;
        std::vector<Level> levels;
        std::vector<Clue> clues;
    };

    int bookNumber = 1;
    std::vector<Chapter> chapters;

    // The book's records come from `book` (already read from `text`); `text` adds the art fields.
    // None, with a log line, when the text no longer parses.
    static std::optional<ArtDescription> Read(int bookNumber, const MgrInfo& book, std::string_view text);
    static const char* ChangeName(ArtChange change);
};

}  // namespace investigation
