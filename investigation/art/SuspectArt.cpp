/*
 * Turns the written look of a suspect into a painted portrait sprite. One reader parses that look
 * for both the check and the painting, so the problems LookProblems returns are the ones Portrait
 * logs and draws as defaults. Portrait hands the parsed look and a seed to a callback, which runs
 * PaintPortrait when the pixels are wanted. LazyAtlas gathers these sprites under the suspects'
 * names, and CheckAtlas finds them again by the same names.
 */
#include "investigation/art/SuspectArt.h"

#include <algorithm>
#include <functional>

#include "investigation/art/ArtPen.h"
#include "investigation/art/ArtRandom.h"
#include "investigation/art/LevelArt.h"
#include "investigation/story/XmlTools.h"
#include "platform/core/Debug.h"
#include "platform/render/PixelCanvas.h"

namespace investigation {
namespace {

using platform::Color;
using platform::PixelCanvas;
using P = platform::Vector2;

using pen_shorthand::H;

// The initial values are what gets drawn where a field is empty or unusable. Hat and beard are
// matched as text by the painter, so a value it has no branch for draws nothing.
struct Look {
    Color coat = H(0x4a4a58);
    Color hair = H(0x4a3020);
    Color skin = H(0xe8b890);
    std::string hat = "none";
    std::string beard = "none";
    bool glasses = false;
};

bool Known(const std::vector<std::string>& values, const std::string& v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

std::string OneOfList(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += (out.empty() ? "" : ", ") + v;
    return out;
}

// The look as drawn, and what of the written one could not be used.
Look ReadSuspectLook(const InfoSuspect& s, std::vector<std::string>* problems) {
    Look look;
    auto colour = [&](const char* field, const std::string& text, Color& into) {
        // An empty field counts as not written: the default stays and no problem is noted.
        if (text.empty()) return;
        try {
            // The assignment happens only once parsing has succeeded, so a throw leaves the
            // default colour in place. Exceptions other than XmlReadError pass through to the
            // caller.
            into = XmlTools::ParseColor(text);
        } catch (const XmlReadError& e) {
            if (problems) problems->push_back(std::string(field) + ": " + e.what());
        }
    };
    colour("coat", s.coat, look.coat);
    colour("hair", s.hair, look.hair);
    colour("skin", s.skin, look.skin);
    auto choice = [&](const char* field, const std::string& text, const std::vector<std::string>& values,
                      std::string& into) {
        if (text.empty()) return;
        if (Known(values, text)) {
            into = text;
        } else if (problems) {
            // Matching is exact, case included. A beard of "goatee" gives: beard "goatee" is not
            // one of none, full, moustache.
            problems->push_back(std::string(field) + " \"" + text + "\" is not one of " + OneOfList(values));
        }
    };
    choice("hat", s.hat, SuspectArt::Hats(), look.hat);
    choice("beard", s.beard, SuspectArt::Beards(), look.beard);
    look.glasses = s.glasses;
    return look;
}

// Head and shoulders on a round backdrop, as a sketch pinned to a case board.
PixelCanvas PaintPortrait(const Look& look, uint64_t seed) {
    // Later shapes cover earlier ones, so the order of the drawing calls decides what stays
    // visible.
    PixelCanvas c(SuspectArt::kWidth, SuspectArt::kHeight);
    const auto w = static_cast<float>(SuspectArt::kWidth), h = static_cast<float>(SuspectArt::kHeight);
    // The draws are taken in a fixed order, backdrop shade first and eye height second. An extra
    // draw before either would change the existing portraits.
    ArtRandom random(seed);
    c.FillRoundedRect(8, 10, w - 4, h - 2, 22, Color{0, 0, 0, 0.25f});
    c.FillRoundedRect(4, 4, w - 8, h - 8, 22, PixelCanvas::Paint::Gradient(H(0xf4ecd8), H(0xdccfae), 4, h - 8));
    // Shapes drawn through the pen use small units around the centre (160, 210) instead of pixels,
    // with y growing downward: hats reach about -0.8 and the coat ends at 1.0.
    ArtPen p(c, {w / 2, h / 2 + 10}, w / 2 - 14, h / 2 - 24);
    const Color back = ArtPen::Shade(H(0x9fb0c0), random.Range(0.85f, 1.1f));
    p.Ellipse(0.0f, -0.1f, 0.92f, 0.78f, p.Grad(ArtPen::Shade(back, 1.2f), back, -0.9f, 0.7f));
    // Coat, collar and shoulders.
    p.Poly({P(-0.95f, 1.0f), P(-0.85f, 0.5f), P(-0.3f, 0.3f), P(0.3f, 0.3f), P(0.85f, 0.5f), P(0.95f, 1.0f)},
           p.Grad(ArtPen::Shade(look.coat, 1.15f), ArtPen::Shade(look.coat, 0.7f), 0.3f, 1.0f));
    p.Poly({P(-0.18f, 0.3f), P(0.0f, 0.6f), P(0.18f, 0.3f)}, H(0xf2efe6));
    p.Poly({P(-0.3f, 0.3f), P(-0.1f, 0.75f), P(-0.02f, 0.62f), P(-0.16f, 0.3f)}, ArtPen::Shade(look.coat, 0.8f));
    p.Poly({P(0.3f, 0.3f), P(0.1f, 0.75f), P(0.02f, 0.62f), P(0.16f, 0.3f)}, ArtPen::Shade(look.coat, 0.8f));
    // Neck, then hair behind the head, then the head.
    p.Rect(-0.1f, 0.12f, 0.1f, 0.34f, ArtPen::Shade(look.skin, 0.85f));
    // Wider and higher than the head painted next, so a rim of hair remains: its top is at -0.7,
    // the head's at -0.54.
    p.Ellipse(0.0f, -0.3f, 0.42f, 0.4f, look.hair);
    p.Ellipse(0.0f, -0.18f, 0.34f, 0.36f, look.skin);
    p.Ellipse(0.0f, -0.5f, 0.36f, 0.14f, look.hair);
    // Face.
    const float eyeY = -0.22f + random.Range(-0.02f, 0.02f);
    // Both eyes share one seeded height between -0.24 and -0.20, and the glasses reuse it so that
    // they stay on the eyes.
    for (float u : {-0.13f, 0.13f}) {
        p.Ellipse(u, eyeY, 0.045f, 0.03f, H(0xfaf6ee));
        p.Ellipse(u, eyeY, 0.022f, 0.026f, H(0x2a2018));
        p.Line(u - 0.07f, eyeY - 0.07f, u + 0.07f, eyeY - 0.08f, 0.02f, ArtPen::Shade(look.hair, 0.7f));
    }
    p.Line(0.0f, -0.17f, -0.03f, -0.06f, 0.018f, ArtPen::Shade(look.skin, 0.75f));
    if (look.glasses) {
        for (float u : {-0.13f, 0.13f}) {
            p.Ellipse(u, eyeY, 0.1f, 0.08f, H(0x2a2a2a));
            p.Ellipse(u, eyeY, 0.085f, 0.065f, H(0xdfeef4, 0.45f));
        }
        p.Line(-0.04f, eyeY, 0.04f, eyeY, 0.02f, H(0x2a2a2a));
    }
    if (look.beard == "full") {
        p.Poly({P(-0.33f, -0.12f), P(-0.3f, 0.08f), P(-0.12f, 0.22f), P(0.0f, 0.25f), P(0.12f, 0.22f), P(0.3f, 0.08f),
                P(0.33f, -0.12f), P(0.18f, 0.0f), P(-0.18f, 0.0f)},
               look.hair);
    }
    // A full beard also gets the moustache, in a darker shade so that it shows against the beard.
    if (look.beard == "full" || look.beard == "moustache") {
        p.Poly({P(-0.15f, 0.0f), P(0.0f, -0.05f), P(0.15f, 0.0f), P(0.1f, 0.03f), P(-0.1f, 0.03f)},
               ArtPen::Shade(look.hair, 0.85f));
    }
    // Drawn after the beard, which would otherwise cover the mouth.
    p.Line(-0.07f, 0.06f, 0.07f, 0.06f, 0.02f, H(0x7a2e20));
    // Hat over the hair.
    const Color hatColour = ArtPen::Shade(look.coat, 0.6f);
    // "none" matches no branch and leaves the hair bare. The bowler has its own colours, while the
    // other hats take their main colour from the coat.
    if (look.hat == "cap") {
        p.Ellipse(0.0f, -0.5f, 0.4f, 0.16f, hatColour);
        p.Poly({P(-0.1f, -0.44f), P(0.42f, -0.46f), P(0.46f, -0.38f), P(-0.1f, -0.38f)}, ArtPen::Shade(hatColour, 0.8f));
    } else if (look.hat == "bowler") {
        p.Ellipse(0.0f, -0.46f, 0.5f, 0.07f, H(0x222026));
        p.Round(-0.3f, -0.8f, 0.3f, -0.46f, 0.5f, p.Grad(H(0x3a3640), H(0x222026), -0.8f, -0.46f));
        p.Rect(-0.3f, -0.56f, 0.3f, -0.5f, H(0x5a2e2e));
    } else if (look.hat == "scarf") {
        const Color scarf = ArtPen::Shade(look.coat, 1.3f);
        // The outline runs over the outside of the head from left to right, then back along the
        // inner edge, which leaves the face open.
        p.Poly({P(-0.42f, -0.1f), P(-0.4f, -0.5f), P(-0.2f, -0.68f), P(0.2f, -0.68f), P(0.4f, -0.5f), P(0.42f, -0.1f),
                P(0.34f, -0.12f), P(0.3f, -0.44f), P(0.0f, -0.56f), P(-0.3f, -0.44f), P(-0.34f, -0.12f)},
               scarf);
        p.Poly({P(-0.1f, 0.22f), P(0.0f, 0.4f), P(0.1f, 0.22f)}, scarf);
    } else if (look.hat == "cloche") {
        p.Round(-0.38f, -0.72f, 0.38f, -0.4f, 0.6f, p.Grad(ArtPen::Shade(hatColour, 1.4f), hatColour, -0.72f, -0.4f));
        p.Ellipse(0.0f, -0.42f, 0.42f, 0.06f, hatColour);
        p.Ellipse(0.22f, -0.56f, 0.06f, 0.06f, H(0xc0392b));
    }
    // The pin at the top of the sketch.
    c.FillEllipse(w / 2, 20, 9, 9, H(0xc0392b));
    c.FillEllipse(w / 2 - 3, 17, 3, 3, H(0xffffff, 0.7f));
    return c;
}

}  // namespace

const std::vector<std::string>& SuspectArt::Hats() {
    // This list decides what the reader accepts, so a new hat also needs a branch in
    // PaintPortrait; without one it would pass the check and draw no hat.
    static const std::vector<std::string> hats = {"none", "cap", "bowler", "scarf", "cloche"};
    return hats;
}

const std::vector<std::string>& SuspectArt::Beards() {
    static const std::vector<std::string> beards = {"none", "full", "moustache"};
    return beards;
}

std::vector<std::string> SuspectArt::LookProblems(const InfoSuspect& suspect) {
    std::vector<std::string> problems;
    // Only the problems matter here; the parsed look is dropped.
    ReadSuspectLook(suspect, &problems);
    return problems;
}

platform::SpritePtr SuspectArt::Portrait(int bookIndex, const InfoSuspect& suspect) {
    std::vector<std::string> problems;
    // The look is read now, not at painting time, so the warnings appear even if the pixels are
    // never read.
    const Look look = ReadSuspectLook(suspect, &problems);
    for (const std::string& p : problems) {
        platform::Debug::LogWarning("suspect \"" + suspect.name + "\" of book " + std::to_string(bookIndex + 1) + ": " + p +
                                    "; its portrait draws the default there");
    }
    // Only the name and book number feed the seed, so a changed coat or hat keeps the same
    // backdrop shade and eye height.
    const uint64_t seed = ArtRandom::Hash(suspect.name, static_cast<uint64_t>(bookIndex + 1));
    // Look and seed are captured by value because the callback can run after the suspect and this
    // call are gone.
    return LevelArt::PaintedOnRead(suspect.name, kWidth, kHeight, [look, seed] { return PaintPortrait(look, seed).pixels(); });
}

std::string SuspectArt::AtlasPath(int bookIndex) { return "book" + std::to_string(bookIndex + 1) + "/atlas/suspects"; }

std::shared_ptr<platform::SpriteAtlas> SuspectArt::LazyAtlas(int bookIndex, const InfoSuspects& suspects) {
    auto atlas = std::make_shared<platform::SpriteAtlas>();
    atlas->name = AtlasPath(bookIndex);
    for (const InfoSuspect& s : suspects.suspects) {
        // A suspect without a name cannot be asked for (the story check reports it).
        if (!s.name.empty()) atlas->Add(Portrait(bookIndex, s));
    }
    return atlas;
}

std::vector<std::string> SuspectArt::CheckAtlas(const std::string& where, const InfoSuspects& suspects,
                                                const platform::SpriteAtlas& atlas) {
    std::vector<std::string> problems;
    for (const InfoSuspect& s : suspects.suspects) {
        // LazyAtlas adds no sprite for a nameless suspect, so none is demanded here.
        if (s.name.empty()) continue;
        const platform::SpritePtr sprite = atlas.GetSprite(s.name);
        // The sizes are tested before the multiplication, so a negative one never reaches the
        // unsigned cast. With four values per pixel, a 320 by 400 portrait must hold 512000.
        if (!sprite) {
            problems.push_back(where + ": the portrait atlas has no sprite \"" + s.name + "\"");
        } else if (sprite->width <= 0 || sprite->height <= 0 ||
                   sprite->Pixels().size() != static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4) {
            problems.push_back(where + ": portrait \"" + s.name + "\" has no pixels of its size");
        }
    }
    return problems;
}

}  // namespace investigation
