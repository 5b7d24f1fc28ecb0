// One look per thing of the knife game: the HUD's targets, the album, the shop, the reward boxes
// and the scene all show what the look table holds, and the targets are told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "knife/LevelConfigure.h"
#include "knife/screens/RewardItem.h"
#include "platform/assets/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeLookPixels.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using platform::Color;
using scenes::FruitLook;
using scenes::KnifeLook;
using scenes::KnifeSkinLook;

// Packs a colour as 0xRRGGBB, so (255, 128, 0) becomes 0xFF8000. Alpha is left out, and equal keys
// mean the same colour to the byte, which is how the tests below compare pictures, meshes and the
// look table.
uint32_t Key(uint8_t r, uint8_t g, uint8_t b) { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }
// Clamps before scaling, so a value outside 0 to 1 cannot overflow the byte. It rounds rather than
// truncates: 0.5 gives 127.5 and so 128, and a float made by dividing a byte by 255 comes back as
// that same byte.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
uint32_t Key(const Color& c) { return Key(Byte(c.r), Byte(c.g), Byte(c.b)); }
// The inverse of Key for a 24-bit key: Key(FromKey(k)) gives k again. Alpha, which the key does
// not hold, comes back as 1.
Color FromKey(uint32_t k) {
    return {static_cast<float>((k >> 16) & 255) / 255, static_cast<float>((k >> 8) & 255) / 255,
            static_cast<float>(k & 255) / 255, 1};
}
float Distance(const Color& a, const Color& b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// How many opaque pixels of the picture have each colour.
std::map<uint32_t, int> Census(const platform::Sprite& s) {
    // Counts by exact key, so two shades one step apart are separate entries. Pixels with alpha
    // below 255 are skipped, which keeps soft edges out of the counts.
    std::map<uint32_t, int> out;
    // The test on i + 3 keeps all four bytes of a pixel inside the buffer, and an empty buffer
    // gives an empty census.
    for (size_t i = 0; i + 3 < s.Pixels().size(); i += 4) {
        if (s.Pixels()[i + 3] == 255) ++out[Key(s.Pixels()[i], s.Pixels()[i + 1], s.Pixels()[i + 2])];
    }
    return out;
}

// The colour most of the picture shows.
Color MainColour(const platform::Sprite& s) {
    // With no opaque pixel at all the result is black. The count starts at -1 so that the first
    // entry always replaces it.
    uint32_t best = 0;
    int most = -1;
    for (const auto& [k, n] : Census(s)) {
        // The comparison is strict and the map is walked in rising key order, so on a tie the
        // smaller key wins and the answer is the same on each run.
        if (n > most) {
            best = k;
            most = n;
        }
    }
    return FromKey(best);
}

// Collects the distinct colours of a mesh, each vertex colour multiplied by the renderer's own
// colour: a vertex red of 1 under a renderer red of 0.5 counts as 128. Vertices that share a
// colour collapse to one entry, and a renderer without a mesh gives an empty set.
std::set<uint32_t> MeshColours(const platform::MeshRenderer& r) {
    std::set<uint32_t> out;
    if (!r.meshData) return out;
    for (const Color& c : r.meshData->colors) {
        out.insert(Key({c.r * r.color.r, c.g * r.color.g, c.b * r.color.b, 1}));
    }
    return out;
}

// Searches depth first, starting with t itself, and returns the first match. It goes down through
// every level by bare name, so the caller needs no path; null means that nothing below t has the
// name.
platform::Transform* FindNamed(platform::Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t;
    for (int i = 0; i < t.childCount(); ++i) {
        if (platform::Transform* found = FindNamed(t.GetChild(i), name)) return found;
    }
    return nullptr;
}

// Adds the picture lookups to the game fixture, so that the tests can compare what the running
// screens hold with the look table.
class KnifeLookScene : public resultstest::ResultsGame {
protected:
    // Throws with the path in the message when the image has no sprite, so callers can dereference
    // the result without a check of their own.
    platform::SpritePtr Picture(const std::string& path) {
        const auto& s = Get<platform::Image>(path).sprite();
        if (!s) throw platform::NullReference("no picture at " + path);
        return s;
    }
    // Knife ids count from 1, and the path reaches cells on the first page of the shop only.
    static std::string ShopKnife(int id) {
        return "KnivesShop/ScrollView/Content/Page1/Cells/kinef_" + std::to_string(id) + "/Button/Knife";
    }
};

TEST_F(KnifeLookScene, TheAlbumTheTargetsAndTheTrackShowEachFruitInItsOwnSkinAndFlesh) {
    platform::GameObject* fruits = platform::GameObject::Find("Fruits");
    ASSERT_NE(fruits, nullptr);
    for (const FruitLook& look : KnifeLook::Fruits()) {
        // Puts the fruit's name into each failure message of this round. The album cell is then
        // found by swapping the first six characters of that name for "Fruit_", so a look's name
        // has to be at least six characters long.
        SCOPED_TRACE(look.name);
        // The album.
        platform::Transform* cell = FindNamed(manager().transform(), "Fruit_" + look.name.substr(6));
        ASSERT_NE(cell, nullptr);
        platform::Transform* picture = cell->Find("Fruit");
        ASSERT_NE(picture, nullptr);
        const platform::SpritePtr shown = picture->gameObject().GetComponent<platform::Image>()->sprite();
        ASSERT_TRUE(shown);
        // The skin must be the most frequent opaque colour and match to the byte; a shade that is
        // merely close fails.
        EXPECT_EQ(Key(MainColour(*shown)), Key(look.skin)) << "the album shows the skin";
        EXPECT_EQ(shown, platform::Resources::Load<platform::Sprite>("GameUI/Fruit/" + look.name))
            << "the album and the HUD share one picture";

        // The fruit on the track: skin all round, and the face between two slices is its flesh,
        // the colour its juice splashes in.
        EXPECT_EQ(look.flesh, knife::LevelConfigure::getFruitColor(look.name + "(Clone)"));
        // Takes a fruit from the pool and hangs it under the scene's "Fruits" object. It is handed
        // back at the end of the round, before the next look's fruit is taken.
        platform::GameObject* fruit = knife::ObjectPool::Get(look.name, {0, 0, -30}, &fruits->transform());
        ASSERT_NE(fruit, nullptr);
        // The slices are the children of the fruit's first child, so the loop below depends on
        // that child order.
        platform::Transform& slices = fruit->transform().GetChild(0);
        // Also keeps the loop from passing without having checked a slice.
        ASSERT_GE(slices.childCount(), 6);
        for (int i = 0; i < slices.childCount(); ++i) {
            platform::Transform& slice = slices.GetChild(i);
            EXPECT_EQ(slice.gameObject().GetComponent<platform::MeshRenderer>()->color.a, 0)
                << "the box the colliders read is not drawn";
            // The visible part of a slice is a separate object two levels down, with its own
            // renderer; the slice's own renderer has alpha 0.
            platform::Transform* body = slice.Find("Look/Body");
            ASSERT_NE(body, nullptr);
            const std::set<uint32_t> colours = MeshColours(*body->gameObject().GetComponent<platform::MeshRenderer>());
            // Only asks that the skin and the flesh are among the body's colours. Other colours on
            // the mesh are allowed.
            EXPECT_TRUE(colours.count(Key(look.skin))) << "slice " << i << " shows the skin";
            EXPECT_TRUE(colours.count(Key(look.flesh))) << "slice " << i << " has a cut face of flesh";
        }
        knife::ObjectPool::Return(*fruit);
    }

    // The HUD's three targets of a run show the targets' skins.
    Play(1);
    // The run is stepped on before the icons are read from the HUD.
    h.Step(2);
    std::set<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        const platform::SpritePtr icon = Picture("Game/Target_" + std::to_string(i) + "/fruit");
        // A set keeps one copy of each name, so a repeated target would leave fewer than three
        // names for the check after the loop.
        names.insert(icon->name);
        // The icon's own name picks the entry in the look table, so the test need not know which
        // fruits the run chose.
        EXPECT_EQ(Key(MainColour(*icon)), Key(KnifeLook::Fruit(icon->name).skin)) << icon->name;
    }
    EXPECT_EQ(names.size(), 3u) << "three different targets";
}

TEST_F(KnifeLookScene, AnyTwoTargetIconsDifferInColourAtAGlance) {
    const auto& fruits = KnifeLook::Fruits();
    // Larger than any distance two colours can have, about 1.73, so the first pair always replaces
    // it.
    float closest = 10;
    std::string pair;
    for (size_t i = 0; i < fruits.size(); ++i) {
        // Starting at i + 1 visits each pair once and never sets a fruit against itself, where the
        // distance would be 0. Four fruits would make six pairs.
        for (size_t j = i + 1; j < fruits.size(); ++j) {
            const Color a = MainColour(*platform::Resources::Load<platform::Sprite>("GameUI/Fruit/" + fruits[i].name));
            const Color b = MainColour(*platform::Resources::Load<platform::Sprite>("GameUI/Fruit/" + fruits[j].name));
            if (Distance(a, b) < closest) {
                closest = Distance(a, b);
                pair = fruits[i].name + " and " + fruits[j].name;
            }
        }
    }
    // A third of the colour cube's grey axis: no two read as the same colour on the HUD.
    EXPECT_GE(closest, 0.3f) << pair;
}

TEST_F(KnifeLookScene, TheShopTheRewardBoxAndTheHandShowEachKnifeAlike) {
    for (int id = 1; id <= KnifeLook::kSkinCount; ++id) {
        SCOPED_TRACE("knife " + std::to_string(id));
        const KnifeSkinLook& look = KnifeLook::Skin(id);
        const platform::SpritePtr shop = Picture(ShopKnife(id));
        EXPECT_EQ(shop, platform::Resources::Load<platform::Sprite>("GameUI/Kinef/" + std::to_string(id)))
            << "the reward box loads the same picture";
        const std::map<uint32_t, int> census = Census(*shop);
        // All three colours must be in the picture exactly, each on at least 21 opaque pixels. The
        // count comes before at(), which would throw for a colour the picture lacks.
        for (const Color& c : {look.steel, look.edge, look.guard}) {
            EXPECT_GT(census.count(Key(c)) ? census.at(Key(c)) : 0, 20) << "the picture shows the knife's colours";
        }
        // The blade spans as much, for its length, as the one in the hand.
        int leftmost = shop->width, rightmost = -1;
        // Finds the outermost columns that show blade colours. If no pixel matches, the starting
        // values give a width of minus the picture's own, which fails the check below.
        for (int y = 0; y < shop->height; ++y) {
            for (int x = 0; x < shop->width; ++x) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(shop->width) + static_cast<size_t>(x)) * 4;
                const uint8_t* p = shop->Pixels().data() + at;
                const uint32_t k = Key(p[0], p[1], p[2]);
                // The guard's colour is not accepted here, so a guard that sticks out past the
                // blade does not widen the measure.
                if (p[3] == 255 && (k == Key(look.steel) || k == Key(look.edge))) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        // Both end columns count: 10 to 29 is 20 pixels.
        const int widest = rightmost - leftmost + 1;
        // The tolerance leaves room for the blade's side columns, where partly transparent pixels
        // were not counted.
        EXPECT_NEAR(static_cast<float>(widest), scenes::KnifeLookPixels::BladePixelsWide(look, shop->height), 2.5f);

        // The knife in the hand holds a child for each skin, named by id, so each can be inspected
        // without being selected first.
        platform::Transform* skin = root().kinef->transform().Find("kinef_" + std::to_string(id));
        ASSERT_NE(skin, nullptr);
        const auto& blade = *skin->gameObject().GetComponent<platform::MeshRenderer>();
        // Compares whole sets, so a third colour on the blade fails just as a missing one does.
        EXPECT_EQ(MeshColours(blade), (std::set<uint32_t>{Key(look.steel), Key(look.edge)}));
        // The width is scaled by the skin's own factor, while the length checked next is the same
        // for all the knives.
        EXPECT_NEAR(blade.size->x, KnifeLook::kBladeWidth * look.width, 1e-4f);
        EXPECT_NEAR(blade.size->y, KnifeLook::kBladeLength, 1e-4f);
        EXPECT_EQ(skin->Find("Handle")->gameObject().GetComponent<platform::MeshRenderer>()->color, look.handle);
        EXPECT_EQ(skin->Find("Guard")->gameObject().GetComponent<platform::MeshRenderer>()->color, look.guard);
        // Compares the mesh pointers: the skin's first child has to share the blade's mesh, and a
        // copy with equal contents would fail.
        EXPECT_EQ(skin->GetChild(0).gameObject().GetComponent<platform::MeshRenderer>()->meshData, blade.meshData)
            << "the broken blade is the same blade";
    }

    // A knife won from a reward box shows the shop's picture of it.
    manager().ShowPannelFromName("Main", "Reward");
    h.Step(1);
    // Zero means that no box has been found, since boxes count from 1. The search stops at the
    // first box that holds a knife.
    int box = 0;
    for (int i = 1; i <= 9 && !box; ++i) {
        if (Get<knife::RewardItem>("Reward/Boxes/Box_" + std::to_string(i)).IsKinef()) box = i;
    }
    ASSERT_NE(box, 0);
    Click("Reward/Boxes/Box_" + std::to_string(box));
    // Read after the click, because opening the box is expected to select the knife won; that id
    // then leads to the shop cell to compare with.
    const int won = knife::GameData::getSelectKinefSkin();
    EXPECT_EQ(Picture("Reward/Boxes/Box_" + std::to_string(box) + "/Knife"), Picture(ShopKnife(won)));
}

}  // namespace

namespace {

// A settings row is lit from above, brightest along its top edge: every row of pixels down its
// middle stays light, never a channel run past full and wrapped round to dark; the tile at its left
// carries the state, blue when on and grey when off.
TEST_F(KnifeLookScene, TheSettingsRowsKeepTheirColourToTheirTopEdge) {
    for (const char* path : {"SetUI/voice_on", "SetUI/voice_off", "SetUI/analytics_on", "SetUI/vibration_off"}) {
        const auto sprite = platform::Resources::Load<platform::Sprite>(path);
        ASSERT_TRUE(sprite) << path;
        const std::vector<uint8_t>& px = sprite->Pixels();
        // Four bytes for each pixel, which keeps the pointers made by the lambda below inside the
        // buffer.
        ASSERT_EQ(px.size(), static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4);
        const auto at = [&](int x, int y) {
            return px.data() + (static_cast<size_t>(y) * static_cast<size_t>(sprite->width) + static_cast<size_t>(x)) * 4;
        };
        const int middle = sprite->width / 2;  // between the caption's tile and the switch
        int opaque = 0;
        for (int y = 0; y < sprite->height; ++y) {
            const uint8_t* p = at(middle, y);
            // Rows that are not fully opaque are passed over. The count after the loop demands
            // that more than half the rows were checked, so an empty picture cannot pass.
            if (p[3] < 255) continue;
            ++opaque;
            // Taking the smallest channel catches a wrap in any of the three: 260 stored in a byte
            // becomes 4, far below 120.
            EXPECT_GT(std::min({p[0], p[1], p[2]}), 120) << path << " row " << y;
            EXPECT_GE(p[2], p[0]) << path << " row " << y;
        }
        EXPECT_GT(opaque, sprite->height / 2) << path;
        // A point inside the left tile, given as shares of the size: in a 500 by 100 picture it is
        // x 20, y 40.
        const uint8_t* tile = at(sprite->width / 25, sprite->height * 2 / 5);
        ASSERT_EQ(tile[3], 255) << path;
        // The end of the path decides which state the tile must show. The bytes are widened to int
        // in these sums, so adding 60 or going below zero does not wrap.
        if (std::string(path).ends_with("_on")) {
            EXPECT_GT(tile[2], tile[0] + 60) << path;
        } else {
            EXPECT_LE(std::abs(tile[0] - tile[2]), 40) << path;
        }
    }
}

}  // namespace
