// The blade in the real scene: cutting fruit front to back or from the touched slice, the bowl and
// gear obstacles, the finish board, and the object pool behind them.
#include <gtest/gtest.h>

#include "knife/FruitItem.h"
#include "knife/KinefTrigger.h"
#include "knife/Player.h"
#include "knife/PresTime.h"
#include "knife/SplashEffects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::GameObject;
using platform::HapticPulse;

namespace {

// The knife scene is run frame by frame: a test places a fruit or obstacle at a distance from the
// blade, holds the pointer down and watches slices, haptic pulses, the meter and the run state.
// SetUp holds the world still, and tests that need movement release it with ChangeKinefSpeed(1).
// The later tests turn to ObjectPool, whose lists are shared and keyed by template name plus
// "(Clone)", following objects as they are returned, reused, destroyed or left over from a reload.
class CuttingTest : public knifetest::KnifeWorld {
protected:
    // Leaves a started run whose world stands still, so a distance given to Place still holds
    // while the knife comes down.
    void SetUp() override {
        StartRun();
        HoldTheWorld();
        h.Step(1);
    }
    // Needs a kinef_1 child with a BoxCollider under the knife, since neither lookup is checked
    // before it is dereferenced.
    platform::BoxCollider& Blade() {
        return *Knife().Find("kinef_1")->gameObject().GetComponent<platform::BoxCollider>();
    }
};

struct CutCase {
    const char* fruit;
    int touched;
    int firstCut;  // where the sequence starts
};

// Combines the scene set-up with a parameter, so each CutCase runs as a separate test with its own
// SetUp.
class CutFromTheTouchedSlice : public CuttingTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutFromTheTouchedSlice, FrontThrowsTheWholeFruitFurtherBackDropsFromThere) {
    const CutCase& c = GetParam();
    GameObject& fruit = Place(c.fruit, 2);
    h.Step(1);  // the fruit and its slices start up
    auto slices = Slices(fruit);
    const int n = static_cast<int>(slices.size());
    PutSliceUnderBlade(fruit, c.touched);
    // Counted before the cut, so that only the splashes it adds are compared later.
    const int splashes = ActiveSplashes();

    h.PointerDown();
    // -1 marks a slice that has not come loose; the loop below writes the time of the first frame
    // in which it has.
    std::vector<float> cutAt(n, -1);
    bool started = false;
    for (int frame = 0; frame < 200; ++frame) {
        h.Step(1);
        for (int i = 0; i < n; ++i) {
            if (cutAt[i] < 0 && Loose(slices[i])) cutAt[i] = platform::Time::time();
        }
        // The sequence is also invalid before the blade arrives, so started is needed to keep the
        // loop from ending on its first frame. The slices are scanned before the break, which
        // records those freed in the last frame too.
        if (root().cut.valid()) started = true;
        if (started && !root().cut.valid()) break;
    }
    h.PointerUp();
    ASSERT_TRUE(started) << "the lowered blade reached the fruit";

    // With CutCase{"fruit_5", 4, 4}, slices 0 to 3 must keep their -1 and every slice from 4 on
    // must have a time.
    for (int i = 0; i < n; ++i) EXPECT_EQ(cutAt[i] >= 0, i >= c.firstCut) << "slice " << i;
    // Slices follow one another every 0.06 s, but a cut is only seen at the end of a frame, so a
    // gap may be longer by less than one frame. The small allowance below 0.06 is for float
    // rounding.
    for (int i = c.firstCut + 1; i < n; ++i) {
        const float gap = cutAt[i] - cutAt[i - 1];
        EXPECT_GE(gap, 0.06f - 1e-4f) << i;
        EXPECT_LT(gap, 0.06f + harness::kFrame) << i;
    }
    for (int i = c.firstCut; i < n; ++i) {
        // Thrown slices fly ahead along the track; dropped ones only fall.
        const float vz = slices[i]->rig->velocity.z;
        // A cut that starts at slice 0 throws the slices, and forward along the track is negative
        // z, so faster means below -6. A cut from further back gives them no speed along z at all.
        if (c.firstCut == 0) {
            EXPECT_LE(vz, -6.0f) << i;
        } else {
            EXPECT_FLOAT_EQ(vz, 0) << i;
        }
    }
    EXPECT_EQ(Pulses(HapticPulse::Selection), n - c.firstCut);
    EXPECT_EQ(ActiveSplashes() - splashes, n - c.firstCut) << "one juice splash a slice";
    EXPECT_TRUE(Blade().enabled()) << "the blade comes back on when the sequence ends";
}

// The first cut is either 0 or the touched slice itself. The two fruit_5 rows for slices 3 and 4
// mark the change: touching 3 still starts at the front, touching 4 starts at 4.
INSTANTIATE_TEST_SUITE_P(Blade, CutFromTheTouchedSlice,
                         ::testing::Values(CutCase{"fruit_3", 0, 0}, CutCase{"fruit_3", 2, 0}, CutCase{"fruit_5", 3, 0},
                                           CutCase{"fruit_5", 4, 4}, CutCase{"fruit_5", 6, 6},
                                           CutCase{"fruit_7", 9, 9}));

TEST_F(CuttingTest, LettingGoRaisesTheKnifeAndStopsTheCut) {
    GameObject& fruit = Place("fruit_5", 2);
    h.Step(1);
    auto slices = Slices(fruit);
    PutSliceUnderBlade(fruit, 0);
    h.PointerDown();
    // Waiting for slice 1 puts the release in the middle of the sequence, with the slices from 2
    // on still to come.
    ASSERT_TRUE(h.RunUntil([&] { return Loose(slices[1]); }, 2.0f));
    h.PointerUp();
    h.Step(1);
    EXPECT_FALSE(root().cut.valid());
    EXPECT_FALSE(root().active);
    EXPECT_TRUE(Blade().enabled());
    EXPECT_TRUE(root().kinef->Raising());
    // Gives a sequence that had survived the release the chance to show itself by cutting slice 2.
    h.Step(20);
    for (size_t i = 2; i < slices.size(); ++i) EXPECT_FALSE(Loose(slices[i])) << i;
}

TEST_F(CuttingTest, ASecondFruitIsNotCutWhileASequenceRuns) {
    GameObject& a = Place("fruit_5", 2);
    h.Step(1);
    PutSliceUnderBlade(a, 0);
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([&] { return root().cut.valid(); }, 2.0f));
    // A fruit that reaches the blade while the first one is being cut stays whole.
    GameObject& b = Place("fruit_3", 0);
    h.Step(6);
    for (Piece* p : Slices(b)) EXPECT_FALSE(Loose(p));
}

TEST_F(CuttingTest, ABowlCostsFeverAndOneSecondOfNoChopping) {
    Place("Bowl2", 0);
    PresTime& meter = *root().pressTime;
    // With an argument GetFill changes the meter, without one it reads it. Starting at 0.6 leaves
    // room for the whole penalty of 0.2.
    meter.GetFill(0.6f);
    meter.killsToStarts = 100;  // no fill from the held frames, so the change is the penalty alone
    GameObject& burst = GameObject::Find("CameraRig")->transform().Find("BowlBurst")->gameObject();
    h.PointerDown();
    float before = 0;
    // The condition doubles as a recorder. Each pass without a pulse stores the meter, and the
    // pass that sees the hit returns before storing, so before keeps the last reading ahead of the
    // penalty.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (Pulses(HapticPulse::LightImpact) > 0) return true;
            before = meter.GetFill();
            return false;
        },
        2.0f));
    const float hitAt = platform::Time::time();
    // Held frames below the start count add nothing, so only the drain and the penalty move it.
    EXPECT_NEAR(meter.GetFill(), before - 0.2f, 1e-3);
    EXPECT_TRUE(root().kinef->CrashMode);
    EXPECT_TRUE(burst.activeSelf());
    EXPECT_TRUE(root().GameStart()) << "a bowl does not end the run";

    // The knife rises out of the bowl and, finger still down, does not chop again for a second.
    ASSERT_TRUE(h.RunUntil([&] { return !root().kinef->InCycle(); }, 1.0f));
    // Checked up to 0.98 s instead of a full second, which leaves room for frame timing. The knife
    // must then start a new chop within the next 0.2 s.
    while (platform::Time::time() - hitAt < 0.98f) {
        EXPECT_FALSE(root().kinef->InCycle()) << platform::Time::time() - hitAt;
        h.Step(1);
    }
    ASSERT_TRUE(h.RunUntil([&] { return root().kinef->InCycle(); }, 0.2f)) << "chopping again after 1 s";
    EXPECT_FALSE(root().kinef->CrashMode);
    EXPECT_FALSE(burst.activeSelf()) << "the burst shows for one second";
}

TEST_F(CuttingTest, AGearStopsTheWorldThenTheKnifeIsRestored) {
    root().ChangeKinefSpeed(1);  // the world moves again
    GameObject& gear = Place("Gear", 1.5f);
    platform::Transform& rig = GameObject::Find("CameraRig")->transform();
    platform::Transform& blade = *Knife().Find("kinef_1");
    // Found by position, so the broken blade has to remain the first child of kinef_1.
    GameObject& broken = blade.GetChild(0).gameObject();
    h.PointerDown();
    // The run ending is taken as the moment of the hit, because a gear stops the run where a bowl
    // does not.
    ASSERT_TRUE(h.RunUntil([&] { return !root().GameStart(); }, 3.0f)) << "the chopping knife hits the gear";
    EXPECT_EQ(Pulses(HapticPulse::Failure), 1);
    EXPECT_TRUE(root().kinef->CrashMode);
    EXPECT_FALSE(root().player->GameStart());
    EXPECT_TRUE(broken.activeSelf()) << "the blade breaks off";
    EXPECT_FALSE(blade.gameObject().GetComponent<platform::MeshRenderer>()->enabled());

    // Both positions are taken at the hit. The camera rig must still be exactly there half a
    // second later, while the broken blade must be higher.
    const platform::Vector3 stoppedAt = rig.position();
    const float brokenY = broken.transform().position().y;
    h.RunFor(0.5f);
    EXPECT_EQ(rig.position(), stoppedAt) << "the world stopped";
    EXPECT_GT(broken.transform().position().y, brokenY) << "thrown upwards";
    EXPECT_TRUE(gear.activeSelf());

    // Together with the half second above, this reaches 1.5 s after the hit.
    h.RunFor(1.0f);
    EXPECT_FALSE(gear.activeSelf()) << "1.5 s after the hit the gear is gone";
    const auto& pooled = ObjectPool::pool["Gear(Clone)"];
    // Looks for this very gear by address, since another object of the same name would prove
    // nothing.
    EXPECT_TRUE(std::any_of(pooled.begin(), pooled.end(), [&](const auto& r) { return r.get() == &gear; }))
        << "and back in the pool for the next placement";
    // The broken blade is made ready for another hit: hidden, back at its local origin, and
    // kinematic so that physics no longer moves it.
    EXPECT_FALSE(broken.activeSelf());
    EXPECT_EQ(broken.transform().localPosition(), platform::Vector3(0, 0, 0));
    EXPECT_TRUE(broken.GetComponent<platform::Rigidbody>()->isKinematic);
    EXPECT_TRUE(blade.gameObject().GetComponent<platform::MeshRenderer>()->enabled()) << "the knife is whole";
}

TEST_F(CuttingTest, TheCollectorPoolsWhatThePassedKnifeLeftAndDestroysFruit4) {
    root().ChangeKinefSpeed(1);
    // Behind the blade, in front of the collector that trails it.
    GameObject& kept = Place("fruit_3", -1.0f);
    GameObject& lost = Place("fruit_4", -1.0f);
    GameObject& bowl = Place("Bowl1", -1.0f);
    // The reference tests false once its object is destroyed, which the plain C++ reference lost
    // cannot show.
    platform::Ref<GameObject> lostRef = &lost;
    h.RunFor(1.5f);
    EXPECT_FALSE(kept.activeSelf());
    EXPECT_FALSE(bowl.activeSelf());
    EXPECT_FALSE(lostRef) << "a fruit_4 is destroyed, not pooled";
    EXPECT_EQ(ObjectPool::pool["fruit_3(Clone)"].back().get(), &kept);
    EXPECT_EQ(ObjectPool::pool["Bowl1(Clone)"].back().get(), &bowl);
    EXPECT_TRUE(ObjectPool::pool["fruit_4(Clone)"].empty());
    // With no pooled fruit_4 to take, placing one builds a new object that carries the same clone
    // name.
    GameObject& again = Place("fruit_4", 5);
    EXPECT_TRUE(again.activeSelf());
    EXPECT_EQ(again.name(), "fruit_4(Clone)");
}

TEST_F(CuttingTest, APooledFruitComesBackWholeAndIsCutFrontFirstAgain) {
    GameObject& fruit = Place("fruit_5", 2);
    h.Step(1);
    auto slices = Slices(fruit);
    // Local positions are noted while the fruit is untouched, as the measure for its state after
    // reuse.
    std::vector<platform::Vector3> start;
    for (Piece* p : slices) start.push_back(p->transform().localPosition());
    // Knocked about: cut loose, turned, scaled, fallen.
    for (Piece* p : slices) {
        p->GoForward();
        p->transform().rotation(platform::Quat::Euler(30, 40, 50));
        p->transform().localScale({2, 2, 2});
    }
    h.Step(10);
    ObjectPool::Return(fruit);
    EXPECT_FALSE(fruit.activeSelf());

    // Placed at 6 instead of 2, so the position check below proves that the new distance was
    // applied and not the old one kept.
    GameObject& again = Place("fruit_5", 6);
    ASSERT_EQ(&again, &fruit) << "the pooled object is reused";
    EXPECT_TRUE(again.activeSelf());
    EXPECT_NEAR(again.transform().position().z, BladePoint().z - 6, 1e-4);
    auto back = Slices(again);
    // Slices are compared index by index, so their order has to be restored along with their
    // places.
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_FALSE(Loose(back[i])) << i;
        EXPECT_NEAR(platform::Quat::Angle(back[i]->transform().rotation(), platform::Quat::Identity()), 0, 1e-3);
        EXPECT_EQ(back[i]->transform().localScale(), platform::Vector3(1, 1, 1));
        EXPECT_NEAR(glm::length(back[i]->transform().localPosition() - start[i]), 0, 1e-5)
            << "slice " << i << " is back in its own place";
    }
    // So the knife still meets slice 0 first and throws the whole fruit.
    PutSliceUnderBlade(again, 1);
    h.PointerDown();
    ASSERT_TRUE(h.RunUntil([&] { return Loose(back[0]); }, 2.0f));
    EXPECT_LE(back[0]->rig->velocity.z, -6.0f);
}

TEST_F(CuttingTest, PoolTakersSkipObjectsOfAnUnloadedScene) {
    GameObject& fruit = Place("fruit_2", 8);
    ObjectPool::Return(fruit);
    GameObject& splash = *ObjectPool::GetEffect("FruitParticles", {0, 1, 0}, nullptr);
    ObjectPool::Return(splash);
    // A reload without the finish board's reset leaves dead entries behind.
    h.LoadScene(scenes::kKnifeScene);
    h.Step(1);
    // The pool still lists the fruit of the old scene, so Get has to pass over that entry and
    // return a live object under the new scene's parent.
    GameObject* fresh = ObjectPool::Get("fruit_2", {0, 0, -9}, &FruitsParent());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_EQ(fresh->transform().position(), platform::Vector3(0, 0, -9));
    GameObject* effect = ObjectPool::GetEffect("FruitParticles", {1, 2, 3}, nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(glm::length(effect->transform().position() - platform::Vector3(1, 1.5f, 3)), 0, 1e-5)
        << "an effect is placed 0.5 below the point";
}

TEST_F(CuttingTest, ThePoolHandsOutTheOldestReturnedFirstAndPassesOverTheDestroyed) {
    GameObject& a = Place("fruit_2", 8);
    GameObject& b = Place("fruit_2", 9);
    GameObject& c = Place("fruit_2", 10);
    GameObject& other = Place("fruit_3", 11);
    // b goes back first although a was created first, which tells the order of return apart from
    // the order of creation. The fruit_3 returned in between must not disturb the fruit_2 list.
    ObjectPool::Return(b);
    ObjectPool::Return(other);
    ObjectPool::Return(a);
    ObjectPool::Return(c);
    platform::Ref<GameObject> aRef = &a;
    // Destroyed while it lies in the pool, a leaves a dead entry between b and c. The next frame
    // carries out the destruction.
    platform::Destroy(a);
    h.Step(1);
    ASSERT_FALSE(aRef);

    EXPECT_EQ(&Place("fruit_2", 8), &b) << "the first returned";
    EXPECT_EQ(&Place("fruit_2", 9), &c) << "the destroyed one passed over";
    EXPECT_TRUE(ObjectPool::pool["fruit_2(Clone)"].empty());
    // The list is empty by now, so this has to be a newly built object and neither b nor c.
    GameObject& fresh = Place("fruit_2", 10);
    EXPECT_NE(&fresh, &b);
    EXPECT_NE(&fresh, &c);
    EXPECT_EQ(fresh.name(), "fruit_2(Clone)");
    for (GameObject* o : {&b, &c, &fresh}) EXPECT_TRUE(o->activeSelf());
    ASSERT_EQ(ObjectPool::pool["fruit_3(Clone)"].size(), 1u);
    EXPECT_EQ(&Place("fruit_3", 11), &other) << "each name keeps its own list";

    // Effects are pooled the same way, under their own name.
    GameObject& first = *ObjectPool::GetEffect("FruitParticles", {0, 1, 0}, nullptr);
    GameObject& second = *ObjectPool::GetEffect("FruitParticles", {0, 2, 0}, nullptr);
    // Returned in the reverse of the order in which they were taken, so second has to come out
    // first.
    ObjectPool::Return(second);
    ObjectPool::Return(first);
    EXPECT_EQ(ObjectPool::GetEffect("FruitParticles", {0, 3, 0}, nullptr), &second);
    EXPECT_EQ(ObjectPool::GetEffect("FruitParticles", {0, 3, 0}, nullptr), &first);
}

TEST_F(CuttingTest, AnUnknownTemplateGivesNoObjectAndALogLine) {
    // A name without a template ends in a null pointer, not an exception, so the caller has to
    // check the result. The log line gives the path that was tried.
    EXPECT_EQ(ObjectPool::Get("fruit_42", {0, 0, 0}, nullptr), nullptr);
    EXPECT_TRUE(h.log().Contains("Fruits/fruit_42"));
}

}  // namespace
