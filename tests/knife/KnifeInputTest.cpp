// The finger, the knife's chop cycle, the fever meter and the knife skins.
#include <gtest/gtest.h>

#include "knife/GameData.h"
#include "knife/Kinef.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "platform/physics/BoxCollider.h"
#include "tests/knife/KnifeFixture.h"

using namespace knife;

namespace {

// The base class has already loaded the scene and stepped once when SetUp runs. SetUp then starts
// the run, sets the speed and steps with no finger down, so the tests begin with an idle knife and
// an empty meter.
class KnifeInputTest : public knifetest::KnifeScene {
protected:
    void SetUp() override {
        root().setGameStart(true);
        root().ChangeKinefSpeed(1);  // what the HUD does when it resets
        h.Step(1);
    }
    PresTime& meter() { return *root().pressTime; }
    Kinef& kinef() { return *root().kinef; }
};

TEST_F(KnifeInputTest, HeldFramesFillTheMeterAsTheFeverTableSays) {
    // Frames 1-5 count, the 6th starts filling with two increments, then 0.1 a frame up to 0.9.
    // The meter also drains 0.01 per second, a hair each frame.
    h.Hold(5);
    EXPECT_FLOAT_EQ(meter().GetFill(), 0);
    h.Step(1);
    EXPECT_NEAR(meter().GetFill(), 0.2f, 1e-3);
    h.Step(1);
    EXPECT_NEAR(meter().GetFill(), 0.3f, 1e-3);
    // Only about six of these twenty frames are needed to go from 0.3 to 0.9; the rest show that
    // the fill stops there.
    h.Step(20);
    EXPECT_NEAR(meter().GetFill(), 0.9f, 1e-3);
}

// Ten seconds at 0.01 a second take 0.5 down to 0.4. From 0.001, five frames at 35 a second drain
// about 0.0014, enough to empty it, and emptying resets both the count and the fire flag.
TEST_F(KnifeInputTest, MeterDrainsAndStartsCountingAgainWhenEmpty) {
    meter().GetFill(0.5f);
    meter().accFire = true;
    meter().numKills = 40;
    h.RunFor(10.0f);
    EXPECT_NEAR(meter().GetFill(), 0.4f, 1e-3);
    meter().GetFill(0.001f);
    h.Step(5);
    EXPECT_EQ(meter().numKills, 0);
    EXPECT_FALSE(meter().IsAccFire());
}

// Eight held frames get past the counting stage and set the fire flag. Starting a level zeroes the
// fill but keeps that flag, so the next hold adds 0.1 at once instead of counting five frames
// first.
TEST_F(KnifeInputTest, LevelSetUpClearsOnlyTheFill) {
    h.Hold(8);
    h.PointerUp();
    h.Step(1);
    root().setGameStart(true);
    EXPECT_FLOAT_EQ(meter().GetFill(), 0);
    EXPECT_TRUE(meter().IsAccFire());
    h.Hold(1);
    EXPECT_NEAR(meter().GetFill(), 0.1f, 1e-3) << "the first held frame of the next run already adds";
}

// The z angle grows as the knife goes down, so the lowered pose has the larger z. Lifting the
// finger must turn the knife round in the next frame, without finishing the chop.
TEST_F(KnifeInputTest, HoldingChopsAndLiftingRaisesAtOnce) {
    platform::Transform& t = kinef().transform();
    h.Hold(1);
    EXPECT_TRUE(kinef().Falling());
    float z0 = t.localEulerAngles().z;
    h.Step(1);
    EXPECT_GT(t.localEulerAngles().z, z0) << "on its way down";
    h.PointerUp();
    h.Step(1);
    EXPECT_TRUE(kinef().Raising());
    EXPECT_FALSE(kinef().Falling());
    h.Step(30);
    EXPECT_FALSE(kinef().InCycle());
    EXPECT_NEAR(t.localEulerAngles().z, kinef().raiser_Position.z, 0.01);

    // Held, the knife keeps chopping: down near the lowered pose and back up, again and again.
    int chops = 0;
    // Two thresholds keep one chop from counting twice: it counts within 20 degrees of the lowered
    // pose, and the next can count only after a return to within 10 of the raised one.
    bool low = false;
    h.PointerDown();
    for (int i = 0; i < 140; ++i) {
        h.Step(1);
        float z = t.localEulerAngles().z;
        if (!low && z > kinef().fall_Position.z - 20) {
            low = true;
            ++chops;
        } else if (low && z < kinef().raiser_Position.z + 10) {
            low = false;
        }
    }
    EXPECT_GE(chops, 3);
}

// Twenty held frames would bring the meter to its limit in a running game, so a fill of 0 shows
// the touches were ignored.
TEST_F(KnifeInputTest, StoppedRunIgnoresTouches) {
    root().setGameEnd();
    h.Hold(20);
    EXPECT_FALSE(kinef().InCycle());
    EXPECT_FLOAT_EQ(meter().GetFill(), 0);
}

TEST_F(KnifeInputTest, SkinsShowTheSelection) {
    // Gathers the names of all active children, so each comparison also fails if a previous skin
    // was left showing.
    auto shown = [&] {
        std::vector<std::string> names;
        platform::Transform& t = kinef().transform();
        for (int i = 0; i < t.childCount(); ++i) {
            if (t.GetChild(i).gameObject().activeSelf()) names.push_back(t.GetChild(i).gameObject().name());
        }
        return names;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"kinef_1"});
    GameData::SetSelectKinefSkin(2);
    root().ChangeKinefSkin();
    EXPECT_EQ(shown(), std::vector<std::string>{"kinef_2"});
    // A name passed in wins over the stored selection, which is still 2 here.
    root().ChangeKinefSkin("kinef_4");
    EXPECT_EQ(shown(), std::vector<std::string>{"kinef_4"});
    GameData::SetSelectKinefSkin(0);
    root().ChangeKinefSkin();
    EXPECT_EQ(shown(), std::vector<std::string>{"kinef_1"}) << "no stored selection shows skin 1";
    // Called again after the skin change, so that the collider belongs to the blade now visible.
    kinef().getCollider();
    ASSERT_TRUE(kinef().collider);
    EXPECT_EQ(kinef().collider->gameObject().name(), "kinef_1") << "the blade of the skin shown";
}

}  // namespace
