// Whole runs in the real scene: a careless finger that ends on a gear, and a level won once the
// targets are complete, as the HUD completes them.
#include <gtest/gtest.h>

#include "knife/GameData.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::HapticPulse;

namespace {

class KnifeRunTest : public knifetest::KnifeWorld {};

TEST_F(KnifeRunTest, HoldingThroughEverythingEndsOnAGear) {
    StartRun();
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([&] { return !root().GameStart(); }, 120.0f)) << "sooner or later a gear is chopped";
    EXPECT_EQ(Pulses(HapticPulse::Failure), 1);
    EXPECT_EQ(Pulses(HapticPulse::Success), 0);
    EXPECT_GT(Pulses(HapticPulse::Selection), 0) << "fruit was cut on the way";
    h.RunFor(2.0f);
    EXPECT_EQ(GameData::getCurrentLevel(), 1);
    // The player declines the continue and goes back to the menu; the world runs behind it again.
    root().setGameStart(false);
    EXPECT_TRUE(root().GameStart());
    EXPECT_FALSE(root().kinef->CrashMode);
}

TEST_F(KnifeRunTest, CompletedTargetsPlaceTheBoardAndTheWonLevelReloads) {
    StartRun();
    // A handle to the old controller: it reads null once the scene has been reloaded.
    platform::Ref<GameRoot> scene = GameRoot::ins;
    // Chop for a while, then complete the targets as the HUD does when their bars fill.
    h.PointerDown();
    h.RunFor(0.5f);
    h.PointerUp();
    for (const auto& t : root().RandSelectFruits()) root().setFruitsComplete(t.name);
    EXPECT_TRUE(root().getUnCompleteFruit().empty());
    // The raised knife passes bowls and gears; only the board stops it.
    ASSERT_TRUE(h.RunUntil([&] { return Pulses(HapticPulse::Success) > 0; }, 90.0f)) << "the board is reached";
    EXPECT_TRUE(root().fruitC->Complete1());
    ASSERT_TRUE(h.RunUntil([] { return GameData::getCurrentLevel() == 2; }, 5.0f));
    EXPECT_EQ(h.prefs().GetInt("LEVEL", 0), 2);
    h.Step(2);
    EXPECT_FALSE(scene) << "the next level plays in a fresh scene";
    EXPECT_TRUE(GameRoot::ins);
    EXPECT_FALSE(root().fruitC->Complete1());
}

}  // namespace
