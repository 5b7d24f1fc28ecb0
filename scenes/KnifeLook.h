// KnifeLook: how each thing of the knife game looks (the nine fruits, the gold bar, the nine knife
// skins, the gear, the bowls); the one table the shop, the HUD, the album, the reward boxes and the
// scene all draw from.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace scenes {

// A fruit's outline along its length and what grows on it.
enum class FruitForm {
    Egg,      // a fuzzy oval, speckled
    Long,     // curved and tapering, dark tips
    Striped,  // a big oval with stripes along it
    Leafy,    // full and round, a stem and a leaf on top
    Scaled,   // an oval with leafy scales
    Crowned,  // wide behind, pointed in front, seeds on the skin, a leaf crown
    Bulb,     // wide behind, narrow in front, a blush at the wide end
    Round,    // round with a short stem
    Block,    // a rounded block, spotted
    Bar,      // a gold bar: flat-topped, slanting sides
};

struct FruitLook {
    std::string name;  // the template's and the sprite's name ("fruit_3", "bullion")
    FruitForm form;
    platform::Color skin;   // what the whole fruit shows, and its icon
    platform::Color mark;   // the form's second skin colour: stripes, speckles, seeds, tips, blush
    platform::Color rind;   // the ring of a cut face between the skin and the flesh
    platform::Color flesh;  // the cut face, the same as the fruit's juice
    platform::Color seeds;  // a ring of seeds on the cut face; clear when it has none
    platform::Color leaf;   // stem, leaves, crown or scales; clear when it has none
};

// A blade's outline, shared by the sprite and the knife in the hand.
enum class BladeForm { Chef, Cleaver, Dagger, Serrated, Scimitar, Wavy, Tanto, Leaf, Katana };

// One row of a blade's outline: at height y (0 at the guard, 1 at the tip) the blade spans x from
// left (the spine) to right (the edge), in -0.5..0.5 of the blade's width.
struct BladeRow {
    float y, left, right;
};

struct KnifeSkinLook {
    BladeForm blade;
    float width;            // of the blade, over the common blade width
    bool doubleEdged;       // both sides ground, or only the right
    platform::Color steel;  // the blade's face
    platform::Color edge;   // the ground edge
    platform::Color guard;
    platform::Color handle;
};

struct GearLook {
    int teeth;
    platform::Color wheel;
    platform::Color hub;
    platform::Color post;
};

struct BowlLook {
    platform::Color body;
    platform::Color band;  // the painted band under the rim
    std::array<platform::Color, 4> soups;  // Bowl1..Bowl4
};

// The finish board: its posts, its chequered band on a plate, the lamps round the band and how
// they glow once the knife has reached it.
struct FinishLook {
    platform::Color post;
    platform::Color checkDark, checkLight;
    platform::Color plate;                // behind the band, framing it
    platform::Color lampOff, lampOn;      // a bulb unlit, and lit (drawn unshaded)
    platform::Color lampDim;              // a lit bulb between its flashes of the chase
    platform::Color faceLit;              // the light squares once lit (unshaded)
    platform::Color sweep;                // the band of light crossing the face
    platform::Color glow;                 // the halo behind the board, at its fullest
};

// A raised button: a face over a darker lip it stands on, lit from above.
struct ButtonLook {
    platform::Color face;
    platform::Color lip;
};

// The knife game's screens: the buttons by what they do, the cards behind grouped texts, the one
// coin, the keys the wins collect and the chests they open, and the locks of the shop.
struct ScreenLook {
    ButtonLook go;      // the way on: play, collect, continue
    ButtonLook offer;   // what a video pays for: revive, more tries, coins
    ButtonLook quiet;   // back, no thanks
    ButtonLook knives;  // the knife shop
    ButtonLook fruits;  // the fruit album
    ButtonLook other;   // the other game
    ButtonLook gold;    // the logo's plate, badges of coins won
    ButtonLook price;   // the buy button once the coins are there
    ButtonLook broke;   // the buy button short of coins
    ButtonLook won;     // the plate of a level won
    ButtonLook lost;    // the plate of a level failed
    float lipShare;     // of a button's height, the lip showing under its face
    float cornerShare;  // a corner's radius over the height
    platform::Color highlight;        // the soft light on the upper face
    platform::Color card, cardEdge;   // the cards behind grouped texts, and their lower edge
    platform::Color cardInk;          // texts on a card or a gold badge
    platform::Color label;            // a card's small captions
    platform::Color shade;            // what lies behind a result screen
    platform::Color coinRim, coinFace, coinMark, coinShine;
    platform::Color key, keyDark;     // a key won; its outline and teeth
    platform::Color socket;           // where a key not yet won goes
    platform::Color wood, woodDark;   // a chest's planks and their seams
    platform::Color band;             // its metal bands and lock plate
    platform::Color inside;           // an open chest's inside
    platform::Color glow;             // the light out of an open chest
    platform::Color cell, cellEdge;   // a shop cell
    platform::Color lockedCell;       // a locked cell
    platform::Color silhouette;       // what a locked thing shows of itself
    platform::Color padlock, shackle;
    platform::Color ring, ringTrack;  // the countdown's ring and what it runs over
    platform::Color pill;             // behind a balance, so it reads over the road
    ButtonLook pageOn, pageOff;       // the shop's page dots
    ButtonLook row;                   // a settings row, a switch at its right end
    platform::Color trackOn, trackOff, knob;  // a switch's track by state, and its knob
    ButtonLook title;                 // the settings' banner
    platform::Color backdropTop, backdropBottom;  // behind the shop, the album and the boxes
    platform::Color backdropLight;    // the soft light on it from above, at its brightest
    platform::Color tray, trayRim;    // the tray the shop's cells lie in, and its lit lower rim
};

// The world the road runs through: sky, hills, fields, the road, its kerbs, the trees, the
// shadows, the light and the celebration's colours. The look table's one place for them.
struct WorldLook {
    platform::Color skyTop, skyHorizon;  // the sky's gradient, zenith to horizon
    platform::Color hillFar, hillNear;   // two rows of hills at the horizon
    platform::Color grass, grassStripe;  // the fields beside the road, mown in stripes
    platform::Color plank, plankAlt;     // the road's surface, plank by plank
    platform::Color groove;              // the line down its middle
    platform::Color kerb, kerbAlt;       // the raised edges, in alternating blocks
    platform::Color trunk;
    std::array<platform::Color, 3> crowns;  // the trees' leaves, picked per tree
    platform::Color shadow;                 // under a fruit, darkest at its middle
    std::array<platform::Color, 6> confetti;
    FinishLook finish;
};

class KnifeLook {
public:
    static constexpr int kFruitCount = 9;
    static constexpr int kSkinCount = 9;
    // The blade in the hand: this long and, at width 1, this wide (world units).
    static constexpr float kBladeLength = 1.4f;
    static constexpr float kBladeWidth = 0.28f;

    // fruit_1 .. fruit_9.
    static const std::array<FruitLook, kFruitCount>& Fruits();
    static const FruitLook& GoldBar();
    // By template name, with or without "(Clone)"; the gold bar for a name it does not know.
    static const FruitLook& Fruit(const std::string& name);
    // Skins 1..9; a number outside them reads skin 1.
    static const KnifeSkinLook& Skin(int id);
    static const GearLook& Gear();
    static const BowlLook& Bowl();
    static const WorldLook& World();
    static const ScreenLook& Screens();

    // The outline of a blade, rows from the guard (y 0) to the tip (y 1).
    static std::vector<BladeRow> BladeOutline(BladeForm form);
    // How wide the ground edge is, as a share of the blade's width at that row.
    static constexpr float kEdgeShare = 0.26f;
    // The radius of the fruit's body at u (-1 its back end, 1 its front end), over its full radius.
    static float Profile(FruitForm form, float u);
    // How far the body's axis rises at u, over its full radius (a curved fruit bends up at the ends).
    static float Bend(FruitForm form, float u);
};

}  // namespace scenes
