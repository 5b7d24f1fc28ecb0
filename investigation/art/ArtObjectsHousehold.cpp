// Household objects: tableware, lights, papers, clothes and small things on tables and walls.
//
// Sections: one drawing function per object, in the order of the table at the end (Household).
#include <cmath>

#include "investigation/art/ArtObjectShapes.h"

namespace investigation {
namespace {

using platform::Color;
using Style = ArtObjects::Style;
using P = platform::Vector2;

using shape_shorthand::Dark;
using shape_shorthand::Light;

void Cup(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    if (s.alternate) {
        // A tall beaker on a saucer, no handle.
        p.Ellipse(0.0f, 0.72f, 0.85f, 0.16f, Dark(s.accent));
        // The plate is smaller than its dark edge and sits 0.04 higher, which leaves a thin rim at
        // the back and a thicker one in front.
        p.Ellipse(0.0f, 0.68f, 0.8f, 0.13f, s.accent);
        p.Round(-0.4f, -0.85f, 0.4f, 0.7f, 0.2f, p.Grad(Light(s.main), Dark(s.main), -0.85f, 0.7f));
        p.Ellipse(0.0f, -0.82f, 0.4f, 0.08f, Dark(s.main));
        return;
    }
    // The handle is the right half of an ellipse centred on the cup's right side. The body follows
    // and covers the inner part of its ends.
    ArtObjectShapes::Arc(p, 0.5f, 0.05f, 0.3f, 0.32f, -90.0f, 90.0f, 0.16f, Dark(s.main));
    p.Round(-0.6f, -0.45f, 0.5f, 0.75f, 0.25f, p.Grad(Light(s.main), Dark(s.main), -0.45f, 0.75f));
    // The body runs from -0.6 to 0.5 to leave room for the handle, so its middle is u -0.05, and
    // the rim and the drink are centred there and not on zero.
    p.Ellipse(-0.05f, -0.45f, 0.55f, 0.12f, Dark(s.main));
    p.Ellipse(-0.05f, -0.43f, 0.48f, 0.08f, ArtPen::Hex(0x4a2c1a));
    p.Rect(-0.45f, -0.1f, 0.35f, 0.1f, s.accent);
}

void Kettle(ArtPen& p, const Style& s) {
    p.Shadow(0.85f);
    if (s.alternate) {
        // A tall coffee pot.
        p.Poly({P(-0.45f, 0.8f), P(0.45f, 0.8f), P(0.3f, -0.7f), P(-0.3f, -0.7f)}, p.Grad(Light(s.main), Dark(s.main), -0.7f, 0.8f));
        p.Poly({P(-0.4f, -0.1f), P(-0.9f, -0.6f), P(-0.8f, -0.7f), P(-0.3f, -0.35f)}, Dark(s.main));
        // The arc stops ten degrees short of the top and the bottom, which leaves an open handle
        // on the right of the pot.
        ArtObjectShapes::Arc(p, 0.45f, 0.05f, 0.3f, 0.4f, -80.0f, 80.0f, 0.14f, s.accent);
        p.Ellipse(0.0f, -0.75f, 0.32f, 0.12f, s.accent);
        return;
    }
    ArtObjectShapes::Arc(p, 0.0f, -0.35f, 0.45f, 0.5f, 200.0f, 340.0f, 0.13f, Dark(s.main));
    // The spout is painted before the belly so that its root, at u 0.5 to 0.6, disappears behind
    // the belly's edge.
    p.Poly({P(0.5f, 0.2f), P(0.95f, -0.35f), P(0.98f, -0.2f), P(0.6f, 0.45f)}, Dark(s.main));
    p.Ellipse(0.0f, 0.3f, 0.7f, 0.5f, p.Grad(Light(s.main), Dark(s.main), -0.2f, 0.8f));
    p.Ellipse(-0.25f, 0.1f, 0.18f, 0.12f, ArtPen::WithAlpha(Color::White(), 0.35f));
    // The lid covers the top of the belly, which is at v -0.2, and the knob is centred on the
    // lid's upper edge.
    p.Ellipse(0.0f, -0.18f, 0.3f, 0.1f, s.accent);
    p.Ellipse(0.0f, -0.28f, 0.08f, 0.07f, s.accent);
}

void Lantern(ArtPen& p, const Style& s) {
    p.Shadow(0.6f);
    // The carrying ring is the upper half of an ellipse. It starts and ends at v -0.72, the top of
    // the cap, within the cap's width of 0.25 on either side.
    ArtObjectShapes::Arc(p, 0.0f, -0.72f, 0.22f, 0.2f, 180.0f, 360.0f, 0.08f, s.main);
    p.Poly({P(-0.55f, -0.5f), P(0.55f, -0.5f), P(0.25f, -0.72f), P(-0.25f, -0.72f)}, s.main);
    if (s.alternate) {
        // The round globe has crossed bars and no separate flame. It reaches down to v 0.65, below
        // the line where the base begins.
        p.Ellipse(0.0f, 0.1f, 0.72f, 0.55f, p.Grad(Light(s.accent), s.accent, -0.4f, 0.6f));
        p.Line(0.0f, -0.45f, 0.0f, 0.65f, 0.07f, s.main);
        p.Line(-0.5f, 0.1f, 0.5f, 0.1f, 0.07f, s.main);
    } else {
        p.Rect(-0.45f, -0.5f, 0.45f, 0.6f, p.Grad(Light(s.accent), s.accent, -0.5f, 0.6f));
        p.Ellipse(0.0f, 0.15f, 0.14f, 0.24f, ArtPen::Hex(0xfff6d0));
        // The posts stand on the edges of the pane and are half outside it, so they have to follow
        // the pane or their inner halves would be lost.
        for (float u : {-0.45f, 0.45f}) p.Line(u, -0.5f, u, 0.6f, 0.1f, s.main);
    }
    // Shared by both shapes and painted last, because it hides the lower end of the round globe
    // and of its upright bar.
    p.Rect(-0.58f, 0.6f, 0.58f, 0.78f, Dark(s.main));
}

void Lamp(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    if (s.alternate) {
        // A hanging bulb under a wide shade.
        p.Line(0.0f, -1.0f, 0.0f, -0.3f, 0.06f, ArtPen::Hex(0x222222));
        // The shade's top at v -0.35 lies above the end of the cord at -0.3, so the cord runs into
        // it without a gap.
        p.Poly({P(-0.85f, 0.2f), P(0.85f, 0.2f), P(0.3f, -0.35f), P(-0.3f, -0.35f)}, p.Grad(Light(s.main), Dark(s.main), -0.35f, 0.2f));
        p.Ellipse(0.0f, 0.35f, 0.25f, 0.22f, ArtPen::Hex(0xfff3b0));
        return;
    }
    p.Ellipse(0.0f, 0.75f, 0.5f, 0.12f, s.accent);
    // The stem goes on up to v -0.2, behind the shade that is painted next and reaches down to
    // 0.05.
    p.Line(0.0f, 0.7f, 0.0f, -0.2f, 0.12f, s.accent);
    p.Poly({P(-0.6f, 0.05f), P(0.6f, 0.05f), P(0.35f, -0.75f), P(-0.35f, -0.75f)}, p.Grad(Light(s.main), Dark(s.main), -0.75f, 0.05f));
    p.Ellipse(0.0f, 0.08f, 0.45f, 0.07f, ArtPen::Hex(0xfff3b0));
}

void Book(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        // Lying open: two pages and a spine.
        p.Poly({P(-0.95f, -0.45f), P(0.0f, -0.3f), P(0.0f, 0.7f), P(-0.95f, 0.55f)}, Dark(s.main));
        p.Poly({P(0.95f, -0.45f), P(0.0f, -0.3f), P(0.0f, 0.7f), P(0.95f, 0.55f)}, Dark(s.main));
        // The pages are a little narrower than the covers and lie higher, so the covers show
        // outside and below. The right page is lighter, which makes the fold in the middle
        // visible.
        p.Poly({P(-0.88f, -0.5f), P(0.0f, -0.38f), P(0.0f, 0.6f), P(-0.88f, 0.48f)}, s.accent);
        p.Poly({P(0.88f, -0.5f), P(0.0f, -0.38f), P(0.0f, 0.6f), P(0.88f, 0.48f)}, Light(s.accent));
        // The lines of text drop by 0.1 towards the spine to follow the slant of the left page;
        // the right one stays blank.
        for (float v : {-0.2f, 0.0f, 0.2f}) p.Line(-0.75f, v - 0.1f, -0.15f, v, 0.05f, ArtPen::Hex(0x8a8070));
        return;
    }
    p.Round(-0.75f, -0.7f, 0.75f, 0.7f, 0.1f, Dark(s.main));
    p.Rect(-0.62f, -0.62f, 0.7f, 0.55f, s.accent);
    p.Round(-0.75f, -0.75f, 0.7f, 0.55f, 0.08f, p.Grad(Light(s.main), s.main, -0.75f, 0.55f));
    // The spine is a dark strip 0.2 wide over the left of the front cover and has to come after
    // it.
    p.Rect(-0.75f, -0.75f, -0.55f, 0.55f, Dark(s.main));
    p.Rect(-0.3f, -0.45f, 0.45f, -0.25f, ArtPen::Hex(0xd8c07a));
}

void Paper(ArtPen& p, const Style& s) {
    p.Shadow(0.8f);
    if (s.alternate) {
        // Folded in three.
        p.Poly({P(-0.8f, -0.55f), P(-0.25f, -0.7f), P(-0.25f, 0.7f), P(-0.8f, 0.55f)}, ArtPen::Shade(s.main, 0.85f));
        // The three panels share their edges at u -0.25 and 0.3. The different shades alone make
        // the folds, so giving them one colour would flatten the sheet.
        p.Rect(-0.25f, -0.7f, 0.3f, 0.7f, s.main);
        p.Poly({P(0.3f, -0.7f), P(0.85f, -0.55f), P(0.85f, 0.55f), P(0.3f, 0.7f)}, ArtPen::Shade(s.main, 0.9f));
        for (float v : {-0.4f, -0.1f, 0.2f}) p.Line(-0.15f, v, 0.2f, v, 0.06f, s.accent);
        return;
    }
    // A slightly larger dark sheet lies under the light one and serves as its outline.
    p.Poly({P(-0.75f, -0.8f), P(0.6f, -0.88f), P(0.75f, 0.78f), P(-0.62f, 0.86f)}, Dark(s.main));
    p.Poly({P(-0.7f, -0.75f), P(0.56f, -0.83f), P(0.7f, 0.73f), P(-0.57f, 0.8f)}, s.main);
    for (int i = 0; i < 5; ++i) {
        float v = -0.5f + static_cast<float>(i) * 0.25f;
        // The writing rises by 0.05 across its width to match the tilt of the sheet, whose top
        // edge rises by 0.08 over a longer run.
        p.Line(-0.45f, v, 0.45f, v - 0.05f, 0.06f, s.accent);
    }
}

void Frame(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Ellipse(0.0f, 0.0f, 0.7f, 0.9f, p.Grad(Light(s.main), Dark(s.main), -0.9f, 0.9f));
        p.Ellipse(0.0f, 0.0f, 0.52f, 0.72f, s.accent);
        // A sitter reduced to two shapes: the dark body first, then the head, which overlaps its
        // top.
        p.Ellipse(0.0f, 0.1f, 0.22f, 0.3f, ArtPen::Hex(0x3a2f2a));
        p.Ellipse(0.0f, -0.3f, 0.15f, 0.16f, ArtPen::Hex(0xe0b090));
        return;
    }
    p.Rect(-0.9f, -0.75f, 0.9f, 0.75f, p.Grad(Light(s.main), Dark(s.main), -0.75f, 0.75f));
    // The sky grows lighter down to v 0.2 and keeps that end colour below, where the hills hide
    // much of it. The frame is one solid rectangle, so the picture is painted over its middle.
    p.Rect(-0.72f, -0.57f, 0.72f, 0.57f, p.Grad(s.accent, Light(s.accent), -0.57f, 0.2f));
    // The hills are not clipped. Their outer points lie on the opening's edges, u -0.72 and 0.72
    // and v 0.57, and have to move with it.
    p.Poly({P(-0.72f, 0.57f), P(-0.2f, -0.1f), P(0.2f, 0.3f), P(0.45f, 0.05f), P(0.72f, 0.4f), P(0.72f, 0.57f)}, ArtPen::Hex(0x4f7a3a));
    p.Ellipse(0.4f, -0.25f, 0.12f, 0.12f, ArtPen::Hex(0xf6e27a));
}

void Clock(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Round(-0.8f, -0.8f, 0.8f, 0.8f, 0.15f, p.Grad(Light(s.main), Dark(s.main), -0.8f, 0.8f));
        p.Round(-0.6f, -0.6f, 0.6f, 0.6f, 0.1f, s.accent);
    } else {
        p.Ellipse(0.0f, 0.0f, 0.85f, 0.85f, p.Grad(Light(s.main), Dark(s.main), -0.85f, 0.85f));
        p.Ellipse(0.0f, 0.0f, 0.66f, 0.66f, s.accent);
    }
    // The marks stand 30 degrees apart, from 0.5 to 0.58 of the way out. That fits both the round
    // face, with its radius of 0.66, and the square one, 0.6 to a side from the centre, so the
    // code is shared.
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 30.0f * platform::Mathf::Deg2Rad;
        p.Line(std::cos(a) * 0.5f, std::sin(a) * 0.5f, std::cos(a) * 0.58f, std::sin(a) * 0.58f, 0.06f, ArtPen::Hex(0x333333));
    }
    // The hands are fixed, so the clock shows the same time in both shapes. Their lengths of 0.45
    // and about 0.34 keep them inside the ring of marks, and the pin follows to cover the place
    // where they meet.
    p.Line(0.0f, 0.0f, 0.0f, -0.45f, 0.09f, ArtPen::Hex(0x222222));
    p.Line(0.0f, 0.0f, 0.32f, 0.12f, 0.09f, ArtPen::Hex(0x222222));
    p.Ellipse(0.0f, 0.0f, 0.07f, 0.07f, ArtPen::Hex(0x8a2020));
}

void Candle(ArtPen& p, const Style& s) {
    p.Shadow(0.6f);
    p.Ellipse(0.0f, 0.72f, 0.78f, 0.16f, ArtPen::Hex(0x9a7a3a));
    // The height and half width set here decide between a slim candle and a squat stump. The wick
    // and flame below are placed from `top`, so they move with it: -0.45 puts the flame between
    // -0.93 and -0.53, and 0.1 puts it between -0.38 and 0.02.
    float top = s.alternate ? 0.1f : -0.45f;
    float w = s.alternate ? 0.62f : 0.22f;
    p.Rect(-w, top, w, 0.7f, p.Grad(Light(s.main), s.main, top, 0.7f));
    p.Ellipse(0.0f, top, w, 0.06f, Light(s.main));
    p.Line(0.0f, top, 0.0f, top - 0.12f, 0.05f, ArtPen::Hex(0x222222));
    // The flame starts 0.08 above the wax and the wick ends 0.12 above it, so the wick's tip is
    // inside the flame. The flame therefore comes after the wick.
    p.Ellipse(0.0f, top - 0.28f, 0.12f, 0.2f, s.accent);
    p.Ellipse(0.0f, top - 0.24f, 0.06f, 0.1f, ArtPen::Hex(0xfff6c0));
    // The run of wax belongs to the stump alone. Its points lie between u 0.35 and 0.6, inside the
    // stump's half width of 0.62 but well outside the slim candle's 0.22.
    if (s.alternate) p.Poly({P(0.35f, 0.2f), P(0.6f, 0.3f), P(0.35f, 0.45f)}, Light(s.main));
}

void Hat(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    // The brim is laid before the crown, so the crown's lower end stands in front of it.
    p.Ellipse(0.0f, 0.5f, 0.95f, 0.25f, Dark(s.main));
    if (s.alternate) {
        p.Rect(-0.72f, -0.9f, 0.72f, 0.5f, p.Grad(Light(s.main), s.main, -0.9f, 0.5f));
        p.Ellipse(0.0f, -0.9f, 0.72f, 0.1f, Light(s.main));
        // The band has the crown's exact width and stops 0.05 above its lower edge, which leaves a
        // strip of the crown showing.
        p.Rect(-0.72f, 0.25f, 0.72f, 0.45f, s.accent);
        return;
    }
    p.Ellipse(0.0f, 0.1f, 0.55f, 0.6f, p.Grad(Light(s.main), s.main, -0.5f, 0.5f));
    p.Rect(-0.55f, 0.2f, 0.55f, 0.42f, s.accent);
}

void Coat(ArtPen& p, const Style& s) {
    p.Ellipse(0.0f, -0.85f, 0.1f, 0.1f, ArtPen::Hex(0x777777));
    // The short shape ends at v 0.35 instead of 0.95. The gradient uses the same value, so either
    // length runs through the full range from light to dark.
    float bottom = s.alternate ? 0.35f : 0.95f;
    p.Poly({P(-0.3f, -0.75f), P(0.3f, -0.75f), P(0.75f, -0.45f), P(0.6f, bottom), P(-0.6f, bottom), P(-0.75f, -0.45f)},
           p.Grad(Light(s.main), Dark(s.main), -0.75f, bottom));
    // The sleeves lie over the body's sides and end at v 0.55 in both shapes, so on the short one
    // they hang below the hem.
    p.Poly({P(-0.75f, -0.45f), P(-0.95f, 0.5f), P(-0.7f, 0.55f), P(-0.55f, -0.2f)}, Dark(s.main));
    p.Poly({P(0.75f, -0.45f), P(0.95f, 0.5f), P(0.7f, 0.55f), P(0.55f, -0.2f)}, Dark(s.main));
    p.Poly({P(-0.3f, -0.75f), P(0.0f, -0.2f), P(0.3f, -0.75f)}, s.accent);
    // The lower button reaches v 0.25, which still fits above the short hem at 0.35.
    for (float v : {-0.05f, 0.2f}) p.Ellipse(0.08f, v, 0.05f, 0.05f, s.accent);
    // This dark oval spans v -1.0 to -0.5, so it covers the hook and the upper part of the opening
    // at the neck. That is why it comes last.
    if (s.alternate) p.Ellipse(0.0f, -0.75f, 0.4f, 0.25f, Dark(s.main));
}

void Radio(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        // The aerial starts just below the cabinet's top edge, and the cabinet is painted after
        // it, so its foot is hidden. The other shape relies on the same order.
        p.Line(0.3f, -0.3f, 0.7f, -0.95f, 0.06f, ArtPen::Hex(0x999999));
        p.Round(-0.6f, -0.35f, 0.6f, 0.75f, 0.15f, p.Grad(Light(s.main), Dark(s.main), -0.35f, 0.75f));
        p.Ellipse(-0.25f, 0.2f, 0.2f, 0.2f, s.accent);
        p.Ellipse(0.25f, 0.2f, 0.2f, 0.2f, s.accent);
        return;
    }
    p.Line(0.5f, -0.4f, 0.2f, -0.95f, 0.06f, ArtPen::Hex(0x999999));
    p.Round(-0.9f, -0.45f, 0.9f, 0.75f, 0.2f, p.Grad(Light(s.main), Dark(s.main), -0.45f, 0.75f));
    p.Rect(-0.7f, -0.25f, 0.05f, 0.55f, ArtPen::Hex(0x3a2a1e));
    // Five slats are drawn, from v -0.15 to 0.45. The bound of 0.5 lies well between the last slat
    // and the next step at 0.6, so small rounding in the sums cannot change the number.
    for (float v = -0.15f; v < 0.5f; v += 0.15f) p.Line(-0.65f, v, 0.0f, v, 0.05f, ArtPen::Hex(0x6a5a4a));
    p.Rect(0.2f, -0.25f, 0.75f, 0.05f, s.accent);
    p.Ellipse(0.47f, 0.35f, 0.15f, 0.15f, Dark(s.main));
}

void Stove(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    p.Rect(0.35f, -1.0f, 0.55f, -0.4f, Dark(s.main));
    if (s.alternate) {
        p.Ellipse(0.0f, 0.2f, 0.7f, 0.6f, p.Grad(Light(s.main), Dark(s.main), -0.4f, 0.8f));
        p.Ellipse(0.0f, 0.25f, 0.3f, 0.22f, s.accent);
        p.Rect(-0.6f, 0.75f, 0.6f, 0.85f, Dark(s.main));
        return;
    }
    p.Rect(-0.75f, -0.45f, 0.75f, 0.8f, p.Grad(Light(s.main), Dark(s.main), -0.45f, 0.8f));
    // The top plate is wider than the body by 0.1 on either side and covers its upper edge, so it
    // has to follow the body.
    p.Rect(-0.85f, -0.55f, 0.85f, -0.42f, Dark(s.main));
    p.Round(-0.45f, -0.1f, 0.45f, 0.55f, 0.2f, p.Grad(ArtPen::Hex(0xffd36b), s.accent, -0.1f, 0.55f));
    // The bars run the exact height of the fire door, v -0.1 to 0.55, and lie over the glow; a
    // change of the door's height has to be made here as well.
    for (float u : {-0.2f, 0.0f, 0.2f}) p.Line(u, -0.1f, u, 0.55f, 0.06f, Dark(s.main));
}

void Glass(ArtPen& p, const Style& s) {
    p.Shadow(0.6f);
    if (s.alternate) {
        // A wide, shallow coupe on a long stem.
        p.Ellipse(0.0f, 0.8f, 0.55f, 0.1f, s.main);
        p.Line(0.0f, 0.8f, 0.0f, -0.2f, 0.08f, s.main);
        // The bowl's lowest point is v -0.15 and the stem ends at -0.2, so the two overlap by
        // 0.05. The bowl is slightly transparent, while the foot and the stem keep the full
        // colour.
        p.Poly({P(-0.92f, -0.6f), P(0.92f, -0.6f), P(0.5f, -0.25f), P(0.0f, -0.15f), P(-0.5f, -0.25f)}, ArtPen::WithAlpha(s.main, 0.85f));
        p.Poly({P(-0.8f, -0.5f), P(0.8f, -0.5f), P(0.45f, -0.3f), P(-0.45f, -0.3f)}, s.accent);
        return;
    }
    p.Ellipse(0.0f, 0.78f, 0.4f, 0.09f, s.main);
    p.Line(0.0f, 0.78f, 0.0f, 0.05f, 0.08f, s.main);
    p.Poly({P(-0.55f, -0.85f), P(0.55f, -0.85f), P(0.5f, -0.2f), P(0.0f, 0.1f), P(-0.5f, -0.2f)}, ArtPen::WithAlpha(s.main, 0.85f));
    // The drink follows the bowl's outline a little inside it and starts at v -0.45, well under
    // the rim at -0.85. A change to the bowl's points needs the same change here.
    p.Poly({P(-0.5f, -0.45f), P(0.5f, -0.45f), P(0.45f, -0.2f), P(0.0f, 0.05f), P(-0.45f, -0.2f)}, s.accent);
}

void Cloth(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        p.Poly({P(-0.9f, 0.7f), P(0.0f, -0.85f), P(0.9f, 0.7f)}, p.Grad(Light(s.main), Dark(s.main), -0.85f, 0.7f));
        p.Line(-0.45f, -0.05f, 0.45f, -0.05f, 0.1f, s.accent);
        return;
    }
    p.Poly({P(-0.9f, -0.4f), P(0.7f, -0.6f), P(0.9f, 0.55f), P(-0.75f, 0.7f)}, p.Grad(Light(s.main), s.main, -0.6f, 0.7f));
    // This darker part repeats the sheet's two left corners, so it looks like a fold of the same
    // cloth. The stripes come after it and cross the fold unbroken.
    p.Poly({P(-0.9f, -0.4f), P(-0.2f, -0.48f), P(-0.1f, 0.62f), P(-0.75f, 0.7f)}, ArtPen::Shade(s.main, 0.85f));
    p.Line(-0.85f, -0.2f, 0.8f, -0.38f, 0.1f, s.accent);
    p.Line(-0.8f, 0.45f, 0.88f, 0.3f, 0.1f, s.accent);
}

void Flower(ArtPen& p, const Style& s) {
    p.Ellipse(0.3f, 0.55f, 0.28f, 0.1f, s.accent);
    if (s.alternate) {
        // Wilted: the stem bends over and the bloom hangs low.
        ArtObjectShapes::Arc(p, 0.45f, 0.0f, 0.45f, 0.85f, 90.0f, 270.0f, 0.1f, s.accent);
        // The arc from 90 to 270 degrees runs from the bottom through (0, 0) up to (0.45, -0.85),
        // and the bloom begins around that end.
        p.Poly({P(0.25f, -0.85f), P(0.9f, -0.7f), P(0.95f, -0.1f), P(0.6f, 0.2f), P(0.3f, -0.2f)}, p.Grad(Light(s.main), Dark(s.main), -0.85f, 0.2f));
        return;
    }
    p.Line(0.0f, -0.2f, 0.05f, 0.9f, 0.1f, s.accent);
    // Six petals stand on a circle of radius 0.35, so neighbours are 0.35 apart. With a radius of
    // 0.28 they overlap and form a closed ring.
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) * 60.0f * platform::Mathf::Deg2Rad;
        p.Ellipse(std::cos(a) * 0.35f, -0.45f + std::sin(a) * 0.35f, 0.28f, 0.28f, s.main);
    }
    // The petals stop 0.07 short of the middle. This disc covers that hole and the petals' inner
    // ends, so it comes last.
    p.Ellipse(0.0f, -0.45f, 0.25f, 0.25f, Dark(s.main));
}

void Glasses(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    // A lens is two nested shapes, first the rim and then the glass, which is smaller by 0.08 on
    // each side. That difference is the rim's thickness in both the square and the round form.
    for (float u : {-0.48f, 0.48f}) {
        if (s.alternate) {
            p.Round(u - 0.44f, -0.5f, u + 0.44f, 0.3f, 0.15f, s.main);
            p.Round(u - 0.36f, -0.42f, u + 0.36f, 0.22f, 0.1f, s.accent);
        } else {
            p.Ellipse(u, 0.05f, 0.42f, 0.45f, s.main);
            p.Ellipse(u, 0.05f, 0.34f, 0.37f, s.accent);
        }
    }
    // The bridge is an upper arc whose ends lie at about u 0.12 to either side, past the rims'
    // inner edges at 0.04 or 0.06, so it joins them in both shapes.
    ArtObjectShapes::Arc(p, 0.0f, -0.02f, 0.12f, 0.1f, 190.0f, 350.0f, 0.08f, s.main);
    p.Line(-0.9f, -0.1f, -0.98f, -0.5f, 0.07f, s.main);
    p.Line(0.9f, -0.1f, 0.98f, -0.5f, 0.07f, s.main);
}

void Map(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        // Rolled up and tied.
        p.Round(-0.9f, -0.3f, 0.9f, 0.3f, 0.9f, p.Grad(Light(s.main), Dark(s.main), -0.3f, 0.3f));
        p.Ellipse(-0.85f, 0.0f, 0.12f, 0.3f, Dark(s.main));
        // The tie is slightly taller than the roll, 0.32 against 0.3, so it appears to go round it
        // and not to lie on it.
        p.Rect(-0.1f, -0.32f, 0.1f, 0.32f, ArtPen::Hex(0x9c2f2f));
        return;
    }
    p.Rect(-0.9f, -0.7f, 0.9f, 0.7f, s.main);
    // The creases at -0.3 and 0.3 divide the width of 1.8 into three equal panels.
    for (float u : {-0.3f, 0.3f}) p.Rect(u - 0.02f, -0.7f, u + 0.02f, 0.7f, ArtPen::Shade(s.main, 0.85f));
    p.Ellipse(-0.4f, -0.1f, 0.35f, 0.3f, s.accent);
    p.Ellipse(0.35f, 0.2f, 0.3f, 0.25f, s.accent);
    // The two strokes cross at (0.35, 0.2), the centre of the second patch, so the mark moves with
    // that patch.
    p.Line(0.25f, 0.1f, 0.45f, 0.3f, 0.1f, ArtPen::Hex(0xc0392b));
    p.Line(0.45f, 0.1f, 0.25f, 0.3f, 0.1f, ArtPen::Hex(0xc0392b));
}

void Calendar(ArtPen& p, const Style& s) {
    p.Rect(-0.75f, -0.85f, 0.75f, 0.85f, ArtPen::Shade(s.main, 0.8f));
    // In the second shape the page starts lower and leaves a broad part of the backing bare above
    // it. The heading and the grid are measured from `top` and come down with it.
    float top = s.alternate ? -0.35f : -0.8f;
    p.Rect(-0.7f, top, 0.7f, 0.8f, s.main);
    p.Rect(-0.7f, top, 0.7f, top + 0.35f, s.accent);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            float u = -0.55f + static_cast<float>(c) * 0.27f, v = top + 0.5f + static_cast<float>(r) * 0.27f;
            // The test drops rows that would run off the page. With `top` at -0.8 the rows start
            // at -0.3, -0.03, 0.24 and 0.51, and four fit; with -0.35 the last would start at 0.96
            // and is left out.
            if (v < 0.75f) p.Rect(u, v, u + 0.14f, v + 0.12f, ArtPen::Hex(0x8a8a8a));
        }
    }
    // The mark has fixed coordinates that suit the higher grid, so it is left out when the grid
    // moves down. It is transparent enough for the grid to show through.
    if (!s.alternate) p.Ellipse(0.15f, 0.13f, 0.2f, 0.16f, ArtPen::WithAlpha(ArtPen::Hex(0xc0392b), 0.6f));
}

void Stamp(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Ellipse(0.0f, 0.0f, 0.85f, 0.85f, s.accent);
        // The smaller disc in the main colour turns the first one into a ring 0.15 wide.
        p.Ellipse(0.0f, 0.0f, 0.7f, 0.7f, s.main);
        p.Line(-0.5f, 0.0f, 0.5f, 0.0f, 0.12f, s.accent);
        return;
    }
    p.Rect(-0.75f, -0.85f, 0.75f, 0.85f, s.main);
    // Seven steps from -0.75 to 0.75, with a dot on each of the four edges at every step. The dots
    // are half on the stamp and half off it, and bite into its outline like perforations.
    for (float t = -0.75f; t <= 0.76f; t += 0.25f) {
        for (const P& q : {P(t, -0.85f), P(t, 0.85f), P(-0.75f, t), P(0.75f, t)}) p.Ellipse(q.x, q.y, 0.06f, 0.06f, ArtPen::Hex(0xf0ead8));
    }
    p.Rect(-0.55f, -0.62f, 0.55f, 0.62f, s.accent);
    p.Ellipse(0.0f, -0.05f, 0.28f, 0.32f, Light(s.accent));
}

void Ring(ArtPen& p, const Style& s) {
    p.Shadow(0.6f);
    if (s.alternate) {
        // A sweep from 0 to 360 degrees closes the band. The stone follows and covers the top of
        // it: the band's upper line is at v -0.15 and the stone reaches down to -0.05.
        ArtObjectShapes::Arc(p, 0.0f, 0.3f, 0.82f, 0.45f, 0.0f, 360.0f, 0.2f, s.main);
        p.Rect(-0.4f, -0.75f, 0.4f, -0.05f, s.accent);
        p.Rect(-0.25f, -0.6f, 0.0f, -0.35f, Light(s.accent));
    } else {
        ArtObjectShapes::Arc(p, 0.0f, 0.25f, 0.55f, 0.5f, 0.0f, 360.0f, 0.2f, s.main);
        p.Ellipse(0.0f, -0.4f, 0.4f, 0.4f, s.accent);
        p.Ellipse(-0.12f, -0.52f, 0.12f, 0.1f, Light(s.accent));
    }
}

void Beard(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    if (s.alternate) {
        p.Poly({P(-0.75f, -0.5f), P(0.75f, -0.5f), P(0.0f, 0.85f)}, p.Grad(s.main, Dark(s.main), -0.5f, 0.85f));
    } else {
        for (int i = 0; i < 7; ++i) {
            float u = -0.6f + static_cast<float>(i) * 0.2f;
            // The cosine puts the middle tuft lowest, at v 0.55, and the outer ones at about 0.4,
            // which rounds the lower edge. The tufts are 0.2 apart with a half width of 0.25, so
            // they overlap, and the alternating shades keep them apart to the eye.
            float v = 0.2f + 0.35f * std::cos(u * 1.6f);
            p.Ellipse(u, v, 0.25f, 0.3f, i % 2 ? s.main : Dark(s.main));
        }
    }
    // The two halves of the moustache overlap between u -0.05 and 0.05, so no gap shows in the
    // middle.
    p.Ellipse(-0.3f, -0.55f, 0.35f, 0.14f, s.accent);
    p.Ellipse(0.3f, -0.55f, 0.35f, 0.14f, s.accent);
}

void Bottle(ArtPen& p, const Style& s) {
    p.Shadow(0.65f);
    if (s.alternate) {
        p.Ellipse(0.0f, 0.3f, 0.85f, 0.55f, p.Grad(Light(s.main), Dark(s.main), -0.3f, 0.85f));
        // The neck reaches into the flask, whose top is at v -0.25, and uses the plain main colour
        // without a gradient.
        p.Rect(-0.12f, -0.8f, 0.12f, -0.15f, s.main);
    } else {
        p.Round(-0.5f, -0.15f, 0.5f, 0.85f, 0.35f, p.Grad(Light(s.main), Dark(s.main), -0.15f, 0.85f));
        p.Rect(-0.15f, -0.8f, 0.15f, -0.1f, s.main);
        p.Rect(-0.5f, 0.2f, 0.5f, 0.55f, s.accent);
    }
    // The cork suits both shapes because both necks start at v -0.8; it overlaps them by 0.02.
    p.Rect(-0.15f, -0.92f, 0.15f, -0.78f, ArtPen::Hex(0x8a6a4a));
    // The shine comes last so that it also runs over the label. At u -0.2 it lies within the
    // outline of either body.
    p.Line(-0.2f, 0.0f, -0.2f, 0.7f, 0.08f, ArtPen::WithAlpha(Color::White(), 0.35f));
}

void Key(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    // The shank follows the diagonal, so one number sets both coordinates of its end. The two
    // teeth are measured back from that end and move with it.
    float len = s.alternate ? 0.85f : 0.6f;
    p.Line(-0.35f, -0.35f, len, len, 0.2f, s.main);
    // The teeth go right and up by equal amounts, at a right angle to the shank. With a length of
    // 0.6 this one runs from (0.35, 0.35) to (0.55, 0.15).
    p.Line(len - 0.25f, len - 0.25f, len - 0.05f, len - 0.45f, 0.2f, s.main);
    p.Line(len - 0.05f, len - 0.05f, len + 0.12f, len - 0.22f, 0.2f, s.main);
    if (s.alternate) {
        p.Rect(-0.85f, -0.85f, -0.2f, -0.2f, s.main);
        // The hole in the handle is a patch of the accent colour and not an opening; the round
        // handle below does the same.
        p.Rect(-0.65f, -0.65f, -0.4f, -0.4f, s.accent);
    } else {
        p.Ellipse(-0.5f, -0.5f, 0.4f, 0.4f, s.main);
        p.Ellipse(-0.5f, -0.5f, 0.18f, 0.18f, s.accent);
    }
}

void Pencil(ArtPen& p, const Style& s) {
    p.Shadow(0.7f);
    if (s.alternate) {
        // Snapped in two.
        p.Line(-0.85f, -0.3f, -0.05f, -0.75f, 0.22f, s.main);
        p.Line(0.05f, 0.2f, 0.55f, 0.75f, 0.22f, s.main);
        p.Poly({P(0.5f, 0.62f), P(0.68f, 0.82f), P(0.9f, 0.92f), P(0.8f, 0.7f)}, ArtPen::Hex(0xe8c89a));
        return;
    }
    p.Line(-0.75f, -0.75f, 0.55f, 0.55f, 0.24f, s.main);
    // This end piece has the same start, direction and thickness as the body, so it recolours the
    // first stretch of it and has to come second.
    p.Line(-0.75f, -0.75f, -0.6f, -0.6f, 0.24f, s.accent);
    p.Poly({P(0.45f, 0.65f), P(0.65f, 0.45f), P(0.92f, 0.92f)}, ArtPen::Hex(0xe8c89a));
    // The lead shares its point (0.92, 0.92) with the wooden cone and lies over the cone's end.
    p.Poly({P(0.8f, 0.86f), P(0.86f, 0.8f), P(0.92f, 0.92f)}, ArtPen::Hex(0x2a2a2a));
}

void Glove(ArtPen& p, const Style& s) {
    p.Shadow(0.8f);
    // The palm, fingers and thumb use this one paint. Its gradient depends on v alone, so their
    // overlaps do not show and the glove looks like a single piece.
    auto paint = p.Grad(Light(s.main), Dark(s.main), -0.9f, 0.8f);
    p.Round(-0.5f, -0.2f, 0.45f, 0.8f, 0.35f, paint);
    if (s.alternate) {
        // A mitten: one pocket for the fingers.
        p.Round(-0.5f, -0.85f, 0.35f, 0.2f, 0.45f, paint);
    } else {
        for (int i = 0; i < 4; ++i) {
            float u = -0.4f + static_cast<float>(i) * 0.22f;
            // The fingers are 0.18 wide and 0.04 apart. The first and last begin 0.15 lower than
            // the middle two, and they run down to v 0.1, well into the palm that starts at -0.2.
            p.Round(u, -0.85f + (i == 0 || i == 3 ? 0.15f : 0.0f), u + 0.18f, 0.1f, 0.5f, paint);
        }
    }
    p.Poly({P(0.35f, 0.2f), P(0.8f, -0.25f), P(0.9f, -0.1f), P(0.45f, 0.45f)}, paint);
    // The cuff has the palm's width and comes last, over the palm's lower end.
    p.Rect(-0.5f, 0.6f, 0.45f, 0.8f, s.accent);
}

}  // namespace

// Built in the same way as Fine: a row ties a name to its main colour, its accent and a drawing
// function local to this file. For "candle" the first colour is the wax and the second the flame,
// so check what a function does with each before changing a row.
std::vector<ArtObjectShapes::Kind> ArtObjectShapes::Household() {
    return {
        {"cup", 0xc8553d, 0xf2efe6, Cup},         {"kettle", 0x5a6e7f, 0x2b2b2b, Kettle},
        {"lantern", 0x3a3a3a, 0xffc94a, Lantern}, {"lamp", 0x2f6b4f, 0xc9a227, Lamp},
        {"book", 0x7a2e2e, 0xf1e7d0, Book},       {"paper", 0xf4efe3, 0x4a4a6a, Paper},
        {"frame", 0x8c6a3a, 0x8fb8dd, Frame},     {"clock", 0x8b5e34, 0xf5f0e1, Clock},
        {"candle", 0xf3e9d2, 0xffa21e, Candle},   {"hat", 0x3b3b44, 0x8a2e2e, Hat},
        {"coat", 0x6b4e3a, 0xc9b07a, Coat},       {"radio", 0x8a5a2e, 0xe8d9a8, Radio},
        {"stove", 0x3e3e42, 0xe86a2a, Stove},     {"glass", 0xd9e8f0, 0x7a1e2e, Glass},
        {"cloth", 0xe8e2d4, 0x9c2f2f, Cloth},     {"flower", 0xc2183b, 0x2e7d32, Flower},
        {"glasses", 0x2a2a2a, 0xbfd8e8, Glasses}, {"map", 0xe9d8a6, 0x7a9a5a, Map},
        {"calendar", 0xf4f1ea, 0xc0392b, Calendar}, {"stamp", 0xc0392b, 0x2c5f8a, Stamp},
        {"ring", 0xd4af37, 0x2a7fd4, Ring},       {"beard", 0x6b4a2b, 0x4a301b, Beard},
        {"bottle", 0x2e7d4f, 0xe8ddb5, Bottle},   {"key", 0xc9a227, 0x5a4a2a, Key},
        {"pencil", 0xe0b020, 0xd87a8a, Pencil},   {"glove", 0x5a3a5a, 0x2a1a2a, Glove},
    };
}

// Draws part of an ellipse as a chain of straight lines of thickness t, and serves the objects of
// both groups. Zero degrees is at the right and larger angles turn clockwise on the picture. The
// angles are not wrapped or sorted: 110 to 430 passes through 360, and an end smaller than the
// start runs backwards. With unequal radii the angle is the ellipse's parameter and not the true
// direction.
void ArtObjectShapes::Arc(ArtPen& pen, float u, float v, float ru, float rv, float fromDeg, float toDeg, float t,
                          const ArtPen::Paint& paint) {
    // The number of pieces is fixed whatever the sweep. A full turn has pieces of 15 degrees, and
    // at a radius of 0.8 a straight piece strays from the true curve by less than 0.007.
    constexpr int kSteps = 24;
    float step = (toDeg - fromDeg) / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        // Both ends are worked out from the index and not by adding up steps. The end of one piece
        // is therefore the same sum as the start of the next, so the pieces meet exactly and
        // rounding does not build up.
        float a0 = (fromDeg + step * static_cast<float>(i)) * platform::Mathf::Deg2Rad;
        float a1 = (fromDeg + step * static_cast<float>(i + 1)) * platform::Mathf::Deg2Rad;
        pen.Line(u + std::cos(a0) * ru, v + std::sin(a0) * rv, u + std::cos(a1) * ru, v + std::sin(a1) * rv, t, paint);
    }
}

}  // namespace investigation
