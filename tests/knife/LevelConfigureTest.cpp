// The level draw and the juice colours.
#include <gtest/gtest.h>

#include <set>

#include "knife/LevelConfigure.h"
#include "platform/core/Random.h"

using knife::LevelConfigure;

namespace {

// The generator is seeded before each draw, so a failure can be repeated. With exactly six kinds
// nothing is culled and the order is the same for every seed; the three targets must be distinct
// and come from those six.
TEST(LevelConfigureTest, SixKindsPlayInOrderWithThreeDistinctTargets) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        LevelConfigure config(3, 6);
        auto fruits = config.randomeFruit();
        EXPECT_EQ(fruits, (std::vector<std::string>{"fruit_1", "fruit_2", "fruit_3", "fruit_4", "fruit_5", "fruit_6"}));
        ASSERT_TRUE(config.PassFruit());
        const auto& targets = *config.PassFruit();
        ASSERT_EQ(targets.size(), 3u);
        std::set<std::string> distinct(targets.begin(), targets.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (const auto& t : targets) EXPECT_NE(std::find(fruits.begin(), fruits.end(), t), fruits.end());
    }
}

// Three of nine kinds are dropped. The set of orders must hold more than one entry after twenty
// seeds, which a fixed choice would fail.
TEST(LevelConfigureTest, NineKindsAreCulledToSixInDrawOrder) {
    std::set<std::vector<std::string>> orders;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        LevelConfigure config(7, 9);
        auto fruits = config.randomeFruit();
        ASSERT_EQ(fruits.size(), 6u);
        EXPECT_EQ(std::set<std::string>(fruits.begin(), fruits.end()).size(), 6u);
        ASSERT_TRUE(config.PassFruit());
        EXPECT_EQ(config.PassFruit()->size(), 3u);
        orders.insert(fruits);
    }
    EXPECT_GT(orders.size(), 1u) << "the survivors are drawn at random";
}

// Five kinds are below the six a level plays: all five are returned and the target list stays
// unset. A request for 12 is capped at nine, and -1 gives an empty list, not a null one.
TEST(LevelConfigureTest, TooFewKindsDrawNoTargetsAndTooManyTakeAllNine) {
    LevelConfigure few(1, 5);
    EXPECT_EQ(few.randomeFruit().size(), 5u);
    EXPECT_FALSE(few.PassFruit());

    LevelConfigure many(1, 12);
    many.getAllSkyFruitInfo(12);
    ASSERT_TRUE(many.fruitName);
    EXPECT_EQ(many.fruitName->size(), 9u);
    many.getAllSkyFruitInfo(-1);
    EXPECT_TRUE(many.fruitName->empty());
}

// The lookup matches the full name with its "(Clone)" suffix; without it, or for gold, the answer
// is white.
TEST(LevelConfigureTest, JuiceColoursByObjectName) {
    EXPECT_EQ(LevelConfigure::getFruitColor("fruit_3(Clone)"), (platform::Color{1, 0.5607f, 0.4392f, 1}));
    EXPECT_EQ(LevelConfigure::getFruitColor("fruit_3"), platform::Color::White());
    EXPECT_EQ(LevelConfigure::getFruitColor("bullion(Clone)"), platform::Color::White());
    for (int i = 1; i <= 9; ++i) {
        platform::Color c = LevelConfigure::getFruitColor("fruit_" + std::to_string(i) + "(Clone)");
        // White doubles as the answer for an unknown name, so a fruit that came out white would be
        // missing its colour.
        EXPECT_NE(c, platform::Color::White()) << i;
        EXPECT_LE(c.b, 1.0f);
    }
}

}  // namespace
