// ArtObjectShapes: the drawing of each object kind the art library knows, in its box's coordinates.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtPen.h"

namespace investigation {

class ArtObjectShapes {
public:
    // Draws inside u, v in [-1, 1]; the style's `alternate` picks the kind's second shape.
    using DrawFn = void (*)(ArtPen& pen, const ArtObjects::Style& style);
    struct Kind {
        std::string name;
        uint32_t main;
        uint32_t accent;
        DrawFn draw;
    };

    ArtObjectShapes() = delete;

    // Things found indoors: furniture pieces, tableware, papers, clothes.
    static std::vector<Kind> Household();
    // Things found outdoors, in stores and on the way: tools, boats, birds, luggage.
    static std::vector<Kind> Outdoor();
    // Fine things: what a museum shows, what stands in a manor's library, a painter's tools, letters.
    static std::vector<Kind> Fine();

    // An elliptic arc as a stroke, angles in degrees (0 = right, 90 = down).
    static void Arc(ArtPen& pen, float u, float v, float ru, float rv, float fromDeg, float toDeg, float t,
                    const ArtPen::Paint& paint);
    // The darker and the lighter tone of a colour every object draws its shading in.
    static platform::Color Dark(const platform::Color& c) { return ArtPen::Shade(c, 0.55f); }
    static platform::Color Light(const platform::Color& c) { return ArtPen::Shade(c, 1.35f); }
};

// The drawing functions' shorthand, declared with `using shape_shorthand::Dark;` in each file that
// wants it (one definition, so files compiled together do not clash).
namespace shape_shorthand {
inline platform::Color Dark(const platform::Color& c) { return ArtObjectShapes::Dark(c); }
inline platform::Color Light(const platform::Color& c) { return ArtObjectShapes::Light(c); }
}  // namespace shape_shorthand

}  // namespace investigation
