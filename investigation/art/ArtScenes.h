// ArtScenes: the scene kinds a level picture can show (rooms, a shore, a lamp room, a carriage...).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PixelCanvas.h"

namespace investigation {

class ArtScenes {
public:
    // A rectangle in picture pixels that loose props keep out of (a point's tap rectangle), and
    // the height at which the point's object stands (0: nowhere), so a room can give it a shelf.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float standY = 0;
        bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };

    ArtScenes() = delete;

    static bool Knows(std::string_view setting);
    static const std::vector<std::string>& Settings();
    // The setting whose usual objects the given object kinds match best; ties go by the kinds' hash.
    static std::string SettingFor(std::span<const std::string> objectKinds);
    // Paints the whole canvas: sky or walls, floor, furniture, loose props kept out of `keepClear`.
    // The same setting, seed and boxes give the same pixels. An unknown setting draws a study.
    static void Draw(platform::PixelCanvas& canvas, std::string_view setting, uint64_t seed,
                     std::span<const Box> keepClear);
};

}  // namespace investigation
