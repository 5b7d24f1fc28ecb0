// ArtObjects: the library of small objects a level picture is furnished with and its points show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelCanvas.h"

namespace investigation {

class ArtObjects {
public:
    // How one object is drawn: its two colours; `alternate` for its second shape, drawn mirrored
    // (a reshape); `recoloured` for every opaque part in another hue (a recolour).
    struct Style {
        platform::Color main;
        platform::Color accent;
        bool alternate = false;
        bool recoloured = false;
        // A portrait's sitter is a lady, not a gentleman.
        bool lady = false;
    };

    ArtObjects() = delete;

    static bool Knows(std::string_view kind);
    static const std::vector<std::string>& Kinds();
    // The kind a point's name suggests: the name itself or one of its words ("wet_boots" -> boot)
    // when the library knows it, otherwise one chosen by the name's hash. Never logs.
    static std::string KindForName(std::string_view name);
    // How a kind stands in a scene: on something (a shelf, a table, the floor), hung on a wall or
    // from a ceiling, in the air (a bird), or only ever on the floor or the ground (a footprint).
    enum class Placement { Stands, Hangs, Flies, Floor };
    static Placement PlacementOf(std::string_view kind);
    // The side of the kind's square in picture pixels when nothing crowds it, so that things keep
    // believable sizes beside each other: a boat or a suitcase fills a tap rectangle, a pocket watch
    // or a ring no more than the smallest difference a player can spot needs.
    static float NaturalSize(std::string_view kind);
    // The kind's own colours, varied a little by the seed.
    static Style DefaultStyle(std::string_view kind, uint64_t seed);
    // The default style of the thing a book names: the same, and a name that speaks of a lady
    // ("hidden_lady", "miss_finch_portrait") paints its portrait's sitter as a lady; any other
    // portrait shows a gentleman, so no chance portrait passes for a lady the story names.
    static Style NamedStyle(std::string_view kind, std::string_view name, uint64_t seed);
    // The same style drawn in other hues: a different colour turn for every solid part.
    static Style Recoloured(const Style& style);
    // Draws the object so that everything it paints, shadow included, stays inside the square of
    // side `size` centred on `centre`. An unknown kind draws a crate.
    static void Draw(platform::PixelCanvas& canvas, std::string_view kind, platform::Vector2 centre, float size,
                     const Style& style);
};

}  // namespace investigation
