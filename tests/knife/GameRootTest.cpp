// The controller: run states, level set-up, the cut sequence, speeds, the bowl penalty, targets.
#include <gtest/gtest.h>

#include "knife/CameraFollow.h"
#include "knife/FruitCreator.h"
#include "knife/GameData.h"
#include "knife/Kinef.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "knife/SplashEffects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/knife/KnifeFixture.h"

using namespace knife;
using platform::HapticPulse;

namespace {

class GameRootTest : public knifetest::KnifeScene {
protected:
    int Pulses(HapticPulse kind) {
        const auto& p = h.haptics().pulses();
        return static_cast<int>(std::count(p.begin(), p.end(), kind));
    }
};

TEST_F(GameRootTest, LaunchIsAttractModeWithALevelDrawn) {
    // Two flags tell the states apart: in attract mode the controller is started but the player is
    // not, and in a real run both are.
    EXPECT_TRUE(root().GameStart());
    EXPECT_FALSE(root().player->GameStart());
    EXPECT_FALSE(root().kinef->CrashMode);
    EXPECT_EQ(root().RandSelectFruits().size(), 3u);
    EXPECT_EQ(root().RandSixFruits().size(), 6u);
    EXPECT_EQ(platform::Application::targetFrameRate(), 35);
    // Touches do nothing in attract mode.
    h.Hold(20);
    EXPECT_FLOAT_EQ(root().getFillValue(), 0);
    EXPECT_FALSE(root().kinef->InCycle());
}

// One row of the state table: act carries out the whole sequence of calls, and the three flags are
// what must hold at its end. The lambdas capture nothing, so they convert to a plain function
// pointer.
struct StateCase {
    const char* name;
    void (*act)(GameRoot&);
    bool gameStart, playerStart, crash;
};

class RunStates : public GameRootTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RunStates, EachOperationSetsItsState) {
    const StateCase& c = GetParam();
    c.act(root());
    EXPECT_EQ(root().GameStart(), c.gameStart);
    EXPECT_EQ(root().player->GameStart(), c.playerStart);
    EXPECT_EQ(root().kinef->CrashMode, c.crash);
}

// Only the stopped state has CrashMode on. Both ways out of it, continuing and going back to
// attract mode, must clear it, or the knife would stay locked in the next run.
INSTANTIATE_TEST_SUITE_P(
    Controller, RunStates,
    ::testing::Values(StateCase{"attract", [](GameRoot& r) { r.setGameStart(false); }, true, false, false},
                      StateCase{"playing", [](GameRoot& r) { r.setGameStart(true); }, true, true, false},
                      StateCase{"stopped", [](GameRoot& r) { r.setGameStart(true), r.setGameEnd(); }, false, false, true},
                      StateCase{"continued",
                                [](GameRoot& r) { r.setGameStart(true), r.setGameEnd(), r.setGameContinue(); }, true,
                                true, false},
                      StateCase{"attract after end",
                                [](GameRoot& r) { r.setGameStart(true), r.setGameEnd(), r.setGameStart(false); }, true,
                                false, false}),
    [](const ::testing::TestParamInfo<StateCase>& p) {
        std::string n = p.param.name;
        // gtest allows only letters, digits and underscores in these names, so "attract after end"
        // becomes "attract_after_end".
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(GameRootTest, ContinueKeepsTheRunWhileANewStartRedraws) {
    root().setGameStart(true);
    root().CurtScore(250);
    // auto makes a copy here, so the names can still be compared after the controller has changed
    // its own list.
    auto targets = root().RandSelectFruits();
    root().setFruitsComplete(targets[0].name);
    root().setGameEnd();
    root().setGameContinue();
    EXPECT_EQ(root().CurtScore(), 250);
    ASSERT_EQ(root().RandSelectFruits().size(), 3u);
    EXPECT_TRUE(root().RandSelectFruits()[0].complete);
    EXPECT_EQ(root().RandSelectFruits()[0].name, targets[0].name);

    root().setGameStart(false);
    // Back to 0, then the HUD's one draw of 5 to 9 at the multiplier of the tier left behind.
    EXPECT_GE(root().CurtScore(), 5);
    EXPECT_LE(root().CurtScore(), 45);
    for (const auto& t : root().RandSelectFruits()) EXPECT_FALSE(t.complete);
}

TEST_F(GameRootTest, GoldLevelsHaveOneGoldTarget) {
    // The levels lie on both sides of two multiples of five: 5 and 10 are gold, 4 and 11 are not.
    // The level is stored before each start because the start draws the targets from it.
    for (int level : {4, 5, 10, 11}) {
        GameData::setCurrentLevel(level);
        root().setGameStart(true);
        bool gold = level % 5 == 0;
        ASSERT_EQ(root().RandSelectFruits().size(), gold ? 1u : 3u) << level;
        if (gold) {
            EXPECT_EQ(root().RandSelectFruits()[0].name, "bullion(Clone)");
            EXPECT_EQ(root().RandSelectFruits()[0].orignName, "bullion");
            EXPECT_EQ(root().RandSixFruits(), std::vector<std::string>{"bullion"});
        }
    }
}

TEST_F(GameRootTest, TargetBookkeeping) {
    // The same fruit is listed twice on purpose, to show that one cut completes one entry.
    root().RandSelectFruits({{"fruit_2(Clone)", "fruit_2", false},
                             {"fruit_2(Clone)", "fruit_2", false},
                             {"fruit_5(Clone)", "fruit_5", false}});
    root().setFruitsComplete("fruit_2(Clone)");
    EXPECT_TRUE(root().RandSelectFruits()[0].complete);
    EXPECT_FALSE(root().RandSelectFruits()[1].complete) << "only the first match";
    // The unfinished targets come back in list order and by orignName, without the "(Clone)" that
    // setFruitsComplete matches on.
    EXPECT_EQ(root().getUnCompleteFruit(), (std::vector<std::string>{"fruit_2", "fruit_5"}));
    // fruit_9 is no target and changes nothing. The next fruit_2 finds the first entry, which is
    // already complete, and stops there, so the second entry stays open. fruit_5 is then
    // completed, and one target is left.
    root().setFruitsComplete("fruit_9(Clone)");
    root().setFruitsComplete("fruit_2(Clone)");
    root().setFruitsComplete("fruit_5(Clone)");
    EXPECT_EQ(root().getUnCompleteFruit().size(), 1u);
    root().setFruitsComplete("fruit_2(Clone)");
    EXPECT_EQ(root().getUnCompleteFruit().size(), 1u) << "the first match is already complete";
}

struct SpeedCase {
    int level;
    float rotateTime, placer, camera;
};

class SpeedTable : public GameRootTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTable, LevelSetsKnifePlacerAndCamera) {
    // -1 is a value that no level sets, so a speed that was never written can be told from one
    // that was.
    root().kinef->rotateTime = -1;
    root().fruitC->speed = -1;
    root().camerF->speed = -1;
    const SpeedCase& c = GetParam();
    root().ChangeKinefSpeed(c.level);
    EXPECT_FLOAT_EQ(root().kinef->rotateTime, c.rotateTime);
    EXPECT_FLOAT_EQ(root().fruitC->speed, c.placer);
    EXPECT_FLOAT_EQ(root().camerF->speed, c.camera);
}

// Levels 1 to 5 each have their own three speeds. The rows for 0 and 6 expect -1 throughout: a
// level outside that range leaves the speeds as they are instead of taking the nearest row.
INSTANTIATE_TEST_SUITE_P(Controller, SpeedTable,
                         ::testing::Values(SpeedCase{1, 10, 2.6f, 2.2f}, SpeedCase{2, 15, 2.9f, 2.4f},
                                           SpeedCase{3, 20, 3.2f, 2.6f}, SpeedCase{4, 22, 3.6f, 2.8f},
                                           SpeedCase{5, 30, 3.9f, 3.0f}, SpeedCase{0, -1, -1, -1},
                                           SpeedCase{6, -1, -1, -1}));

TEST_F(GameRootTest, BowlPenaltyTakesFeverAndLiftsTheKnifeForOneSecond) {
    struct Case {
        float before, after;
    };
    // The penalty is 0.2 and the fill is held between 0 and 1: 0.15 would fall below zero and
    // gives 0, 0.9 gives 0.7, and 1.5 counts as a full 1 and gives 0.8.
    for (Case c : {Case{0.15f, 0}, Case{0.9f, 0.7f}, Case{1.5f, 0.8f}}) {
        root().pressTime->GetFill(c.before);
        root().setTrrigerObstacleProgress();
        EXPECT_NEAR(root().getFillValue(), c.after, 1e-6) << c.before;
    }
    // The start clears the CrashMode left by the penalties in the loop, so the flag checked below
    // comes from the one call that follows. It also leaves attract mode, where touches are
    // ignored.
    root().setGameStart(true);
    root().setTrrigerObstacleProgress();
    EXPECT_TRUE(root().kinef->CrashMode);
    // The finger goes down once and stays down. The knife must ignore it during the lift and then
    // chop without a new press.
    h.PointerDown();
    for (int frame = 1; frame <= 35; ++frame) {  // 35 frames: one second
        h.Step(1);
        ASSERT_FALSE(root().kinef->InCycle()) << frame;
    }
    // The lift left the knife rising, so the first free frame only cancels; the next one chops.
    h.Step(3);
    EXPECT_FALSE(root().kinef->CrashMode);
    EXPECT_TRUE(root().kinef->InCycle());
}

TEST_F(GameRootTest, CutFromTheFrontThrowsEverySliceOneEvery006Seconds) {
    auto slices = MakeFruit("fruit_3(Clone)", 6);
    // Splashes already showing are counted first, so that only those added by this cut are
    // compared.
    int splashes = ActiveSplashes();
    root().StartCutEffect(0, slices);
    EXPECT_TRUE(root().active);
    EXPECT_TRUE(Released(slices[0])) << "the first slice goes inside the call";
    EXPECT_FALSE(Released(slices[1]));
    for (int i = 1; i < 6; ++i) {
        // The 0.06 s wait in frames: two are 0.057 s, just too short, and the third reaches 0.086
        // s. Each further slice therefore goes on every third frame, the sixth on frame 15.
        h.Step(2);
        EXPECT_FALSE(Released(slices[i])) << i;
        h.Step(1);
        EXPECT_TRUE(Released(slices[i])) << i;
    }
    for (auto& [i, p] : slices) EXPECT_TRUE(ThrownForward(p)) << i;
    EXPECT_EQ(Pulses(HapticPulse::Selection), 6);
    EXPECT_EQ(ActiveSplashes() - splashes, 6) << "one juice splash per slice, each shown for 2 s";
    EXPECT_TRUE(root().active);
    // The wait also follows the last slice, so the sequence ends three frames after it. Until then
    // active stays true and the cut handle stays valid.
    h.Step(3);
    EXPECT_FALSE(root().active) << "the sequence ended and reset the blade";
    EXPECT_FALSE(root().cut.valid());
    ASSERT_TRUE(root().kinef->collider);
    EXPECT_TRUE(root().kinef->collider->enabled());
}

TEST_F(GameRootTest, SlicesDestroyedDuringACutArePassedOverAndTheBladeComesBack) {
    auto slices = MakeFruit("fruit_2(Clone)", 6);
    root().StartCutEffect(0, slices);
    h.Step(1);
    // DestroyImmediate removes the slices within this frame, before the sequence reaches them;
    // slice 0 is already gone and slice 1 is due on frame 3.
    platform::DestroyImmediate(slices[2]->gameObject());
    platform::DestroyImmediate(slices[3]->gameObject());
    // Slices that are gone cost no wait. Slice 1 goes on frame 3, slice 4 on frame 6 and slice 5
    // on frame 9, and the sequence ends on frame 12 of the 13 run. With a wait for even one of the
    // gone slices it would still be active here.
    h.Step(12);
    EXPECT_TRUE(Released(slices[4]));
    EXPECT_TRUE(Released(slices[5]));
    EXPECT_FALSE(root().active) << "the sequence ended and reset the blade";
    EXPECT_FALSE(root().cut.valid());
    EXPECT_FALSE(h.log().Contains("null or destroyed")) << "no slice that is gone is touched";
}

TEST_F(GameRootTest, CutFurtherBackDropsFromTheTouchedSlice) {
    auto slices = MakeFruit("fruit_1(Clone)", 8);
    // A start index above 0 is the other kind of cut: slices 0 to 4 stay in place, and 5, 6 and 7
    // drop without being thrown forward, which gives the three pulses.
    root().StartCutEffect(5, slices);
    h.Step(12);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Released(slices[i]), i >= 5) << i;
        EXPECT_FALSE(ThrownForward(slices[i])) << i;
    }
    EXPECT_EQ(Pulses(HapticPulse::Selection), 3);
}

TEST_F(GameRootTest, SecondCutIsRefusedWhileOneRuns) {
    auto a = MakeFruit("fruit_1(Clone)", 4);
    auto b = MakeFruit("fruit_2(Clone)", 4);
    root().StartCutEffect(0, a);
    root().StartCutEffect(0, b);
    // The first cut of four slices is over after about 12 frames. The remaining ones would be
    // enough for a queued second cut to release b[0], so this shows that the call is dropped, not
    // put off.
    h.Step(20);
    EXPECT_FALSE(Released(b[0]));
    EXPECT_TRUE(Released(a[3]));
}

TEST_F(GameRootTest, ReleasingTheFingerStopsTheCut) {
    root().setGameStart(true);
    // The finger must already be down in a running game, so that lifting it later is seen as a
    // release.
    h.Hold(2);
    auto slices = MakeFruit("fruit_4(Clone)", 6);
    // getCollider fills kinef->collider, which the next line uses.
    root().kinef->getCollider();
    root().kinef->collider->enabled(false);  // the blade switches itself off when it starts a cut
    root().StartCutEffect(0, slices);
    h.Step(3);
    h.PointerUp();
    // Slice 1 went on frame 3, just before the release. Slice 3 would have been due on frame 9,
    // well within the 13 frames run, so its staying shows that the cut really stopped.
    h.Step(10);
    EXPECT_TRUE(Released(slices[1]));
    EXPECT_FALSE(Released(slices[3]));
    EXPECT_FALSE(root().cut.valid());
    EXPECT_FALSE(root().active);
    // The collider is looked up on the blade object itself, so the check does not depend on what
    // kinef->collider holds after the reset.
    auto* blade = root().kinef->transform().Find("kinef_1")->gameObject().GetComponent<platform::BoxCollider>();
    EXPECT_TRUE(blade->enabled());
}

TEST_F(GameRootTest, HapticsFollowTheSettingAndComeBackOnReload) {
    root().snake = false;
    root().SuccedVibrations();
    root().FalsedVibrations();
    root().TriggerWarning();
    root().TriggerLightImpact();
    EXPECT_TRUE(h.haptics().pulses().empty());
    // The reload creates a new controller, and snake is on again without being set. root() is
    // called afresh on each line, so the calls below reach the new one.
    h.LoadScene(scenes::kKnifeScene);
    ASSERT_TRUE(root().snake);
    root().SuccedVibrations();
    root().FalsedVibrations();
    root().TriggerWarning();
    root().TriggerLightImpact();
    // Nothing was recorded while haptics were off, so the whole list must be these four, one per
    // call and in call order.
    EXPECT_EQ(h.haptics().pulses(), (std::vector<HapticPulse>{HapticPulse::Success, HapticPulse::Failure,
                                                               HapticPulse::Selection, HapticPulse::LightImpact}));
}

}  // namespace
