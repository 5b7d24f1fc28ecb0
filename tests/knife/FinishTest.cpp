// Reaching the finish board: the camera move, the celebration of the level kind, the next level
// stored and the scene reloaded.
#include <gtest/gtest.h>

#include "knife/CamMove.h"
#include "knife/EffectGold.h"
#include "knife/FruitEffects.h"
#include "knife/GameData.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::GameObject;
using platform::HapticPulse;

namespace {

class FinishTest : public knifetest::KnifeWorld {
protected:
    // Plays `level` up to the moment the raised knife runs into a board put just ahead.
    float ReachBoard(int level) {
        GameData::setCurrentLevel(level);
        StartRun();
        // Something pooled, to see the pool emptied.
        ObjectPool::Return(Place("fruit_2", -5.0f));
        Place("Board", 0.6f);
        EXPECT_TRUE(h.RunUntil([&] { return Pulses(HapticPulse::Success) > 0; }, 2.0f)) << "the board is reached";
        return platform::Time::time();
    }
    CamMove& Mover() { return *root().camc; }
    GameObject& Celebration(const char* name) {
        return GameObject::Find("CameraRig")->transform().Find(std::string("Celebration/") + name)->gameObject();
    }
};

TEST_F(FinishTest, AFruitLevelIsWonFourSecondsAfterTheBoard) {
    const float hitAt = ReachBoard(7);
    // A handle to the old controller: it reads null once the scene has been reloaded.
    platform::Ref<GameRoot> scene = GameRoot::ins;
    EXPECT_FALSE(root().GameStart());
    EXPECT_FALSE(root().player->GameStart());
    EXPECT_TRUE(Mover().Moving());
    EXPECT_TRUE(ObjectPool::pool.empty()) << "the pool forgets its objects before the reload";
    GameObject& fruitShow = Celebration("FruitEffects");
    EXPECT_TRUE(fruitShow.activeSelf());
    EXPECT_FALSE(Celebration("EffectGold").activeSelf());

    platform::Transform& camera = Mover().transform();
    h.RunFor(2.1f);
    EXPECT_NEAR(camera.localPosition().x, -3.89f, 1e-4) << "the camera has moved to the celebration";
    ASSERT_NE(fruitShow.transform().Find("Confetti"), nullptr);
    GameObject& particles = fruitShow.transform().Find("Confetti")->gameObject();
    EXPECT_FALSE(particles.activeSelf());
    h.RunFor(1.0f);
    EXPECT_TRUE(particles.activeSelf()) << "the particles show a second after the move";
    EXPECT_EQ(GameData::getCurrentLevel(), 7);

    ASSERT_TRUE(h.RunUntil([] { return GameData::getCurrentLevel() == 8; }, 2.0f));
    const float wonAfter = platform::Time::time() - hitAt;
    EXPECT_GE(wonAfter, 4.0f - 1e-3f);
    // The move starts at the next physics step, and the move and both waits each end on the first
    // frame past their time.
    EXPECT_LT(wonAfter, 4.0f + 4 * harness::kFrame);
    h.Step(1);
    EXPECT_FALSE(scene) << "the scene was reloaded";
    EXPECT_TRUE(GameRoot::ins);
    EXPECT_FALSE(root().GameStart()) << "the new scene waits for the panels";
}

TEST_F(FinishTest, AGoldLevelDropsItsGoldOnePieceEvery009Seconds) {
    const float hitAt = ReachBoard(5);
    GameObject& goldObj = Celebration("EffectGold");
    EXPECT_TRUE(goldObj.activeSelf());
    EXPECT_FALSE(Celebration("FruitEffects").activeSelf());
    EffectGold& gold = *goldObj.GetComponent<EffectGold>();
    ASSERT_GT(gold.PieceCount(), 1) << "the heap is loaded at once";
    ASSERT_EQ(goldObj.transform().childCount(), 1);
    platform::Transform& heap = goldObj.transform().GetChild(0);
    EXPECT_EQ(heap.gameObject().name(), "effectgold(Clone)");
    EXPECT_EQ(heap.localPosition(), platform::Vector3(0, 0, 0));

    const int n = heap.childCount();
    std::vector<float> fellAt(n, -1);
    ASSERT_TRUE(h.RunUntil(
        [&] {
            for (int i = 0; i < n; ++i) {
                auto* body = heap.GetChild(i).gameObject().GetComponent<platform::Rigidbody>();
                if (fellAt[i] < 0 && body && !body->isKinematic) fellAt[i] = platform::Time::time();
            }
            return fellAt[n - 1] >= 0;
        },
        5.0f));
    EXPECT_GE(fellAt[0] - hitAt, 2.0f) << "the gold waits for the camera move";
    EXPECT_LT(fellAt[0] - hitAt, 2.0f + 0.02f + 2 * harness::kFrame);
    for (int i = 1; i < n; ++i) {
        EXPECT_GE(fellAt[i] - fellAt[i - 1], 0.09f - 1e-4f) << i;
        EXPECT_LT(fellAt[i] - fellAt[i - 1], 0.09f + harness::kFrame) << i;
    }
    ASSERT_TRUE(h.RunUntil([] { return GameData::getCurrentLevel() == 6; }, 2.0f));
    const float after = platform::Time::time() - fellAt[n - 1];
    EXPECT_GE(after, 1.0f + 0.09f - 1e-3f) << "one second after the last piece's wait";
    EXPECT_LT(after, 1.0f + 0.09f + 2 * harness::kFrame);
}

TEST_F(FinishTest, TheFinishMovePlaysOnce) {
    ReachBoard(7);
    int tweens = 0;
    for (int frame = 0; frame < 35 * 2; ++frame) {
        h.Step(1);
        if (platform::Tweens::IsTweening(Mover().transform())) ++tweens;
    }
    EXPECT_GT(tweens, 0);
    h.Step(2);
    EXPECT_FALSE(Mover().Moving());
    EXPECT_FALSE(platform::Tweens::IsTweening(Mover().transform()));
    EXPECT_EQ(GameObject::Find("CameraRig")->transform().Find("Celebration/FruitEffects")->gameObject().activeSelf(),
              true);
}

}  // namespace
