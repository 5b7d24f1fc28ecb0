// The object library on its own: every kind shows each of the four changes over an area a player
// can see and in colours that differ enough to notice, and point names find the kinds they mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "investigation/art/ArtObjects.h"
#include "investigation/art/LevelArt.h"
#include "platform/render/PixelCanvas.h"

using namespace investigation;

namespace {

constexpr int kSide = 160;

// A kind drawn at its natural size in the middle of a wall-coloured square; `present` false
// leaves the square bare (the picture of an add or a remove without the object).
platform::PixelCanvas Drawn(const std::string& kind, bool present, const ArtObjects::Style& style) {
    platform::PixelCanvas c(kSide, kSide, platform::Color{0.55f, 0.5f, 0.45f, 1.0f});
    if (present) ArtObjects::Draw(c, kind, {kSide / 2.0f, kSide / 2.0f}, ArtObjects::NaturalSize(kind), style);
    return c;
}

struct Difference {
    int width = 0, height = 0;
    double meanDistance = 0;  // the mean largest channel difference over the pixels that differ
};

Difference Compare(const platform::PixelCanvas& a, const platform::PixelCanvas& b) {
    int x0 = kSide, y0 = kSide, x1 = -1, y1 = -1, count = 0;
    double sum = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            int d = 0;
            for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(static_cast<int>(p[i]) - static_cast<int>(q[i])));
            if (d == 0) continue;
            ++count, sum += d;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (count == 0) return {};
    return {x1 - x0 + 1, y1 - y0 + 1, sum / count};
}

// The things of museums, libraries and studios.
const std::vector<std::string> kCollection = {"painting", "statue", "vase",   "medal",   "globe",   "inkwell", "candlestick",
                                              "decanter", "ladder", "easel",  "brush",   "palette", "letter"};

TEST(ArtObjectsTest, TheCollectionShowsEveryChangeWideAndClearEnoughToSee) {
    // At its natural size a difference must be at least as wide and high as the level check asks,
    // and its pixels must change by more than a faint tint.
    constexpr double kLeastMeanDistance = 13;
    for (const std::string& kind : kCollection) {
        const ArtObjects::Style style = ArtObjects::DefaultStyle(kind, 7);
        ArtObjects::Style reshaped = style;
        reshaped.alternate = true;
        struct Case {
            const char* change;
            platform::PixelCanvas first, second;
        };
        const Case cases[] = {
            {"add", Drawn(kind, false, style), Drawn(kind, true, style)},
            {"recolour", Drawn(kind, true, style), Drawn(kind, true, ArtObjects::Recoloured(style))},
            {"reshape", Drawn(kind, true, style), Drawn(kind, true, reshaped)},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(kind + " " + c.change);
            const Difference d = Compare(c.first, c.second);
            EXPECT_GE(d.width, LevelArt::kMinDifference);
            EXPECT_GE(d.height, LevelArt::kMinDifference);
            EXPECT_GE(d.meanDistance, kLeastMeanDistance);
            EXPECT_LE(d.width, static_cast<int>(std::ceil(ArtObjects::NaturalSize(kind))) + 1) << "drawn beyond its square";
        }
    }
}

TEST(ArtObjectsTest, TheNewCollectionKeepsBelievableSizesAndPlaces) {
    using P = ArtObjects::Placement;
    struct Case {
        const char* kind;
        P placement;
    };
    const Case cases[] = {{"painting", P::Hangs},  {"statue", P::Stands},      {"vase", P::Stands},
                          {"medal", P::Stands},    {"globe", P::Stands},       {"inkwell", P::Stands},
                          {"candlestick", P::Stands}, {"decanter", P::Stands}, {"ladder", P::Floor},
                          {"easel", P::Floor},     {"brush", P::Stands},       {"palette", P::Stands},
                          {"letter", P::Stands}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(ArtObjects::Knows(c.kind));
        EXPECT_EQ(ArtObjects::PlacementOf(c.kind), c.placement);
    }
    // Smaller than, as large as, larger than.
    EXPECT_LT(ArtObjects::NaturalSize("medal"), ArtObjects::NaturalSize("inkwell"));
    EXPECT_LT(ArtObjects::NaturalSize("inkwell"), ArtObjects::NaturalSize("vase"));
    EXPECT_LT(ArtObjects::NaturalSize("vase"), ArtObjects::NaturalSize("statue"));
    EXPECT_EQ(ArtObjects::NaturalSize("easel"), ArtObjects::NaturalSize("case"));
    EXPECT_LE(ArtObjects::NaturalSize("medal"), ArtObjects::NaturalSize("ring"));
}

TEST(ArtObjectsTest, PointNamesFindTheKindsTheyMean) {
    const std::pair<const char*, const char*> cases[] = {
        {"wet_boots", "boot"},         {"gilt_frame", "frame"},       {"marble_bust", "statue"},
        {"paint_brush", "brush"},      {"brushes", "brush"},          {"ink_pot", "inkwell"},
        {"stolen_paintings", "painting"}, {"old_statues", "statue"},  {"vases", "vase"},
        {"war_medals", "medal"},       {"brass_candlesticks", "candlestick"}, {"portrait", "painting"},
        {"sealed_envelope", "letter"}, {"glasses", "glasses"},        {"rolling_ladder", "ladder"},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(ArtObjects::KindForName(name), kind) << name;
    for (const std::string& kind : ArtObjects::Kinds()) {
        // A kind's plural finds the kind, unless the plural is a kind of its own (glass, glasses).
        if (ArtObjects::Knows(kind + "s")) continue;
        EXPECT_EQ(ArtObjects::KindForName(kind + "s"), kind);
        EXPECT_EQ(ArtObjects::KindForName("the_" + kind), kind);
    }
}

TEST(ArtObjectsTest, ANameThatSuggestsNothingGetsAnEverydayThing) {
    // So a book's unnamed points keep their looks however the library grows, and no painting or
    // easel turns up on a shore by chance.
    for (int i = 0; i < 200; ++i) {
        const std::string kind = ArtObjects::KindForName("nothing_" + std::to_string(i));
        EXPECT_TRUE(ArtObjects::Knows(kind)) << kind;
        EXPECT_EQ(std::count(kCollection.begin(), kCollection.end(), kind), 0) << kind;
    }
}

}  // namespace
