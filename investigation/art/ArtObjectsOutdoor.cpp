// Outdoor and storeroom objects: boxes, tools, boats, birds, luggage and marks on the ground.
#include <cmath>

#include "investigation/art/ArtObjectShapes.h"

namespace investigation {
namespace {

using platform::Color;
using Style = ArtObjects::Style;
using P = platform::Vector2;


void Crate(ArtPen& p, const Style& s) {
    p.Shadow(0.95f);
    float u0 = s.alternate ? -0.55f : -0.85f, v0 = s.alternate ? -0.95f : -0.6f;
    p.Rect(u0, v0, -u0, 0.8f, ArtObjectShapes::Dark(s.main));
    p.Rect(u0 + 0.07f, v0 + 0.07f, -u0 - 0.07f, 0.73f, p.Grad(ArtObjectShapes::Light(s.main), s.main, v0, 0.8f));
    for (float v = v0 + 0.4f; v < 0.7f; v += 0.4f) p.Line(u0 + 0.07f, v, -u0 - 0.07f, v, 0.05f, ArtObjectShapes::Dark(s.main));
    p.Line(u0 + 0.1f, v0 + 0.1f, -u0 - 0.1f, 0.7f, 0.14f, s.accent);
    if (!s.alternate) p.Line(-u0 - 0.1f, v0 + 0.1f, u0 + 0.1f, 0.7f, 0.14f, s.accent);
}

// The lying form returns early, so the upright drawing below never paints over it. Both forms end
// with details laid over a shaded body.
void Barrel(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        // Lying on its side.
        p.Round(-0.9f, -0.3f, 0.7f, 0.75f, 0.45f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.3f, 0.75f));
        // The end cap is centred on the body's right edge, and its height, 0.22 plus or minus
        // 0.52, follows the body's -0.3 to 0.75. The smaller ellipse on top leaves a dark rim.
        p.Ellipse(0.7f, 0.22f, 0.22f, 0.52f, ArtObjectShapes::Dark(s.main));
        p.Ellipse(0.7f, 0.22f, 0.15f, 0.42f, s.main);
        for (float u : {-0.5f, 0.2f}) p.Rect(u, -0.3f, u + 0.1f, 0.75f, s.accent);
        return;
    }
    p.Round(-0.65f, -0.8f, 0.65f, 0.8f, 0.45f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.8f, 0.8f));
    p.Ellipse(0.0f, -0.72f, 0.55f, 0.12f, ArtObjectShapes::Dark(s.main));
    // Hoops reach 0.66, just past the body's 0.65, so they cover its sides. The stave lines come
    // afterwards and so run across the hoops.
    for (float v : {-0.45f, 0.45f}) p.Rect(-0.66f, v - 0.06f, 0.66f, v + 0.06f, s.accent);
    for (float u : {-0.3f, 0.0f, 0.3f}) p.Line(u, -0.6f, u, 0.75f, 0.04f, ArtObjectShapes::Dark(s.main));
}

// Draws either two joined half loops with a hanging end, or a flattened coil with a loose end
// rising at the right.
void Rope(ArtPen& p, const Style& s) {
    p.Shadow(0.95f);
    if (s.alternate) {
        // The second pass is shifted down by 0.12, less than the 0.16 stroke width, so the accent
        // strand overlaps the main one instead of parting from it.
        for (float d : {0.0f, 0.12f}) {
            ArtObjectShapes::Arc(p, -0.4f, -0.2f + d, 0.45f, 0.5f, 180.0f, 360.0f, 0.16f, d > 0 ? s.accent : s.main);
            ArtObjectShapes::Arc(p, 0.4f, -0.2f + d, 0.45f, 0.5f, 0.0f, 180.0f, 0.16f, d > 0 ? s.accent : s.main);
        }
        p.Line(-0.85f, -0.2f, -0.85f, 0.6f, 0.16f, s.main);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        // Radii run 0.85, 0.67, 0.49, 0.31. The 0.18 step is a little wider than the 0.16 stroke,
        // which keeps the turns apart at the sides; the 0.55 flattening makes them overlap above
        // and below.
        float r = 0.85f - static_cast<float>(i) * 0.18f;
        ArtObjectShapes::Arc(p, 0.0f, 0.3f, r, r * 0.55f, 0.0f, 360.0f, 0.16f, i % 2 ? s.accent : s.main);
    }
    p.Line(0.7f, 0.3f, 0.9f, -0.7f, 0.16f, s.main);
}

// The flying form returns before the Shadow call, so a shadow appears just under the standing
// bird.
void Bird(ArtPen& p, const Style& s) {
    if (s.alternate) {
        // In flight, wings up.
        p.Poly({P(-0.95f, -0.7f), P(-0.3f, -0.05f), P(0.0f, 0.1f), P(0.3f, -0.05f), P(0.95f, -0.7f), P(0.3f, 0.25f), P(-0.3f, 0.25f)},
               s.accent);
        p.Ellipse(0.0f, 0.2f, 0.35f, 0.2f, s.main);
        p.Ellipse(0.3f, 0.05f, 0.15f, 0.13f, s.main);
        p.Poly({P(0.42f, 0.03f), P(0.62f, 0.08f), P(0.42f, 0.12f)}, ArtPen::Hex(0xf0b030));
        return;
    }
    p.Shadow(0.6f);
    // Legs start at v 0.5, inside the body ellipse that reaches about 0.55, and are painted first
    // so that the body hides their upper ends.
    p.Line(-0.1f, 0.5f, -0.15f, 0.82f, 0.06f, ArtPen::Hex(0xe0a040));
    p.Line(0.1f, 0.5f, 0.12f, 0.82f, 0.06f, ArtPen::Hex(0xe0a040));
    p.Ellipse(0.0f, 0.15f, 0.6f, 0.4f, s.main);
    p.Poly({P(-0.6f, 0.0f), P(0.35f, -0.05f), P(0.1f, 0.35f), P(-0.9f, 0.3f)}, s.accent);
    p.Ellipse(0.5f, -0.35f, 0.27f, 0.25f, s.main);
    p.Ellipse(0.58f, -0.4f, 0.05f, 0.05f, ArtPen::Hex(0x111111));
    p.Poly({P(0.74f, -0.38f), P(0.98f, -0.3f), P(0.74f, -0.26f)}, ArtPen::Hex(0xf0b030));
}

// The mast goes first because the hull, whose top edge is at 0.2, must cover its foot at 0.3. The
// alternate form carries a full sail, the other a small pennant with a cabin and a slanting pole.
void Boat(ArtPen& p, const Style& s) {
    p.Line(0.0f, 0.3f, 0.0f, -0.95f, 0.08f, ArtPen::Hex(0x5a4a3a));
    if (s.alternate) {
        p.Poly({P(0.05f, -0.9f), P(0.75f, 0.2f), P(0.05f, 0.2f)}, ArtPen::Hex(0xf0ece0));
    } else {
        p.Poly({P(0.05f, -0.9f), P(0.4f, -0.75f), P(0.05f, -0.6f)}, s.accent);
    }
    p.Poly({P(-0.95f, 0.2f), P(0.95f, 0.2f), P(0.65f, 0.75f), P(-0.65f, 0.75f)}, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), 0.2f, 0.75f));
    p.Rect(-0.9f, 0.28f, 0.9f, 0.38f, s.accent);
    if (!s.alternate) {
        p.Rect(-0.25f, 0.05f, 0.25f, 0.2f, ArtObjectShapes::Dark(s.main));
        p.Line(-0.7f, -0.3f, 0.6f, 0.3f, 0.08f, ArtPen::Hex(0xb8875a));
    }
}

void Oar(ArtPen& p, const Style& s) {
    p.Shadow(0.8f);
    // Draws one shaft with its blade at the end (u1, v1). The blade is built from the shaft's own
    // direction, so the ends can be moved freely and the blade turns and scales with them.
    auto one = [&](float u0, float v0, float u1, float v1) {
        p.Line(u0, v0, u1, v1, 0.12f, s.main);
        float du = u1 - u0, dv = v1 - v0;
        // (-dv, du) is the shaft direction turned by a right angle, giving the blade its width:
        // 0.15 each side at the neck, 0.12 at the tip, as fractions of the shaft. For the first
        // oar du and dv are 1.3, so one neck corner is (0.45 - 0.195, 0.45 + 0.195) = (0.255,
        // 0.645), and the blade runs on by 0.455 along each axis.
        p.Poly({P(u1 - dv * 0.15f, v1 + du * 0.15f), P(u1 + du * 0.35f - dv * 0.12f, v1 + dv * 0.35f + du * 0.12f),
                P(u1 + du * 0.35f + dv * 0.12f, v1 + dv * 0.35f - du * 0.12f), P(u1 + dv * 0.15f, v1 - du * 0.15f)},
               s.accent);
    };
    one(-0.85f, -0.85f, 0.45f, 0.45f);
    if (s.alternate) one(0.85f, -0.85f, -0.45f, 0.45f);
}

void Boot(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    // du slides the whole boot sideways, sole included. The sole stands out 0.02 beyond the upper
    // on both sides and covers its lower edge.
    auto one = [&](float du) {
        p.Poly({P(du - 0.4f, -0.8f), P(du + 0.12f, -0.8f), P(du + 0.12f, 0.3f), P(du + 0.62f, 0.42f), P(du + 0.62f, 0.75f),
                P(du - 0.4f, 0.75f)},
               p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.8f, 0.75f));
        p.Rect(du - 0.42f, 0.68f, du + 0.64f, 0.8f, s.accent);
    };
    if (s.alternate) {
        // The pair spans -0.87 to 0.19 and -0.07 to 0.99. They overlap slightly, so the order of
        // these calls puts the right boot in front.
        one(-0.45f);
        one(0.35f);
    } else {
        one(-0.15f);
    }
}

void Footprint(ArtPen& p, const Style& s) {
    // Paints a sole, a heel and an inset in the sole, with offsets and radii all multiplied by
    // scale so the proportions hold. Sole and heel stay 0.08 * scale apart, about 0.1 at scale
    // 1.2.
    auto print = [&](float u, float v, float scale) {
        p.Ellipse(u, v - 0.22f * scale, 0.17f * scale, 0.28f * scale, s.main);
        p.Ellipse(u, v + 0.3f * scale, 0.13f * scale, 0.16f * scale, s.main);
        p.Ellipse(u, v - 0.22f * scale, 0.1f * scale, 0.18f * scale, s.accent);
    };
    if (s.alternate) {
        print(0.0f, 0.0f, 2.2f);
        return;
    }
    // The two prints are staggered like steps: at scale 1.2 the left one covers v from -0.25 to
    // about 0.9, the right one from -0.95 to about 0.2.
    print(-0.5f, 0.35f, 1.2f);
    print(0.45f, -0.35f, 1.2f);
}

// Draws a round lidded box or a flat case with handle, straps and clasp.
void Case(ArtPen& p, const Style& s) {
    p.Shadow(0.95f);
    if (s.alternate) {
        // A round box with a lid.
        p.Rect(-0.75f, -0.35f, 0.75f, 0.65f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.35f, 0.65f));
        p.Ellipse(0.0f, 0.65f, 0.75f, 0.15f, ArtObjectShapes::Dark(s.main));
        // The lid is 0.8 wide to each side against 0.75 for the body, so it overhangs. Its ellipse
        // and band share one colour and merge; the lighter ellipse then marks the top face.
        p.Ellipse(0.0f, -0.4f, 0.8f, 0.18f, s.accent);
        p.Rect(-0.8f, -0.4f, 0.8f, -0.2f, s.accent);
        p.Ellipse(0.0f, -0.45f, 0.7f, 0.12f, ArtObjectShapes::Light(s.accent));
        return;
    }
    // The handle is centred on the case's top edge and painted first, so the body covers the ends
    // of its stroke.
    ArtObjectShapes::Arc(p, 0.0f, -0.5f, 0.25f, 0.25f, 180.0f, 360.0f, 0.1f, s.accent);
    p.Round(-0.9f, -0.5f, 0.9f, 0.75f, 0.12f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.5f, 0.75f));
    for (float u : {-0.5f, 0.5f}) p.Rect(u - 0.07f, -0.5f, u + 0.07f, 0.75f, s.accent);
    p.Rect(-0.12f, -0.1f, 0.12f, 0.05f, ArtPen::Hex(0xd4af37));
}

// Draws a satchel with a pointed flap and a button near the flap's tip, or a tied sack.
void Bag(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        p.Round(-0.85f, -0.35f, 0.85f, 0.7f, 0.3f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.35f, 0.7f));
        p.Poly({P(-0.85f, -0.2f), P(0.85f, -0.2f), P(0.0f, 0.3f)}, ArtObjectShapes::Dark(s.main));
        p.Ellipse(0.0f, 0.25f, 0.1f, 0.1f, s.accent);
        return;
    }
    p.Poly({P(-0.3f, -0.55f), P(0.3f, -0.55f), P(0.8f, 0.2f), P(0.65f, 0.8f), P(-0.65f, 0.8f), P(-0.8f, 0.2f)},
           p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.55f, 0.8f));
    p.Poly({P(-0.25f, -0.55f), P(0.25f, -0.55f), P(0.35f, -0.9f), P(-0.35f, -0.9f)}, s.main);
    // The tie lies across v -0.55, where the neck and the sack meet, and hides the joint between
    // the two polygons.
    p.Rect(-0.3f, -0.62f, 0.3f, -0.5f, s.accent);
}

// Draws the umbrella folded and slanting, or open. Neither form has a shadow.
void Umbrella(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Poly({P(-0.7f, -0.75f), P(-0.45f, -0.85f), P(0.5f, 0.45f), P(0.45f, 0.55f)}, s.main);
        p.Line(0.45f, 0.5f, 0.7f, 0.8f, 0.08f, s.accent);
        ArtObjectShapes::Arc(p, 0.82f, 0.8f, 0.12f, 0.1f, 0.0f, 180.0f, 0.08f, s.accent);
        return;
    }
    p.Line(0.0f, -0.2f, 0.0f, 0.75f, 0.08f, s.accent);
    // The hook's centre is one radius, 0.12, to the right of the shaft, so its left end meets the
    // shaft's foot at (0, 0.75). Move one and the other must follow.
    ArtObjectShapes::Arc(p, 0.12f, 0.75f, 0.12f, 0.12f, 0.0f, 180.0f, 0.08f, s.accent);
    // The lower points alternate between v -0.1 and -0.2 to scallop the hem. The hem's middle
    // point, (0, -0.2), is where the shaft begins.
    p.Poly({P(-0.95f, -0.1f), P(-0.8f, -0.5f), P(-0.4f, -0.8f), P(0.0f, -0.88f), P(0.4f, -0.8f), P(0.8f, -0.5f), P(0.95f, -0.1f),
            P(0.6f, -0.2f), P(0.3f, -0.1f), P(0.0f, -0.2f), P(-0.3f, -0.1f), P(-0.6f, -0.2f)},
           p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.88f, -0.1f));
}

void Marks(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Line(-0.8f, -0.8f, 0.8f, 0.8f, 0.12f, s.main);
        p.Line(0.8f, -0.8f, -0.8f, 0.8f, 0.12f, s.main);
        p.Line(-0.8f, 0.0f, 0.8f, 0.0f, 0.12f, s.accent);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        // Stroke centres fall at -0.6, -0.2, 0.2 and 0.6. With a lean of 0.3 each way the outer
        // strokes end at -0.9 and 0.9, inside the box.
        float d = -0.6f + static_cast<float>(i) * 0.4f;
        p.Line(d - 0.3f, -0.8f, d + 0.3f, 0.8f, 0.1f, i % 2 ? s.accent : s.main);
    }
}

// Draws a labelled tin, or a can with spout, neck and side handle.
void Can(ArtPen& p, const Style& s) {
    p.Shadow(0.8f);
    if (s.alternate) {
        p.Rect(-0.5f, -0.6f, 0.5f, 0.75f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.6f, 0.75f));
        p.Ellipse(0.0f, -0.6f, 0.5f, 0.12f, s.accent);
        p.Rect(-0.5f, 0.0f, 0.5f, 0.3f, ArtPen::Hex(0xe8ddb5));
        return;
    }
    p.Line(0.3f, -0.1f, 0.95f, -0.85f, 0.1f, s.accent);
    p.Ellipse(-0.1f, 0.35f, 0.7f, 0.45f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.1f, 0.8f));
    // The neck shares the body's centre, u -0.1, and reaches below the body's top at -0.1, so no
    // gap shows between them.
    p.Rect(-0.25f, -0.35f, 0.05f, 0.0f, s.accent);
    ArtObjectShapes::Arc(p, -0.6f, 0.25f, 0.25f, 0.35f, 90.0f, 270.0f, 0.1f, s.accent);
}

// Draws a horn standing with its mouth upward, or lying with its mouth to the right.
void Horn(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    if (s.alternate) {
        p.Poly({P(-0.12f, 0.8f), P(0.12f, 0.8f), P(0.6f, -0.6f), P(-0.6f, -0.6f)}, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.6f, 0.8f));
        // The mouth is as wide as the cone's upper edge, 0.6 to each side, so the ellipse hides
        // that straight edge. The inner ellipse leaves a rim around the dark opening.
        p.Ellipse(0.0f, -0.62f, 0.6f, 0.2f, ArtObjectShapes::Dark(s.main));
        p.Ellipse(0.0f, -0.62f, 0.45f, 0.13f, ArtPen::Hex(0x2a2a2a));
        return;
    }
    p.Poly({P(-0.9f, -0.1f), P(-0.9f, 0.15f), P(0.55f, 0.7f), P(0.55f, -0.65f)}, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.65f, 0.7f));
    p.Ellipse(0.6f, 0.02f, 0.22f, 0.7f, ArtObjectShapes::Dark(s.main));
    p.Ellipse(0.62f, 0.02f, 0.13f, 0.55f, ArtPen::Hex(0x2a2a2a));
    p.Rect(-0.6f, 0.1f, -0.45f, 0.8f, s.accent);
}

void Hatch(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Rect(-0.85f, -0.2f, 0.85f, 0.85f, ArtPen::Hex(0x141010));
        // The raised lid shares the opening's upper edge at v -0.2 and narrows from 0.85 to 0.7
        // towards the top, which makes it look tilted back.
        p.Poly({P(-0.85f, -0.2f), P(0.85f, -0.2f), P(0.7f, -0.95f), P(-0.7f, -0.95f)}, p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.95f, -0.2f));
        for (float v : {0.25f, 0.55f}) p.Rect(-0.5f, v, 0.5f, v + 0.08f, ArtPen::Hex(0x4a3a2a));
        return;
    }
    p.Rect(-0.85f, -0.75f, 0.85f, 0.85f, ArtObjectShapes::Dark(s.main));
    for (int i = 0; i < 4; ++i) {
        float u = -0.8f + static_cast<float>(i) * 0.4f;
        // Each plank fills 0.36 of its 0.4 slot, the first from -0.78 to -0.42. The 0.04 left
        // between neighbours lets the dark base show as a seam.
        p.Rect(u + 0.02f, -0.7f, u + 0.38f, 0.8f, p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.7f, 0.8f));
    }
    for (float v : {-0.45f, 0.5f}) p.Rect(-0.85f, v, 0.85f, v + 0.1f, s.accent);
    ArtObjectShapes::Arc(p, 0.0f, 0.05f, 0.2f, 0.2f, 0.0f, 360.0f, 0.1f, s.accent);
}

// Both forms share the plate and the pivot at (-0.2, 0); s.alternate just swings the bar from
// level to hanging down.
void Latch(ArtPen& p, const Style& s) {
    p.Round(-0.6f, -0.7f, 0.2f, 0.7f, 0.2f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.7f, 0.7f));
    for (float v : {-0.45f, 0.45f}) p.Ellipse(-0.2f, v, 0.08f, 0.08f, s.accent);
    if (s.alternate) {
        p.Line(-0.2f, 0.0f, 0.2f, 0.85f, 0.25f, s.accent);
    } else {
        p.Line(-0.2f, 0.0f, 0.9f, 0.0f, 0.25f, s.accent);
    }
    // The pivot cap must come last, since it covers the bar's blunt starting end.
    p.Ellipse(-0.2f, 0.0f, 0.18f, 0.18f, ArtObjectShapes::Dark(s.main));
}

void Coal(ArtPen& p, const Style& s) {
    p.Shadow(0.95f);
    // This branch does not return: the scuttle is painted in fixed greys, then the loop below adds
    // coal on top of it.
    if (s.alternate) {
        p.Poly({P(-0.75f, -0.3f), P(0.75f, -0.3f), P(0.6f, 0.8f), P(-0.6f, 0.8f)}, p.Grad(ArtPen::Hex(0x8a8a90), ArtPen::Hex(0x4a4a50), -0.3f, 0.8f));
        ArtObjectShapes::Arc(p, 0.0f, -0.3f, 0.75f, 0.6f, 180.0f, 360.0f, 0.08f, ArtPen::Hex(0x4a4a50));
    }
    // Each row holds centre u, centre v and size. Lower lumps come first, so the higher ones
    // overlap them.
    const float lumps[][3] = {{-0.5f, 0.5f, 0.32f}, {0.1f, 0.55f, 0.36f}, {0.6f, 0.5f, 0.3f}, {-0.2f, 0.15f, 0.3f}, {0.35f, 0.15f, 0.28f}, {0.05f, -0.15f, 0.26f}};
    for (const auto& l : lumps) {
        // With the scuttle present, the three lumps at v 0.5 to 0.55 are dropped, leaving the
        // three at 0.15 and -0.15.
        if (s.alternate && l[1] > 0.4f) continue;
        // The five corners are offsets from the centre scaled by the lump's size, so all lumps
        // have the same outline and resizing one also scales its glint.
        p.Poly({P(l[0] - l[2], l[1]), P(l[0] - l[2] * 0.4f, l[1] - l[2]), P(l[0] + l[2] * 0.7f, l[1] - l[2] * 0.8f),
                P(l[0] + l[2], l[1] + l[2] * 0.2f), P(l[0] + l[2] * 0.2f, l[1] + l[2] * 0.7f)},
               s.main);
        p.Ellipse(l[0] - l[2] * 0.2f, l[1] - l[2] * 0.4f, l[2] * 0.3f, l[2] * 0.2f, s.accent);
    }
}

void Torch(ArtPen& p, const Style& s) {
    p.Shadow(0.9f);
    // Half the height of the torch's front end. The flared head and the glass both use it, so they
    // stay matched in either form.
    float head = s.alternate ? 0.72f : 0.55f;
    p.Round(-0.85f, -0.25f, 0.35f, 0.25f, 0.5f, p.Grad(ArtObjectShapes::Light(s.main), ArtObjectShapes::Dark(s.main), -0.25f, 0.25f));
    p.Poly({P(0.3f, -0.28f), P(0.3f, 0.28f), P(0.7f, head), P(0.7f, -head)}, ArtObjectShapes::Dark(s.main));
    p.Ellipse(0.72f, 0.0f, 0.1f, head, s.accent);
    p.Rect(-0.3f, -0.3f, -0.1f, -0.2f, ArtPen::Hex(0xc0392b));
    // The beam is half transparent and starts at 0.8, just inside the glass's right edge at 0.82,
    // so the two join.
    if (s.alternate) p.Poly({P(0.8f, -0.4f), P(1.0f, -0.85f), P(1.0f, 0.85f), P(0.8f, 0.4f)}, ArtPen::WithAlpha(s.accent, 0.5f));
}

// Draws a translucent triangular prism with a glint, or a round lens seen from the front.
void Lens(ArtPen& p, const Style& s) {
    if (s.alternate) {
        p.Poly({P(0.0f, -0.9f), P(0.85f, 0.7f), P(-0.85f, 0.7f)}, ArtPen::WithAlpha(s.main, 0.85f));
        p.Line(-0.2f, -0.3f, -0.5f, 0.4f, 0.1f, ArtPen::WithAlpha(Color::White(), 0.7f));
        return;
    }
    p.Ellipse(0.0f, 0.0f, 0.9f, 0.9f, s.accent);
    // The glass radius of 0.75 over the 0.9 disc leaves a ring 0.15 wide as the rim.
    p.Ellipse(0.0f, 0.0f, 0.75f, 0.75f, p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.75f, 0.75f));
    for (float r : {0.5f, 0.25f}) ArtObjectShapes::Arc(p, 0.0f, 0.0f, r, r, 0.0f, 360.0f, 0.05f, ArtPen::Shade(s.main, 0.8f));
    p.Ellipse(-0.3f, -0.3f, 0.15f, 0.1f, ArtPen::WithAlpha(Color::White(), 0.8f));
}

// The cloth in both forms starts at u -0.65, the right edge of the 0.1 wide pole centred on -0.7.
void Flag(ArtPen& p, const Style& s) {
    p.Line(-0.7f, -0.9f, -0.7f, 0.9f, 0.1f, s.accent);
    if (s.alternate) {
        p.Poly({P(-0.65f, -0.85f), P(0.9f, 0.1f), P(-0.65f, 0.6f)}, s.main);
        return;
    }
    p.Poly({P(-0.65f, -0.85f), P(0.0f, -0.95f), P(0.9f, -0.75f), P(0.9f, 0.05f), P(0.2f, -0.1f), P(-0.65f, 0.0f)},
           p.Grad(ArtObjectShapes::Light(s.main), s.main, -0.9f, 0.05f));
    p.Rect(-0.65f, -0.5f, 0.9f, -0.35f, ArtPen::Hex(0xf2f2f2));
}

void Cobweb(ArtPen& p, const Style& s) {
    // Anchored in the top-left corner of its box, as webs hang in corners.
    int spokes = 6;
    float reach = s.alternate ? 1.0f : 1.75f;
    for (int i = 0; i < spokes; ++i) {
        // Dividing by spokes - 1 puts the first spoke at 0 degrees and the last at 90, with 18
        // between neighbours. The casts matter: integer division would give 0 for all but the
        // last. spokes must stay above 1 to avoid dividing by zero.
        float a = static_cast<float>(i) / static_cast<float>(spokes - 1) * 90.0f * platform::Mathf::Deg2Rad;
        p.Line(-0.95f, -0.95f, -0.95f + std::cos(a) * reach, -0.95f + std::sin(a) * reach, 0.035f, s.main);
    }
    // Rings grow by 0.35 and stop at the spokes' length. For reach 1.0 that gives 0.35 and 0.70,
    // because 1.05 would pass the spoke ends.
    for (float r = 0.35f; r <= reach; r += 0.35f) {
        ArtObjectShapes::Arc(p, -0.95f, -0.95f, r, r, 0.0f, 90.0f, 0.035f, s.accent);
    }
    if (s.alternate) p.Ellipse(0.3f, 0.3f, 0.18f, 0.2f, ArtPen::Hex(0x222222));
}

// Draws a bar bent at both ends, or one with a hook above and a short accent-coloured claw below.
void Crowbar(ArtPen& p, const Style& s) {
    p.Shadow(0.8f);
    if (s.alternate) {
        p.Line(-0.8f, 0.8f, 0.8f, -0.8f, 0.16f, s.main);
        p.Line(0.8f, -0.8f, 0.95f, -0.55f, 0.16f, s.main);
        p.Line(-0.8f, 0.8f, -0.95f, 0.55f, 0.16f, s.main);
        return;
    }
    p.Line(-0.7f, 0.8f, 0.45f, -0.45f, 0.16f, s.main);
    // The hook starts at 150 degrees, which is about (0.43, -0.44) on this circle, so it takes
    // over where the shaft ends at (0.45, -0.45). Changing centre, radius or start angle opens the
    // joint.
    ArtObjectShapes::Arc(p, 0.62f, -0.55f, 0.22f, 0.22f, 150.0f, 360.0f, 0.16f, s.main);
    p.Line(-0.7f, 0.8f, -0.9f, 0.65f, 0.16f, s.accent);
}

}  // namespace

// Builds a new table on each call, pairing a name and two colours with a drawing function. Those
// functions are local to this file, so a new shape needs a row here before other code can reach
// it.
std::vector<ArtObjectShapes::Kind> ArtObjectShapes::Outdoor() {
    return {
        {"crate", 0xb07a45, 0x6b4423, Crate},   {"barrel", 0x8b5a2b, 0x4a4a4a, Barrel},
        {"rope", 0xc2a266, 0x8a6f3e, Rope},     {"bird", 0xf2f2f2, 0x8a8f99, Bird},
        {"boat", 0x7a4b2a, 0xe0e0e0, Boat},     {"oar", 0xb8875a, 0x8a5a32, Oar},
        {"boot", 0x4a3626, 0x1e1e1e, Boot},     {"footprint", 0x4b3a2a, 0x2e2218, Footprint},
        {"case", 0x8a5a32, 0x3a2a1e, Case},     {"bag", 0xb59e6e, 0x6e5a3a, Bag},
        {"umbrella", 0x2b3a67, 0x4a3a2a, Umbrella}, {"marks", 0xe8e0d0, 0xc8b8a0, Marks},
        {"can", 0xb03a2e, 0x8a8a8a, Can},       {"horn", 0xc9a227, 0x7a5a1a, Horn},
        {"hatch", 0x7a5a3a, 0x2e2e2e, Hatch},   {"latch", 0x9a9aa2, 0x4a4a52, Latch},
        {"coal", 0x2a2a2e, 0x6a6a74, Coal},     {"torch", 0x3a5a8a, 0xfff3b0, Torch},
        {"lens", 0xcfe6f2, 0xb08a2a, Lens},     {"flag", 0xd23a2a, 0x5a4a3a, Flag},
        {"cobweb", 0xf0f0f0, 0xd8d8d8, Cobweb}, {"crowbar", 0x8a2e2e, 0x4a4a4a, Crowbar},
    };
}

}  // namespace investigation
