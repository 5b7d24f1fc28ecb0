// Fine objects: the pieces a museum shows, what stands in a manor's library and a painter's tools.
//
// Sections: one drawing function per object, in the order of the table at the end (Fine).
#include <cmath>

#include "investigation/art/ArtObjectShapes.h"

namespace investigation {
namespace {

using platform::Color;
using Style = ArtObjects::Style;
using P = platform::Vector2;

using shape_shorthand::Dark;
using shape_shorthand::Light;

using pen_shorthand::H;

// A gilt frame's moulding: dark outer edge, the lit gold, a thin inner bead.
void GiltFrame(ArtPen& p, float u0, float v0, float u1, float v1, float width, const Color& gold) {
    // Three rectangles are laid one on another from the outside in, so the middle stays solid
    // gold; Painting has to call this first and then paint its picture over the centre. With a
    // width of 0.18, a frame starting at u -0.95 has its opening at -0.77, which is where the sky
    // and the sea begin.
    p.Rect(u0, v0, u1, v1, Dark(gold));
    p.Rect(u0 + 0.04f, v0 + 0.04f, u1 - 0.04f, v1 - 0.04f, p.Grad(Light(gold), Dark(gold), v0, v1));
    // The bead starts at width - 0.04, so a strip 0.04 wide is left showing once the picture
    // covers the part from width inwards.
    p.Rect(u0 + width - 0.04f, v0 + width - 0.04f, u1 - width + 0.04f, v1 - width + 0.04f, Light(gold));
    for (const P& c : {P(u0, v0), P(u1, v0), P(u0, v1), P(u1, v1)}) {
        // The sign of a corner tells which way is inwards, so the frame has to straddle zero in
        // both directions. The boss sits 0.07 inside the corner with a radius of 0.09 and so
        // sticks out by 0.02: a corner at -0.95 gives a centre of -0.88 and an outer edge of
        // -0.97.
        p.Ellipse(c.x + (c.x < 0 ? 0.07f : -0.07f), c.y + (c.y < 0 ? 0.07f : -0.07f), 0.09f, 0.09f, Light(gold));
    }
}

// Both shapes paint the frame and then the picture from back to front, because a later shape
// covers an earlier one. v grows downwards, so -0.7 is the top of the landscape. Nothing here
// clips the picture; its coordinates alone keep it inside the opening. The landscape ignores
// s.lady.
void Painting(ArtPen& p, const Style& s) {
    if (s.alternate) {
        // A landscape: the sea under an evening sky with a sail.
        GiltFrame(p, -0.95f, -0.7f, 0.95f, 0.7f, 0.18f, s.main);
        // The sky's gradient ends at the horizon, v 0.1, although the rectangle runs on to 0.52.
        // The sea covers the rest, so no gap can open between the two.
        p.Rect(-0.77f, -0.52f, 0.77f, 0.52f, p.Grad(H(0xf0b070), Light(s.accent), -0.52f, 0.1f));
        p.Rect(-0.77f, 0.1f, 0.77f, 0.52f, p.Grad(s.accent, Dark(s.accent), 0.1f, 0.52f));
        p.Ellipse(-0.35f, 0.02f, 0.16f, 0.16f, H(0xfff0c0));
        p.Poly({P(0.25f, 0.08f), P(0.45f, -0.35f), P(0.48f, 0.08f)}, H(0xf4efe3));
        p.Rect(0.15f, 0.1f, 0.55f, 0.16f, H(0x3a2414));
        return;
    }
    // A portrait before a brown ground: a gentleman in a dark coat, or a lady in a grey gown.
    GiltFrame(p, -0.78f, -0.95f, 0.78f, 0.95f, 0.18f, s.main);
    // The ground fills the opening exactly: -0.78 + 0.18 is -0.6 and -0.95 + 0.18 is -0.77. A
    // change of the frame's width means moving this rectangle and the lower corners of the gown
    // and the coat with it.
    p.Rect(-0.6f, -0.77f, 0.6f, 0.77f, p.Grad(Light(s.accent), Dark(s.accent), -0.77f, 0.77f));
    if (s.lady) {
        p.Ellipse(0.0f, -0.3f, 0.3f, 0.4f, H(0x2e2018));  // hair falling behind the shoulders
        p.Poly({P(-0.6f, 0.77f), P(-0.52f, 0.28f), P(-0.22f, 0.1f), P(0.22f, 0.1f), P(0.52f, 0.28f), P(0.6f, 0.77f)},
               p.Grad(H(0xa8a8b4), H(0x5e5e6c), 0.1f, 0.77f));
        p.Poly({P(-0.2f, 0.1f), P(0.2f, 0.1f), P(0.0f, 0.3f)}, H(0xe8c0a0));
        // Five beads run from -0.12 to 0.12; the bound of 0.121 keeps the last one when the added
        // steps round slightly upwards. The string hangs because v drops from 0.2 in the middle to
        // 0.14 at the ends.
        for (float u = -0.12f; u <= 0.121f; u += 0.06f) p.Ellipse(u, 0.2f - std::abs(u) * 0.5f, 0.03f, 0.03f, H(0xf4f0e8));
        p.Ellipse(0.0f, -0.2f, 0.21f, 0.28f, H(0xe8c0a0));
        // The hair reaches down to v -0.33 over a face that starts at -0.48, which makes the
        // hairline, so it has to follow the face.
        p.Ellipse(0.0f, -0.44f, 0.23f, 0.11f, H(0x3a281c));
        p.Ellipse(0.0f, -0.56f, 0.12f, 0.09f, H(0x3a281c));  // the bun
        p.Line(-0.07f, -0.05f, 0.07f, -0.05f, 0.03f, H(0xa04848));
        return;
    }
    p.Poly({P(-0.6f, 0.77f), P(-0.5f, 0.3f), P(-0.2f, 0.12f), P(0.2f, 0.12f), P(0.5f, 0.3f), P(0.6f, 0.77f)}, H(0x1e1e2a));
    p.Poly({P(-0.1f, 0.12f), P(0.1f, 0.12f), P(0.0f, 0.45f)}, H(0xf0ece0));
    p.Ellipse(0.0f, -0.2f, 0.24f, 0.3f, H(0xe0b090));
    p.Ellipse(0.0f, -0.42f, 0.26f, 0.14f, H(0x4a301b));
}

// The shadow is laid first so that the base or the plinth covers its inner part. Both shapes then
// build upwards from the support to the head.
void Statue(ArtPen& p, const Style& s) {
    p.Shadow(0.85f);
    if (s.alternate) {
        // A standing figure on a round base, one arm raised.
        p.Ellipse(0.0f, 0.72f, 0.8f, 0.18f, Dark(s.accent));
        // A round base is made of two ellipses and this wall between them. The wall runs from one
        // ellipse's centre line to the other's and shares their half width of 0.8, so the sides
        // meet without a step.
        p.Rect(-0.8f, 0.5f, 0.8f, 0.72f, p.Grad(Light(s.accent), s.accent, 0.5f, 0.72f));
        p.Ellipse(0.0f, 0.5f, 0.8f, 0.16f, Light(s.accent));
        // One paint serves the whole figure. Its gradient is tied to v and not to the single
        // shape, so overlapping parts have the same shade where they meet and read as one piece of
        // stone.
        auto body = p.Grad(Light(s.main), Dark(s.main), -0.9f, 0.5f);
        // The last three points cut a notch from the hem up to v 0.15, which parts the legs.
        p.Poly({P(-0.3f, 0.5f), P(-0.22f, -0.05f), P(0.22f, -0.05f), P(0.3f, 0.5f), P(0.08f, 0.5f), P(0.0f, 0.15f), P(-0.08f, 0.5f)}, body);
        p.Round(-0.28f, -0.5f, 0.28f, 0.0f, 0.3f, body);
        p.Ellipse(0.0f, -0.66f, 0.17f, 0.17f, body);
        p.Line(0.22f, -0.42f, 0.6f, -0.92f, 0.12f, body);
        p.Line(-0.22f, -0.42f, -0.45f, 0.0f, 0.12f, body);
        return;
    }
    // A bust on a square plinth.
    p.Rect(-0.6f, 0.25f, 0.6f, 0.82f, p.Grad(Light(s.accent), Dark(s.accent), 0.25f, 0.82f));
    p.Rect(-0.7f, 0.18f, 0.7f, 0.3f, Light(s.accent));
    p.Rect(-0.7f, 0.76f, 0.7f, 0.86f, Dark(s.accent));
    auto marble = p.Grad(Light(s.main), Dark(s.main), -0.95f, 0.2f);
    // The shoulders end at v 0.18, the top edge of the slab, so the bust stands on it. The neck
    // and head that follow overlap one another for the same seamless look as the standing figure.
    p.Poly({P(-0.75f, 0.18f), P(-0.62f, -0.15f), P(-0.2f, -0.3f), P(0.2f, -0.3f), P(0.62f, -0.15f), P(0.75f, 0.18f)}, marble);
    p.Rect(-0.14f, -0.45f, 0.14f, -0.2f, marble);
    p.Ellipse(0.0f, -0.65f, 0.3f, 0.33f, marble);
    p.Ellipse(0.02f, -0.88f, 0.3f, 0.12f, Light(s.main));
    p.Line(-0.12f, -0.68f, -0.04f, -0.68f, 0.04f, Dark(s.main));
    p.Line(0.06f, -0.68f, 0.14f, -0.68f, 0.04f, Dark(s.main));
}

void Vase(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    auto glaze = p.Grad(Light(s.main), Dark(s.main), -0.9f, 0.85f);
    if (s.alternate) {
        // A tall slim vase with a narrow neck and a flared lip.
        p.Ellipse(0.0f, 0.35f, 0.55f, 0.5f, glaze);
        p.Rect(-0.18f, -0.7f, 0.18f, 0.0f, glaze);
        // The lip narrows from 0.45 to the neck's own half width of 0.18 and ends at v -0.65, a
        // little below the neck's top at -0.7, so the two join without a gap.
        p.Poly({P(-0.45f, -0.95f), P(0.45f, -0.95f), P(0.18f, -0.65f), P(-0.18f, -0.65f)}, glaze);
        p.Rect(-0.35f, 0.78f, 0.35f, 0.86f, Dark(s.main));
        // The bands are plain rectangles and have to stay inside the round body. Its half width is
        // smallest at v 0.51, the lower edge of the second band, where it is about 0.521, just
        // more than the 0.52 used here.
        for (float v : {0.2f, 0.45f}) p.Rect(-0.52f, v, 0.52f, v + 0.06f, s.accent);
        return;
    }
    // An amphora with two handles and a painted band.
    ArtObjectShapes::Arc(p, -0.55f, -0.35f, 0.3f, 0.35f, 90.0f, 270.0f, 0.1f, Dark(s.main));
    // Angles start at the right, and because v grows downwards 90 degrees points down and -90 up.
    // This arc is therefore the right half of an ellipse, and 90 to 270 is the left half. The body
    // comes later and covers the handles' lower ends.
    ArtObjectShapes::Arc(p, 0.55f, -0.35f, 0.3f, 0.35f, -90.0f, 90.0f, 0.1f, Dark(s.main));
    p.Ellipse(0.0f, 0.15f, 0.62f, 0.6f, glaze);
    p.Rect(-0.28f, -0.75f, 0.28f, -0.3f, glaze);
    p.Ellipse(0.0f, -0.78f, 0.38f, 0.1f, Dark(s.main));
    p.Poly({P(-0.3f, 0.62f), P(0.3f, 0.62f), P(0.4f, 0.86f), P(-0.4f, 0.86f)}, Dark(s.main));
    // At v 0.0 the body is about 0.6 wide on either side, so the band's top corners just touch its
    // outline; a wider band would stick out.
    p.Rect(-0.6f, 0.0f, 0.6f, 0.22f, s.accent);
    for (float u = -0.45f; u < 0.5f; u += 0.3f) p.Poly({P(u, 0.0f), P(u + 0.15f, 0.22f), P(u + 0.3f, 0.0f)}, Dark(s.main));
    p.Ellipse(-0.25f, -0.15f, 0.1f, 0.2f, ArtPen::WithAlpha(Color::White(), 0.3f));
}

void Medal(ArtPen& p, const Style& s) {
    // In its open case: the lid behind, the velvet bed, the medal on its ribbon.
    p.Shadow(0.9f);
    // The second shape's lid is a round-topped one.
    const float lidRound = s.alternate ? 0.9f : 0.1f;
    // The lid is two nested shapes with the same rounding, the inner one inset by 0.08 to leave a
    // dark rim. The bed is painted next and overlaps the lid's lower edge by 0.05, which hides the
    // joint.
    p.Round(-0.92f, -0.92f, 0.92f, -0.05f, lidRound, Dark(s.accent));
    p.Round(-0.84f, -0.84f, 0.84f, -0.1f, lidRound, s.accent);
    p.Round(-0.95f, -0.1f, 0.95f, 0.8f, 0.1f, p.Grad(s.accent, Dark(s.accent), -0.1f, 0.8f));
    const Color ribbon = H(0x2c5f8a), stripe = H(0xc0392b);
    // The range ends at v 0.7, the lowest point of both the star and the disc, so the darkest gold
    // falls at the bottom of either.
    auto gold = p.Grad(Light(s.main), Dark(s.main), -0.3f, 0.7f);
    if (s.alternate) {
        // A star on a bar ribbon.
        p.Rect(-0.55f, -0.7f, 0.55f, -0.4f, ribbon);
        p.Rect(-0.12f, -0.7f, 0.12f, -0.4f, stripe);
        p.Line(0.0f, -0.4f, 0.0f, -0.2f, 0.08f, Dark(s.main));
        // Outer and inner points alternate, and the left half mirrors the right. Moving a point on
        // one side needs the same move on the other. The top point lies over the link, which runs
        // down to v -0.2.
        p.Poly({P(0.0f, -0.3f), P(0.17f, 0.05f), P(0.55f, 0.08f), P(0.25f, 0.3f), P(0.36f, 0.7f), P(0.0f, 0.48f),
                P(-0.36f, 0.7f), P(-0.25f, 0.3f), P(-0.55f, 0.08f), P(-0.17f, 0.05f)}, gold);
        return;
    }
    // The two ribbon halves slant towards each other and cross near the bottom between u -0.1 and
    // 0.1, with the second on top. They end at v -0.05, below the disc's upper edge of -0.1, so
    // the medal hides the crossing ends.
    p.Poly({P(-0.5f, -0.75f), P(-0.15f, -0.75f), P(0.1f, -0.05f), P(-0.2f, -0.05f)}, ribbon);
    p.Poly({P(0.5f, -0.75f), P(0.15f, -0.75f), P(-0.1f, -0.05f), P(0.2f, -0.05f)}, stripe);
    p.Ellipse(0.0f, 0.3f, 0.4f, 0.4f, gold);
    p.Ellipse(0.0f, 0.3f, 0.28f, 0.28f, Light(s.main));
    p.Ellipse(0.0f, 0.3f, 0.12f, 0.12f, Dark(s.main));
}

void Globe(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    // The stand: a foot, a stem and the brass meridian.
    p.Ellipse(0.0f, 0.78f, 0.55f, 0.12f, Dark(s.accent));
    // The stem comes before the ball, whose lowest point at v 0.53 covers the stem's top at 0.5.
    p.Rect(-0.07f, 0.5f, 0.07f, 0.78f, s.accent);
    if (s.alternate) {
        // An armillary sphere: rings round a small ball.
        p.Ellipse(0.0f, -0.15f, 0.2f, 0.2f, p.Grad(Light(s.main), Dark(s.main), -0.35f, 0.05f));
        // Three full ellipses share the ball's centre. Equal radii give a ring seen face on, while
        // the two squashed ones read as rings turned away from the viewer.
        ArtObjectShapes::Arc(p, 0.0f, -0.15f, 0.78f, 0.78f, 0.0f, 360.0f, 0.08f, s.accent);
        ArtObjectShapes::Arc(p, 0.0f, -0.15f, 0.78f, 0.28f, 0.0f, 360.0f, 0.07f, Light(s.accent));
        ArtObjectShapes::Arc(p, 0.0f, -0.15f, 0.3f, 0.78f, 0.0f, 360.0f, 0.07f, Dark(s.accent));
        // The axis runs through the ball's centre: the middle of its two ends is (0, -0.15).
        p.Line(-0.6f, 0.4f, 0.6f, -0.7f, 0.06f, s.accent);
        return;
    }
    p.Ellipse(0.0f, -0.15f, 0.68f, 0.68f, p.Grad(Light(s.main), Dark(s.main), -0.83f, 0.53f));
    const Color land = H(0x6a9a4a);
    // The land is not clipped to the ball. Its points stay within about 0.61 of the centre,
    // against a radius of 0.68, so the coast keeps off the rim.
    p.Poly({P(-0.45f, -0.5f), P(-0.1f, -0.6f), P(0.0f, -0.3f), P(-0.2f, 0.05f), P(-0.35f, -0.1f), P(-0.55f, -0.25f)}, land);
    p.Poly({P(0.15f, -0.1f), P(0.45f, -0.2f), P(0.55f, 0.1f), P(0.3f, 0.35f), P(0.15f, 0.2f)}, land);
    // The sweep of 320 degrees leaves a gap of 40 at the bottom, around the stem. The end is
    // written as 430 and not 70 because Arc goes straight from the first angle to the second; 110
    // to 70 would draw just the gap.
    ArtObjectShapes::Arc(p, 0.0f, -0.15f, 0.8f, 0.8f, 110.0f, 430.0f, 0.07f, s.accent);
    p.Ellipse(-0.25f, -0.45f, 0.16f, 0.1f, ArtPen::WithAlpha(Color::White(), 0.3f));
}

void Inkwell(ArtPen& p, const Style& s) {
    // A tray, the well of dark glass, and the quill standing in it.
    p.Shadow(0.9f);
    p.Round(-0.92f, 0.5f, 0.92f, 0.8f, 0.3f, p.Grad(H(0xc9a227), H(0x7a5a1a), 0.5f, 0.8f));
    const Color quill = s.accent;
    if (s.alternate) {
        // A round pot with its lid off and the pen lying along the tray.
        p.Ellipse(-0.2f, 0.15f, 0.5f, 0.4f, p.Grad(Light(s.main), Dark(s.main), -0.25f, 0.55f));
        p.Ellipse(-0.2f, -0.2f, 0.26f, 0.08f, H(0x0a0a14));
        p.Ellipse(0.62f, 0.1f, 0.24f, 0.08f, Dark(s.main));
        p.Line(-0.9f, 0.45f, 0.9f, 0.35f, 0.06f, H(0x2a2a2a));
        p.Poly({P(-0.95f, -0.95f), P(-0.6f, -0.7f), P(-0.1f, -0.1f), P(-0.3f, -0.05f)}, quill);
        return;
    }
    p.Rect(-0.45f, -0.2f, 0.45f, 0.55f, p.Grad(Light(s.main), Dark(s.main), -0.2f, 0.55f));
    p.Rect(-0.25f, -0.35f, 0.25f, -0.18f, Dark(s.main));
    // The ink is partly transparent, so the shading of the glass beneath still shows through it.
    p.Rect(-0.38f, 0.2f, 0.38f, 0.5f, H(0x0a0a14, 0.7f));
    p.Line(0.0f, -0.3f, 0.55f, -0.95f, 0.05f, H(0x8a8070));
    // Two overlapping blades start at the same point on the shaft. The lighter one comes second
    // and gives the feather its lit side.
    p.Poly({P(0.1f, -0.45f), P(0.3f, -0.55f), P(0.85f, -0.98f), P(0.5f, -0.75f)}, quill);
    p.Poly({P(0.1f, -0.45f), P(0.25f, -0.75f), P(0.6f, -0.98f), P(0.45f, -0.6f)}, Light(quill));
}

void Candlestick(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    auto brass = p.Grad(Light(s.main), Dark(s.main), -0.4f, 0.85f);
    p.Ellipse(0.0f, 0.76f, 0.68f, 0.14f, Dark(s.main));
    p.Ellipse(0.0f, 0.7f, 0.62f, 0.12f, brass);
    const Color wax = s.accent;
    // Draws one candle from the v of its top and bottom. The flame's ellipse is centred 0.1 above
    // the top with a radius of 0.1, so it rests on the wax and rises 0.2 over it: a top of -0.75
    // puts the tip at -0.95. Leave that much room when raising a candle.
    auto candle = [&](float u, float top, float bottom) {
        p.Rect(u - 0.09f, top, u + 0.09f, bottom, p.Grad(Light(wax), wax, top, bottom));
        p.Ellipse(u, top - 0.1f, 0.06f, 0.1f, H(0xffa21e));
        p.Ellipse(u, top - 0.08f, 0.03f, 0.05f, H(0xfff6c0));
    };
    if (s.alternate) {
        // A candelabra: three arms, three candles.
        p.Rect(-0.07f, -0.2f, 0.07f, 0.7f, brass);
        // From 0 to 180 degrees the arc dips below its centre, from (0.6, -0.2) through (0, 0.1)
        // to (-0.6, -0.2). Its ends are the places of the outer candles, so its radius and the
        // list of u values have to change together.
        ArtObjectShapes::Arc(p, 0.0f, -0.2f, 0.6f, 0.3f, 0.0f, 180.0f, 0.09f, s.main);
        for (float u : {-0.6f, 0.0f, 0.6f}) {
            p.Ellipse(u, -0.22f, 0.16f, 0.06f, brass);
            candle(u, -0.62f, -0.22f);
        }
        return;
    }
    p.Poly({P(-0.14f, 0.7f), P(0.14f, 0.7f), P(0.08f, -0.1f), P(-0.08f, -0.1f)}, brass);
    for (float v : {0.45f, 0.15f}) p.Ellipse(0.0f, v, 0.2f, 0.07f, brass);
    p.Ellipse(0.0f, -0.12f, 0.42f, 0.09f, brass);
    candle(0.0f, -0.75f, -0.14f);
}

void Decanter(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    // The glass is slightly transparent while the drink is painted over it in full colour, so the
    // contents do not look clouded.
    const Color glass = ArtPen::WithAlpha(s.main, 0.85f);
    if (s.alternate) {
        // A square spirit decanter with a flat stopper.
        p.Rect(-0.6f, -0.35f, 0.6f, 0.82f, glass);
        p.Rect(-0.52f, 0.05f, 0.52f, 0.74f, s.accent);
        p.Rect(-0.16f, -0.6f, 0.16f, -0.35f, glass);
        p.Rect(-0.3f, -0.85f, 0.3f, -0.6f, Light(s.main));
        for (float u : {-0.3f, 0.3f}) p.Line(u, -0.3f, u, 0.78f, 0.04f, ArtPen::WithAlpha(Color::White(), 0.45f));
        return;
    }
    p.Ellipse(0.0f, 0.38f, 0.66f, 0.46f, glass);
    // The drink stays within the bowl on all sides; its lowest point is v 0.82 and the bowl's is
    // 0.84.
    p.Ellipse(0.0f, 0.48f, 0.58f, 0.34f, s.accent);
    p.Poly({P(-0.16f, -0.1f), P(0.16f, -0.1f), P(0.12f, -0.62f), P(-0.12f, -0.62f)}, glass);
    p.Ellipse(0.0f, -0.64f, 0.2f, 0.05f, Light(s.main));
    p.Ellipse(0.0f, -0.8f, 0.18f, 0.16f, Light(s.main));
    p.Ellipse(-0.28f, 0.25f, 0.08f, 0.2f, ArtPen::WithAlpha(Color::White(), 0.45f));
}

void Ladder(ArtPen& p, const Style& s) {
    p.Shadow(0.75f);
    auto wood = p.Grad(Light(s.main), Dark(s.main), -1.0f, 0.85f);
    if (s.alternate) {
        // Library steps: three treads on a frame.
        p.Poly({P(-0.75f, 0.85f), P(-0.6f, 0.85f), P(0.1f, -0.85f), P(-0.05f, -0.85f)}, wood);
        p.Rect(0.5f, -0.85f, 0.64f, 0.85f, wood);
        // The treads start at v -0.85, -0.3 and 0.25 and reach left to u -0.13, -0.49 and -0.85,
        // while their right ends stay at 0.7. Lower steps are therefore the deeper ones.
        for (int i = 0; i < 3; ++i) {
            const float v = -0.85f + 0.55f * static_cast<float>(i);
            const float u = -0.05f - 0.36f * static_cast<float>(i);
            p.Rect(u - 0.08f, v, 0.7f, v + 0.12f, Light(s.main));
        }
        p.Rect(-0.1f, -0.98f, 0.64f, -0.86f, s.accent);
        return;
    }
    // A rolling library ladder: two rails, rungs, the brass hooks above and the wheels below.
    for (float u : {-0.5f, 0.4f}) p.Poly({P(u, -0.92f), P(u + 0.13f, -0.92f), P(u + 0.23f, 0.78f), P(u + 0.1f, 0.78f)}, wood);
    for (int i = 0; i < 6; ++i) {
        const float v = -0.72f + 0.28f * static_cast<float>(i);
        // The rails lean 0.1 to the right over their height of 1.7, and this gives the rungs the
        // same lean. A rung at v -0.72 moves by about 0.012 and the last, at 0.68, by about 0.094;
        // without it the lower rungs would slip off the left rail.
        const float shift = 0.1f * (v + 0.92f) / 1.7f;
        p.Rect(-0.42f + shift, v, 0.46f + shift, v + 0.08f, Dark(s.main));
    }
    for (float u : {-0.47f, 0.43f}) {
        ArtObjectShapes::Arc(p, u - 0.08f, -0.92f, 0.12f, 0.08f, 180.0f, 360.0f, 0.06f, s.accent);
        p.Ellipse(u + 0.17f, 0.8f, 0.1f, 0.1f, s.accent);
    }
}

void Easel(ArtPen& p, const Style& s) {
    p.Shadow(0.85f);
    auto wood = p.Grad(Light(s.main), Dark(s.main), -1.0f, 0.85f);
    // Three legs: two in front spread, one behind.
    p.Line(0.0f, -0.95f, 0.12f, 0.82f, 0.07f, Dark(s.main));
    p.Line(-0.05f, -0.95f, -0.7f, 0.85f, 0.08f, wood);
    p.Line(0.05f, -0.95f, 0.7f, 0.85f, 0.08f, wood);
    // The ledge's top at v 0.22 is also the bottom edge of both canvases. They are painted after
    // the legs and hide them behind the picture.
    p.Rect(-0.6f, 0.22f, 0.6f, 0.3f, wood);
    if (s.alternate) {
        // A tall canvas, still blank but for its first lines.
        p.Rect(-0.5f, -0.85f, 0.5f, 0.22f, s.accent);
        p.Line(-0.3f, -0.1f, 0.1f, -0.6f, 0.03f, H(0x4a4a4a));
        p.Line(0.1f, -0.6f, 0.35f, -0.2f, 0.03f, H(0x4a4a4a));
        return;
    }
    // A wide canvas, half painted.
    p.Rect(-0.82f, -0.62f, 0.82f, 0.22f, s.accent);
    // The painted part stops at u 0.2, which leaves the right of the canvas bare. The sky goes
    // down to v -0.1, the lowest point of the hills' crest, so no canvas shows between them.
    p.Rect(-0.82f, -0.62f, 0.2f, -0.1f, H(0x8ec5e8));
    p.Poly({P(-0.82f, -0.1f), P(-0.4f, -0.4f), P(0.0f, -0.15f), P(0.2f, -0.3f), P(0.2f, 0.22f), P(-0.82f, 0.22f)}, H(0x5a8a4a));
    p.Rect(-0.86f, -0.66f, 0.86f, -0.6f, Dark(s.main));
}

void Brush(ArtPen& p, const Style& s) {
    p.Shadow(0.75f);
    const Color jar = H(0xb8ccd4, 0.85f);
    // The two points give the handle alone. The metal and the bristles continue in the same
    // direction by 12 and 30 percent of its length, so the tip lies beyond the end point: a handle
    // from v 0.5 to -0.65 ends in bristles at -0.995.
    auto brush = [&](float u0, float v0, float u1, float v1) {
        p.Line(u0, v0, u1, v1, 0.1f, s.main);
        const float du = u1 - u0, dv = v1 - v0;
        p.Line(u1, v1, u1 + du * 0.12f, v1 + dv * 0.12f, 0.12f, H(0xb8b8c0));
        p.Line(u1 + du * 0.12f, v1 + dv * 0.12f, u1 + du * 0.3f, v1 + dv * 0.3f, 0.14f, s.accent);
    };
    if (s.alternate) {
        // One broad brush lying across, its bristles loaded, and a smear of the colour.
        p.Poly({P(0.2f, 0.55f), P(0.9f, 0.4f), P(0.95f, 0.75f), P(0.3f, 0.8f)}, ArtPen::WithAlpha(s.accent, 0.9f));
        brush(-0.95f, -0.6f, 0.25f, 0.2f);
        brush(-0.9f, 0.5f, 0.3f, 0.1f);
        return;
    }
    // A jar of brushes fanned out.
    brush(0.0f, 0.5f, -0.5f, -0.55f);
    brush(0.0f, 0.5f, 0.05f, -0.65f);
    brush(0.0f, 0.5f, 0.55f, -0.5f);
    // The jar follows the brushes and is slightly transparent, so the handles show through it. The
    // three share the start (0, 0.5) inside the jar and fan out from there.
    p.Round(-0.42f, 0.0f, 0.42f, 0.82f, 0.2f, jar);
    p.Rect(-0.36f, 0.45f, 0.36f, 0.76f, ArtPen::WithAlpha(s.accent, 0.6f));
    p.Ellipse(0.0f, 0.0f, 0.42f, 0.08f, Light(jar));
}

void Palette(ArtPen& p, const Style& s) {
    p.Shadow(0.85f);
    auto wood = p.Grad(Light(s.main), Dark(s.main), -0.7f, 0.75f);
    // Both shapes count to five over this list, and the kidney shape also needs a place in `at`
    // for each paint. A new paint means changing the loops and that array too.
    static const uint32_t kPaints[] = {0xc0392b, 0xf0c040, 0x2c5f8a, 0xf4f4f0, 0x3a8a4a};
    if (s.alternate) {
        // A square palette with the paints along its edge.
        p.Round(-0.92f, -0.65f, 0.92f, 0.72f, 0.12f, Dark(s.main));
        p.Round(-0.86f, -0.6f, 0.86f, 0.66f, 0.12f, wood);
        p.Ellipse(0.55f, 0.3f, 0.13f, 0.13f, Dark(s.main));
        for (int i = 0; i < 5; ++i) p.Ellipse(-0.62f + 0.3f * static_cast<float>(i), -0.38f, 0.11f, 0.1f, H(kPaints[i]));
        p.Ellipse(-0.2f, 0.25f, 0.3f, 0.16f, ArtPen::WithAlpha(s.accent, 0.8f));
        return;
    }
    // The kidney shape with its thumb hole and blobs of paint round the rim.
    p.Ellipse(0.0f, 0.05f, 0.95f, 0.7f, wood);
    // The thumb hole is a dark spot painted on the wood, not an opening, so the scene behind does
    // not show through.
    p.Ellipse(0.62f, 0.42f, 0.14f, 0.12f, Dark(s.main));
    const P at[] = {P(-0.6f, -0.2f), P(-0.3f, -0.45f), P(0.05f, -0.5f), P(0.4f, -0.4f), P(-0.55f, 0.25f)};
    for (int i = 0; i < 5; ++i) p.Ellipse(at[i].x, at[i].y, 0.13f, 0.11f, H(kPaints[i]));
    p.Ellipse(0.0f, 0.15f, 0.22f, 0.12f, ArtPen::WithAlpha(s.accent, 0.8f));
}

void Letter(ArtPen& p, const Style& s) {
    p.Shadow(0.85f);
    if (s.alternate) {
        // Unfolded: a sheet of writing with its fold lines and a signature.
        p.Rect(-0.7f, -0.92f, 0.7f, 0.8f, Dark(s.main));
        p.Rect(-0.66f, -0.88f, 0.66f, 0.76f, s.main);
        for (float v : {-0.32f, 0.2f}) p.Line(-0.66f, v, 0.66f, v, 0.03f, Dark(s.main));
        for (int i = 0; i < 6; ++i) {
            const float v = -0.72f + 0.2f * static_cast<float>(i);
            // The sixth line stops at the middle of the sheet, as the end of a paragraph does, and
            // leaves the space below for the signature.
            p.Line(-0.5f, v, i == 5 ? 0.0f : 0.5f, v, 0.05f, H(0x2a2a4a));
        }
        // The sweep runs past 360 to 400 degrees, so the upper half of the loop curls on round its
        // right end. The seal comes after and covers that end.
        ArtObjectShapes::Arc(p, 0.3f, 0.52f, 0.2f, 0.08f, 180.0f, 400.0f, 0.05f, H(0x2a2a4a));
        p.Ellipse(0.45f, 0.55f, 0.12f, 0.12f, s.accent);
        return;
    }
    // An envelope with its flap sealed in wax.
    p.Rect(-0.92f, -0.55f, 0.92f, 0.7f, Dark(s.main));
    p.Rect(-0.88f, -0.51f, 0.88f, 0.66f, s.main);
    p.Poly({P(-0.88f, 0.66f), P(0.0f, 0.05f), P(0.88f, 0.66f)}, ArtPen::Shade(s.main, 0.92f));
    // The upper flap overlaps the lower one by 0.1, between v 0.05 and 0.15, and is darker, so it
    // has to come second to look closed over it. The seal then covers its point.
    p.Poly({P(-0.88f, -0.51f), P(0.88f, -0.51f), P(0.0f, 0.15f)}, ArtPen::Shade(s.main, 0.85f));
    p.Ellipse(0.0f, 0.12f, 0.17f, 0.17f, s.accent);
    p.Ellipse(0.0f, 0.12f, 0.09f, 0.09f, Dark(s.accent));
}

}  // namespace

// A row gives the name, the main colour, the accent and the drawing function. The functions are
// local to this file and are reached through this table alone, so a new object needs both a
// function above and a row here. The list is built afresh on each call.
std::vector<ArtObjectShapes::Kind> ArtObjectShapes::Fine() {
    return {
        {"painting", 0xc9a227, 0x6a4a2e, Painting}, {"statue", 0xe8e4dc, 0x8a8478, Statue},
        {"vase", 0x2e5a8a, 0xe8dcc0, Vase},         {"medal", 0xd4af37, 0x7a1e2e, Medal},
        {"globe", 0x3a7ab0, 0xb08a2a, Globe},       {"inkwell", 0x1e2a4a, 0xf0ece0, Inkwell},
        {"candlestick", 0xc9a227, 0xf3e9d2, Candlestick}, {"decanter", 0xd9e8f0, 0x9a4a1a, Decanter},
        {"ladder", 0x8a5a32, 0xc9a227, Ladder},     {"easel", 0x9a6a3a, 0xf0ead8, Easel},
        {"brush", 0xc8553d, 0x2c5f8a, Brush},       {"palette", 0xc8a070, 0xf4f4f0, Palette},
        {"letter", 0xf0e8d4, 0x9c2f2f, Letter},
    };
}

}  // namespace investigation
