// A chapter's atlas: its cell picture, the two ending actors, the clue popup and the clue pictures.
#include <cmath>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/ArtPen.h"
#include "investigation/art/ArtRandom.h"
#include "investigation/art/ArtScenes.h"
#include "investigation/art/LevelArt.h"

namespace investigation {
namespace {

using platform::Color;
using platform::PixelCanvas;
using P = platform::Vector2;

// Each size is used twice: for the canvas a painter makes and for the sprite that LazyChapterAtlas
// declares before anything is painted. The two must agree, because CheckChapter rejects a sprite
// whose pixel bytes do not come to width x height x 4.
constexpr int kCellWidth = 512;
constexpr int kCellHeight = 320;
constexpr int kActorSize = 512;
constexpr int kPopupSize = 400;
constexpr int kCluePictureSize = 256;

using pen_shorthand::H;

// The chapter's first scene seen small, in a dark frame.
PixelCanvas Cell(const ArtDescription::Chapter& chapter) {
    PixelCanvas scene(LevelArt::kPictureWidth, LevelArt::kPictureHeight, Color::Black());
    // No boxes are passed since the cell has no points to keep clear, so loose props may stand
    // anywhere. This overload draws the setting's usual kind at day.
    ArtScenes::Draw(scene, chapter.setting, chapter.seed, {});
    PixelCanvas small = scene.Downsample(2);
    // The strip is cut from the middle of the height but from column 0, so the halved picture has
    // to be at least 512 x 320 for the crop to lie inside it. A halved height of 384 would give y
    // = (384 - 320) / 2 = 32.
    PixelCanvas cell = small.Crop(0, (small.height() - kCellHeight) / 2, kCellWidth, kCellHeight);
    // Ten rings, each 2 pixels wide at insets 0, 2, ... 18, lie side by side and make a frame 20
    // pixels wide with an even tint.
    for (int i = 0; i < 10; ++i) {
        float inset = static_cast<float>(i) * 2.0f;
        PixelCanvas::Paint edge(Color{0.08f, 0.06f, 0.05f, 0.12f});
        cell.FillRect(inset, inset, kCellWidth - inset, inset + 2, edge);
        cell.FillRect(inset, kCellHeight - inset - 2, kCellWidth - inset, kCellHeight - inset, edge);
        // The side strips start 2 pixels below the top strip and stop 2 above the bottom one. The
        // paint is translucent, so corners covered twice would come out darker.
        cell.FillRect(inset, inset + 2, inset + 2, kCellHeight - inset - 2, edge);
        cell.FillRect(kCellWidth - inset - 2, inset + 2, kCellWidth - inset, kCellHeight - inset - 2, edge);
    }
    return cell;
}

// The detective, pleased or dismayed, on a round backdrop; outside it the picture is transparent.
PixelCanvas Actor(bool pleased, uint64_t seed) {
    PixelCanvas c(kActorSize, kActorSize);
    ArtRandom random(seed);
    // With half the canvas as its scale, the pen's coordinates run from -1 to 1 across the
    // picture, and v grows downward: the hat's top is at -0.7 and the coat's hem at 1.0.
    ArtPen p(c, {kActorSize / 2.0f, kActorSize / 2.0f}, kActorSize / 2.0f, kActorSize / 2.0f);
    Color coat = ArtPen::Shade(H(pleased ? 0x8a6a3a : 0x5a5a66), random.Range(0.9f, 1.1f));
    p.Ellipse(0.0f, 0.0f, 0.96f, 0.96f, p.Grad(H(pleased ? 0xffe08a : 0x9fb0c8), H(pleased ? 0xf0a040 : 0x5a6a88), -1, 1));
    // Dismay lowers shoulders, head, hat and face together by 0.08, about 20 pixels. A new part of
    // the head needs the same offset or it will come away from the rest.
    float slump = pleased ? 0.0f : 0.08f;
    // Coat and shoulders.
    p.Poly({P(-0.62f, 1.0f), P(-0.55f, 0.35f + slump), P(-0.22f, 0.18f), P(0.22f, 0.18f), P(0.55f, 0.35f + slump), P(0.62f, 1.0f)},
           p.Grad(ArtPen::Shade(coat, 1.2f), ArtPen::Shade(coat, 0.7f), 0.18f, 1.0f));
    // Shirt and tie are painted before the head, so a slumped chin, reaching -0.12 + 0.08 + 0.3 =
    // 0.26, covers the collar's upper edge at 0.2.
    p.Poly({P(-0.2f, 0.2f), P(0.0f, 0.55f), P(0.2f, 0.2f)}, H(0xf2efe6));
    p.Poly({P(-0.06f, 0.24f), P(0.06f, 0.24f), P(0.04f, 0.5f), P(0.0f, 0.56f), P(-0.04f, 0.5f)}, H(0x8a2e2e));
    // Head and hat.
    p.Ellipse(0.0f, -0.12f + slump, 0.26f, 0.3f, H(0xe8b890));
    p.Ellipse(0.0f, -0.36f + slump, 0.5f, 0.09f, H(0x3a3530));
    p.Round(-0.28f, -0.7f + slump, 0.28f, -0.36f + slump, 0.3f, p.Grad(H(0x5a524a), H(0x3a3530), -0.7f, -0.36f));
    p.Rect(-0.28f, -0.46f + slump, 0.28f, -0.39f + slump, H(0x8a2e2e));
    // Face: eyes, brows and mouth tell the ending.
    for (float u : {-0.1f, 0.1f}) p.Ellipse(u, -0.16f + slump, 0.03f, pleased ? 0.02f : 0.035f, H(0x2a2018));
    float brow = pleased ? -0.24f : -0.22f;
    // When dismayed, the outer end of each brow is 0.03 higher than the inner one, so the brows
    // slope down towards the nose; when pleased they are level.
    p.Line(-0.15f, brow + slump + (pleased ? 0.0f : -0.03f), -0.05f, brow + slump, 0.015f, H(0x4a3020));
    p.Line(0.05f, brow + slump, 0.15f, brow + slump + (pleased ? 0.0f : -0.03f), 0.015f, H(0x4a3020));
    if (pleased) {
        for (int i = 0; i < 8; ++i) {
            // Eight chords of 17.5 degrees run from 20 to 160 degrees. As v grows downward, a
            // positive sine lies below the centre, which turns the arc into a smile.
            float a0 = (20.0f + static_cast<float>(i) * 17.5f) * platform::Mathf::Deg2Rad;
            float a1 = (20.0f + static_cast<float>(i + 1) * 17.5f) * platform::Mathf::Deg2Rad;
            p.Line(std::cos(a0) * 0.11f, -0.04f + std::sin(a0) * 0.06f, std::cos(a1) * 0.11f, -0.04f + std::sin(a1) * 0.06f,
                   0.02f, H(0x7a2e20));
        }
        // A raised magnifying glass.
        p.Line(0.45f, 0.6f, 0.62f, 0.1f, 0.06f, H(0x3a2a1e));
        // The lens is drawn over the rim's full disc, so the rim is the ring left between the
        // radii 0.12 and 0.16.
        p.Ellipse(0.66f, -0.02f, 0.16f, 0.16f, H(0xc9a227));
        p.Ellipse(0.66f, -0.02f, 0.12f, 0.12f, H(0xcfe6f2, 0.9f));
        p.Ellipse(0.62f, -0.07f, 0.04f, 0.03f, H(0xffffff, 0.9f));
    } else {
        p.Line(-0.08f, 0.04f + slump, 0.08f, 0.0f + slump, 0.02f, H(0x7a2e20));
        // A question hanging over the head.
        p.Line(0.52f, -0.62f, 0.52f, -0.52f, 0.05f, H(0xf2f2f2));
        for (int i = 0; i < 8; ++i) {
            // The hook starts at the left at 180 degrees, passes over the top at 270 and ends at
            // 180 + 8 x 28 = 404, which is 44 degrees past a full turn, at the lower right above
            // the stem.
            float a0 = (180.0f + static_cast<float>(i) * 28.0f) * platform::Mathf::Deg2Rad;
            float a1 = (180.0f + static_cast<float>(i + 1) * 28.0f) * platform::Mathf::Deg2Rad;
            p.Line(0.52f + std::cos(a0) * 0.12f, -0.74f + std::sin(a0) * 0.12f, 0.52f + std::cos(a1) * 0.12f,
                   -0.74f + std::sin(a1) * 0.12f, 0.05f, H(0xf2f2f2));
        }
        p.Ellipse(0.52f, -0.42f, 0.03f, 0.03f, H(0xf2f2f2));
    }
    return c;
}

// A magnifying glass over a page: "you found something".
PixelCanvas FindClue() {
    PixelCanvas c(kPopupSize, kPopupSize);
    ArtPen p(c, {kPopupSize / 2.0f, kPopupSize / 2.0f}, kPopupSize / 2.0f, kPopupSize / 2.0f);
    p.Ellipse(0.0f, 0.0f, 0.95f, 0.95f, p.Grad(H(0xfff1c0), H(0xf0c060), -1, 1));
    p.Poly({P(-0.6f, -0.55f), P(0.45f, -0.65f), P(0.6f, 0.6f), P(-0.45f, 0.68f)}, H(0xf4efe3));
    for (int i = 0; i < 6; ++i) {
        float v = -0.4f + static_cast<float>(i) * 0.18f;
        p.Line(-0.4f, v, 0.4f, v - 0.04f, 0.03f, H(0x8a8aa0));
    }
    // The handle starts inside the rim's radius and is painted first, so the rim hides its blunt
    // end.
    p.Line(0.3f, 0.3f, 0.75f, 0.75f, 0.12f, H(0x3a2a1e));
    p.Ellipse(0.05f, 0.05f, 0.42f, 0.42f, H(0xc9a227));
    p.Ellipse(0.05f, 0.05f, 0.35f, 0.35f, H(0xcfe6f2, 0.75f));
    p.Ellipse(-0.08f, -0.1f, 0.1f, 0.07f, H(0xffffff, 0.9f));
    return c;
}

// A clue: its object on a pinned card.
PixelCanvas CluePicture(const ArtDescription::Clue& clue) {
    PixelCanvas c(kCluePictureSize, kCluePictureSize);
    auto s = static_cast<float>(kCluePictureSize);
    // The shadow has the card's size, moved 4 right and 6 down, and must be painted before it.
    c.FillRoundedRect(10, 14, s - 6, s - 4, 18, Color{0, 0, 0, 0.25f});
    c.FillRoundedRect(6, 8, s - 10, s - 10, 18, PixelCanvas::Paint::Gradient(H(0xfaf4e4), H(0xe8dcc0), 8, s - 10));
    // The object is centred across the card, but 7 pixels below the card's middle, which leaves
    // room for the pin at the top.
    ArtObjects::Draw(c, clue.object, {s / 2 - 2, s / 2 + 6}, s * 0.66f, ArtObjects::NamedStyle(clue.object, clue.name, clue.seed));
    c.FillEllipse(s / 2, 22, 10, 10, H(0xc0392b));
    c.FillEllipse(s / 2 - 3, 19, 3, 3, H(0xffffff, 0.7f));
    return c;
}

}  // namespace

// Nothing is painted here. The painters run when a sprite's pixels are read, perhaps after
// `chapter` is gone, so each captures its data by value.
std::shared_ptr<platform::SpriteAtlas> LevelArt::LazyChapterAtlas(const ArtDescription::Chapter& chapter) {
    auto atlas = std::make_shared<platform::SpriteAtlas>();
    const uint64_t seed = chapter.seed;
    // Only what the picture needs is copied into its painter, not the whole chapter.
    ArtDescription::Chapter scene;
    // Cell reads just these two fields; if it comes to use another, that one must be copied here
    // too.
    scene.setting = chapter.setting;
    scene.seed = chapter.seed;
    atlas->Add(PaintedOnRead("chapter", kCellWidth, kCellHeight, [scene] { return Cell(scene).pixels(); }));
    atlas->Add(PaintedOnRead("ending_correct", kActorSize, kActorSize, [seed] { return Actor(true, seed).pixels(); }));
    atlas->Add(PaintedOnRead("ending_wrong", kActorSize, kActorSize, [seed] { return Actor(false, seed).pixels(); }));
    atlas->Add(PaintedOnRead("find_clue", kPopupSize, kPopupSize, [] { return FindClue().pixels(); }));
    for (const ArtDescription::Clue& clue : chapter.clues) {
        // The clue's own name is the sprite's name, which is how CheckChapter looks it up.
        atlas->Add(PaintedOnRead(clue.name, kCluePictureSize, kCluePictureSize, [clue] { return CluePicture(clue).pixels(); }));
    }
    return atlas;
}

// Reading each sprite's pixels once makes its painter run, so the returned atlas is already
// painted.
std::shared_ptr<platform::SpriteAtlas> LevelArt::BuildChapterAtlas(const ArtDescription::Chapter& chapter) {
    std::shared_ptr<platform::SpriteAtlas> atlas = LazyChapterAtlas(chapter);
    for (const platform::SpritePtr& s : atlas->sprites()) s->Pixels();
    return atlas;
}

}  // namespace investigation
