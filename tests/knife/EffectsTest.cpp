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

TEST_F(EffectsTest, GoldAndUnknownNamesSprayNothing) {
    SplashEffects::ins->playEffects("bullion(Clone)", {0, 0, 0});
    SplashEffects::ins->playEffects("melon(Clone)", {0, 0, 0});
    EXPECT_TRUE(Showing().empty());
}

TEST_F(EffectsTest, SplashesLastTwoSecondsAndAreReusedFromThePool) {
    SplashEffects::ins->playEffects("fruit_1(Clone)", {0, 0, -2});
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
    EXPECT_EQ(third[0], first) << "the third reuses the first one returned";
    EXPECT_EQ(SplashEffects::ins->parents->childCount(), 2);
}

TEST_F(EffectsTest, TheGearSpinsUntilItsSpinnerIsReset) {
    GameObject& gear = Place("Gear", 6);
    auto* spinner = gear.GetComponentInChildren<RotateObj>();
    ASSERT_NE(spinner, nullptr);
    const platform::Quaternion start = spinner->transform().rotation();
    h.RunFor(0.5f);
    EXPECT_GT(platform::Quat::Angle(spinner->transform().rotation(), start), 1.0f) << "the saw turns";
    const platform::Vector3 up = spinner->transform().up();
    EXPECT_NEAR(glm::length(up - platform::Vector3(0, 1, 0)), 0, 1e-4) << "about its own up axis";
    spinner->ResetRotateObj(false);
    EXPECT_NEAR(platform::Quat::Angle(spinner->transform().rotation(), start), 0, 1e-3);
    h.RunFor(0.5f);
    EXPECT_NEAR(platform::Quat::Angle(spinner->transform().rotation(), start), 0, 1e-3) << "and stays put";
}

}  // namespace
