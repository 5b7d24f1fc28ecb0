// Juice splashes in the fruit's colour, reused through the pool, and the spinning of obstacle parts.
#include <gtest/gtest.h>

#include "knife/RotateObj.h"
#include "knife/SplashEffects.h"
#include "platform/render/ParticleSystem.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::GameObject;

namespace {

class EffectsTest : public knifetest::KnifeWorld {
protected:
    // The splash objects currently showing, in child order.
    std::vector<GameObject*> Showing() {
        // A splash back in the pool stays a child of parents and is only switched off, so the list
        // is filtered by activeSelf; childCount alone would also count the idle ones.
        std::vector<GameObject*> out;
        platform::Transform& parent = *SplashEffects::ins->parents;
        for (int i = 0; i < parent.childCount(); ++i) {
            if (parent.GetChild(i).gameObject().activeSelf()) out.push_back(&parent.GetChild(i).gameObject());
        }
        return out;
    }
};

TEST_F(EffectsTest, ACutSliceSpraysJuiceInItsFruitsColour) {
    const platform::Vector3 at{0.2f, 0.5f, -3};
    SplashEffects::ins->playEffects("fruit_6(Clone)", at);
    auto showing = Showing();
    ASSERT_EQ(showing.size(), 1u);
    EXPECT_EQ(showing[0]->name(), "FruitParticles(Clone)");
    EXPECT_EQ(showing[0]->transform().position(), at) << "exactly where the slice was";
    // The frame gives the systems time to emit. The colour is then checked on each system's start
    // colour and on each live particle, because a particle emitted before the tint was set would
    // keep the old colour even with startColor right.
    h.Step(1);
    const platform::Color juice{0.9245f, 0.1526f, 0.3175f, 1};
    int particles = 0;
    for (auto* system : showing[0]->GetComponentsInChildren<platform::ParticleSystem>()) {
        EXPECT_EQ(system->main.startColor, juice);
        for (const auto& p : system->particles()) EXPECT_EQ(p.color, juice);
        particles += system->particleCount();
    }
    EXPECT_GT(particles, 0) << "the systems played when their object came up";
}

// Every fruit sprays its own juice: the colours the splash takes, fruit by fruit.
TEST_F(EffectsTest, EachFruitSpraysItsOwnJuiceColour) {
    struct Juice {
        const char* fruit;
        platform::Color color;
    };
    const Juice table[] = {
        {"fruit_1(Clone)", {0.6627f, 0.749f, 0.5137f, 1}}, {"fruit_2(Clone)", {0.9622f, 0.9622f, 0.4856f, 1}},
        {"fruit_3(Clone)", {1, 0.5607f, 0.4392f, 1}},      {"fruit_4(Clone)", {1, 1, 0.3725f, 1}},
        {"fruit_5(Clone)", {1, 0.5019f, 0.6549f, 1}},      {"fruit_6(Clone)", {0.9245f, 0.1526f, 0.3175f, 1}},
        {"fruit_7(Clone)", {1, 0.7176f, 0.2588f, 1}},      {"fruit_8(Clone)", {0.6392f, 0.0235f, 0.5098f, 1}},
        {"fruit_9(Clone)", {0.9568f, 0.796f, 0.8274f, 1}},
    };
    for (const Juice& j : table) {
        SCOPED_TRACE(j.fruit);
        // The count is compared with the one before the call rather than with a fixed 1. Each
        // earlier splash has run past its 2 s by then, so the new one is the only active child and
        // back() is sure to pick it.
        const size_t before = Showing().size();
        SplashEffects::ins->playEffects(j.fruit, {0, 0.5f, -3});
        auto showing = Showing();
        ASSERT_EQ(showing.size(), before + 1);
        GameObject* splash = showing.back();
        h.Step(1);
        int systems = 0;
        for (auto* system : splash->GetComponentsInChildren<platform::ParticleSystem>()) {
            EXPECT_EQ(system->main.startColor, j.color);
            ++systems;
        }
        // Without this check the colour loop would pass on a splash that has no particle system at
        // all.
        EXPECT_GT(systems, 0);
        // Let it finish, so the next fruit's splash is a fresh one from the pool.
        h.RunFor(2.2f);
    }
}

TEST_F(EffectsTest, GoldAndUnknownNamesSprayNothing) {
    // Neither the gold piece nor an unlisted name has a juice colour, so the call must return
    // without bringing up a splash object, not bring one up untinted.
    SplashEffects::ins->playEffects("bullion(Clone)", {0, 0, 0});
    SplashEffects::ins->playEffects("melon(Clone)", {0, 0, 0});
    EXPECT_TRUE(Showing().empty());
}

TEST_F(EffectsTest, SplashesLastTwoSecondsAndAreReusedFromThePool) {
    SplashEffects::ins->playEffects("fruit_1(Clone)", {0, 0, -2});
    // Ages in this test: the second splash starts at 1.0 s. At 2.1 s the first is past its 2 s and
    // the second is 1.1 s old; at 3.1 s the second is 2.1 s old and gone too.
    h.RunFor(1.0f);
    SplashEffects::ins->playEffects("fruit_2(Clone)", {0, 0, -4});
    auto two = Showing();
    ASSERT_EQ(two.size(), 2u) << "two splashes less than 2 s apart use two objects";
    GameObject* first = two[0];
    h.RunFor(1.1f);
    EXPECT_EQ(Showing().size(), 1u) << "the first is back in the pool after 2 s";
    h.RunFor(1.0f);
    EXPECT_TRUE(Showing().empty());
    SplashEffects::ins->playEffects("fruit_3(Clone)", {0, 0, -6});
    auto third = Showing();
    ASSERT_EQ(third.size(), 1u);
    // Both objects are idle by now, so this fixes the order as well as the reuse: the one returned
    // earliest comes out first. The child count of 2 below shows that no third object was made.
    EXPECT_EQ(third[0], first) << "the third reuses the first one returned";
    EXPECT_EQ(SplashEffects::ins->parents->childCount(), 2);
}

TEST_F(EffectsTest, TheGearSpinsUntilItsSpinnerIsReset) {
    GameObject& gear = Place("Gear", 6);
    auto* spinner = gear.GetComponentInChildren<RotateObj>();
    ASSERT_NE(spinner, nullptr);
    // The rotation is copied before the first frame runs, as both the turning and the reset are
    // measured against it.
    const platform::Quaternion start = spinner->transform().rotation();
    h.RunFor(0.5f);
    EXPECT_GT(platform::Quat::Angle(spinner->transform().rotation(), start), 1.0f) << "the saw turns";
    // A turn about the object's own up axis leaves that axis where it was, so up must still be the
    // world's (0, 1, 0); a wobble or a turn about another axis would tilt it.
    const platform::Vector3 up = spinner->transform().up();
    EXPECT_NEAR(glm::length(up - platform::Vector3(0, 1, 0)), 0, 1e-4) << "about its own up axis";
    // With false the reset does two things: it puts the starting rotation back at once and stops
    // the spin. The second half second proves the stop, since the same time turned the part by
    // more than a degree before.
    spinner->ResetRotateObj(false);
    EXPECT_NEAR(platform::Quat::Angle(spinner->transform().rotation(), start), 0, 1e-3);
    h.RunFor(0.5f);
    EXPECT_NEAR(platform::Quat::Angle(spinner->transform().rotation(), start), 0, 1e-3) << "and stays put";
}

}  // namespace
