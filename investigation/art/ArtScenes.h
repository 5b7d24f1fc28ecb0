// ArtScenes: the scene kinds a level picture can show (rooms, a shore, a lamp room, a carriage...),
// at the time of day and in the state the book gives.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelCanvas.h"

namespace investigation {

class ArtScenes {
public:
    // A rectangle in picture pixels that loose props keep out of (a point's tap rectangle), and
    // the height at which the point's object stands (0: nowhere), so a room can give it a shelf,
    // unless it hangs, flies or lies on the floor (`onSupport` false).
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float standY = 0;
        bool onSupport = true;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };

    enum class Time { Day, Dawn, Night };
    // What a level's scenery looks like: the setting and a seed varying its layout, the time of
    // day (at night windows are dark, lamps lit and everything lies in a cool dim light), the
    // setting's variant (a carriage's car: "sleeper", "dining", "mail", "luggage"; empty for its
    // usual kind) and whether the place has stood empty for years.
    struct Look {
        std::string setting = "study";
        uint64_t seed = 0;
        Time time = Time::Day;
        std::string variant;
        bool abandoned = false;
    };
    // Lamps the scenery lit: at night each glows over whatever stands near it.
    struct Lamp {
        float x = 0, y = 0, radius = 0;
    };

    ArtScenes() = delete;

    static bool Knows(std::string_view setting);
    static const std::vector<std::string>& Settings();
    // The variants a setting knows beside its usual kind (the carriage's cars); empty for most.
    static const std::vector<std::string>& Variants(std::string_view setting);
    static std::optional<Time> ParseTime(std::string_view text);
    static const char* TimeName(Time time);
    // The setting whose usual objects the given object kinds match best; ties go by the kinds' hash.
    static std::string SettingFor(std::span<const std::string> objectKinds);
    // Paints the whole canvas: sky or walls, floor, furniture, loose props kept out of `keepClear`
    // (and decoys: shelves and props like the ones the points get, where there is no point). The
    // same look and boxes give the same pixels. An unknown setting draws a study, an unknown
    // variant the setting's usual kind. Returns the lamps it lit, for Finish.
    static std::vector<Lamp> Draw(platform::PixelCanvas& canvas, const Look& look, std::span<const Box> keepClear);
    // The same at day, in the setting's usual kind.
    static void Draw(platform::PixelCanvas& canvas, std::string_view setting, uint64_t seed,
                     std::span<const Box> keepClear);
    // The light laid over a finished picture, objects included, so that the points' objects lie in
    // the same light as the scenery: a night's dim and the lamps' glow, dawn's warmth, the dust of
    // an abandoned place. A pixel's result depends only on the pixel and its place, so two pictures
    // that differ nowhere else still differ only at their points.
    static void Finish(platform::PixelCanvas& canvas, const Look& look, std::span<const Lamp> lamps);
};

}  // namespace investigation
