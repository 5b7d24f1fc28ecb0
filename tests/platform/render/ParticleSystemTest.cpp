// Particle systems: playing when their object becomes active, with their children, for their
// duration or in a loop, with their own seeded random numbers.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "tests/support/Harness.h"

using platform::GameObject;
using platform::ParticleSystem;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    harness::Harness h;

    // A splash: one burst of `count` at the start, no steady emission.
    static ParticleSystem& Splash(GameObject& g, int count = 12) {
        // Tests that have to change playOnAwake or the seed before playback starts deactivate the
        // object before calling this, and activate it once the settings are complete.
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.main.duration = 1;
        ps.main.loop = false;
        ps.main.startLifetime = 0.5f;
        // With no steady emission a particle count equals the burst count, so the tests can check
        // for exact numbers.
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, count}};
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysWhenItsObjectIsActivated) {
    GameObject& g = GameObject::Create("FruitParticles");
    g.SetActive(false);
    ParticleSystem& ps = Splash(g);
    // Stepping an inactive object must not start it, even though playOnAwake has been left at its
    // default.
    h.Step(2);
    EXPECT_FALSE(ps.isPlaying());

    g.SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    ps.main.startColor = {0.9245f, 0.1526f, 0.3175f, 1};  // set just after activation, as a splash is tinted
    h.Step(1);
    ASSERT_EQ(ps.particleCount(), 12);
    // The colour was changed after activation and still reached the particles, so activation alone
    // must not emit: the burst belongs to the next step and reads the settings as they are then.
    EXPECT_EQ(ps.particles()[0].color, ps.main.startColor);

    // Pooled: deactivated, then reused.
    g.SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0) << "an inactive system shows nothing";
    g.SetActive(true);
    h.Step(1);
    // Exactly 12, not 24: the particles of the first use are gone, and the burst at time 0 fires
    // once more because the clock starts over.
    EXPECT_EQ(ps.particleCount(), 12) << "plays again from the start";
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
    GameObject& g = GameObject::Create("burst");
    g.SetActive(false);
    ParticleSystem& ps = Splash(g);
    ps.main.playOnAwake = false;
    g.SetActive(true);
    h.Step(2);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    h.Step(1);
    EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheChildrenUnlessTold) {
    GameObject& root = GameObject::Create("celebration");
    root.SetActive(false);
    ParticleSystem& parent = Splash(root);
    // Both systems have playOnAwake off, so activating the root starts neither and every change of
    // state below comes from an explicit call.
    parent.main.playOnAwake = false;
    GameObject& child = GameObject::Create("sparks", root.transform());
    ParticleSystem& kid = Splash(child);
    kid.main.playOnAwake = false;
    root.SetActive(true);

    // The argument says whether child systems are included. Left out, as in the later Play, it
    // includes them.
    parent.Play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(kid.isPlaying());
    // Stops the parent first, so that the Play below starts both systems from a stopped state.
    parent.Stop();
    parent.Play();
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_TRUE(kid.isPlaying()) << "including its child systems";
    h.Step(1);
    EXPECT_EQ(kid.particleCount(), 12);
    // Clearing removes the live particles at once. A plain Stop would let them live out their 0.5
    // s, and the count would still be 12 here.
    parent.Stop(true, platform::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(kid.particleCount(), 0);
    EXPECT_TRUE(kid.isStopped());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEndsWhenItsLastParticleDies) {
    GameObject& g = GameObject::Create("burst");
    ParticleSystem& ps = Splash(g);
    // The burst has a lifetime of 0.5 s and is gone by now, yet the system counts as playing
    // because its duration of 1 s isn't over. At 1.7 s both have passed and it has stopped by
    // itself.
    h.RunFor(0.9f);
    EXPECT_TRUE(ps.isPlaying());
    h.RunFor(0.8f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
    GameObject& g = GameObject::Create("burst");
    ParticleSystem& ps = Splash(g);
    h.Step(1);
    ps.Stop();
    // isPlaying turns false as soon as emission stops, while the 12 particles are still alive, so
    // it can't be used to ask whether anything is still visible.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 12);
    // 0.6 s is longer than the 0.5 s lifetime, so every particle of the burst has run out by the
    // end.
    h.RunFor(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
    // Clearing a system that is already empty has to be harmless.
    ps.Clear();
}

struct EmissionCase {
    const char* name;
    float rate;
    float duration;
    bool loop;
    int burst;
    float runFor;
    int expectedEmitted;
};

// Driven through Simulate alone; the harness is never stepped here, so its frames add no time of
// their own to the count.
class Emission : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(Emission, EmitsByRateAndBurstsPerCycle) {
    const EmissionCase& c = GetParam();
    GameObject& g = GameObject::Create("ps");
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.main.duration = c.duration;
    ps.main.loop = c.loop;
    ps.main.startLifetime = 100;  // nothing dies: count what was emitted
    ps.emission.rateOverTime = c.rate;
    // Cases without a burst leave the list alone rather than adding a burst of zero particles.
    if (c.burst > 0) ps.emission.bursts = {{0, c.burst}};
    ps.Simulate(0);  // a zero step fires the bursts at time 0
    // The small margin absorbs the rounding error that builds up in t; without it a sum just below
    // runFor could add one step too many and change the count.
    for (float t = 0; t < c.runFor - 1e-4f; t += 0.05f) ps.Simulate(0.05f);
    EXPECT_EQ(ps.particleCount(), c.expectedEmitted);
}

// "burst_each_loop" runs 2.5 s with a 1 s cycle, so bursts fire at 0, 1 and 2 s: 3 * 7 = 21.
// "rate_stops_after_duration" runs for 3 s but emits during the first second only: 10 * 1 = 10,
// not 30.
INSTANTIATE_TEST_SUITE_P(
    Render, Emission,
    ::testing::Values(EmissionCase{"rate_only", 10, 5, true, 0, 1.0f, 10},
                      EmissionCase{"burst_once", 0, 1, false, 7, 3.0f, 7},
                      EmissionCase{"burst_each_loop", 0, 1, true, 7, 2.5f, 21},
                      EmissionCase{"rate_stops_after_duration", 10, 1, false, 0, 3.0f, 10}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ParticleSystemTest, SeededSystemsRepeatAndLeaveTheGameRandomAlone) {
    auto run = [](uint32_t seed) {
        GameObject& g = GameObject::Create("ps");
        // Inactive until the seed and the burst are set, so that playback can't begin with other
        // settings.
        g.SetActive(false);
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.randomSeed = seed;
        ps.emission.rateOverTime = 0;
        ps.emission.bursts = {{0, 5}};
        g.SetActive(true);
        ps.Simulate(0.1f);
        // The deduced return type is a value, so each run hands back its own copy of the particles
        // and the results can be compared side by side.
        return ps.particles();
    };
    platform::Random::InitState(7);
    const int firstDraw = platform::Random::Range(0, 1000000);
    // Winds the game's sequence back to the point before firstDraw. If no run below draws from it,
    // the next draw at the end must give the same number again.
    platform::Random::InitState(7);
    auto a = run(42);
    auto b = run(42);
    auto c = run(43);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].velocity, b[i].velocity);
    // Another seed has to give other particles; without this check a generator that ignored its
    // seed would pass the comparison above.
    EXPECT_NE(a[0].velocity, c[0].velocity);

    // Seed 0 stands for no fixed seed, so only the number of particles is checked. The run matters
    // for the last line: even a system without a seed of its own must leave the game's sequence
    // alone.
    auto unseeded = run(0);
    EXPECT_EQ(unseeded.size(), 5u);
    EXPECT_EQ(platform::Random::Range(0, 1000000), firstDraw) << "particles never draw from the game's sequence";
}

TEST_F(ParticleSystemTest, GravityPullsWorldSpaceParticlesDown) {
    GameObject& g = GameObject::Create("ps");
    g.transform().position({0, 5, 0});
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.main.simulationSpace = platform::ParticleSimulationSpace::World;
    ps.main.startSpeed = 0;
    ps.main.gravityModifier = 1;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 1}};
    // Emits the single particle without moving it, so the half second below is all the falling
    // time it gets.
    ps.Simulate(0);
    ASSERT_EQ(ps.particleCount(), 1);
    ps.Simulate(0.5f);
    // One step of 0.5 s, with velocity updated before position, drops the particle by 9.81 * 0.5 *
    // 0.5 = 2.45, a little more than the 2 required. Moving first would leave it where it was for
    // this step.
    EXPECT_LT(ps.WorldPosition(ps.particles()[0]).y, 5.0f - 2.0f);
    EXPECT_EQ(platform::RenderSystem::Current().particleSystems().size(), 1u);
}

// A steady stream: every particle leaves exactly when its lifetime is up, the survivors keep their
// order, and a stream whose particles all died goes on emitting.
TEST_F(ParticleSystemTest, TheDeadLeaveAndTheStreamGoesOn) {
    struct Case {
        const char* name;
        float rate, lifetime, step;
    };
    // In the first case about 40 * 0.3 = 12 particles are alive at a time. In the second one is
    // emitted every 0.1 s and lives 0.01 s, less than a step, so the list keeps running empty and
    // emission has to carry on from nothing.
    for (const Case c : {Case{"overlapping", 40, 0.3f, 0.02f}, Case{"each_dies_before_the_next", 10, 0.01f, 0.05f}}) {
        SCOPED_TRACE(c.name);
        GameObject& g = GameObject::Create(c.name);
        g.transform().rotation(platform::Quat::Euler({0, 0, 35}));
        auto& ps = g.AddComponent<ParticleSystem>();
        ps.main.duration = 1;
        ps.main.startLifetime = c.lifetime;
        ps.main.gravityModifier = 0.8f;
        ps.emission.rateOverTime = c.rate;
        int emitted = 0;
        int diedSoFar = 0;
        for (int i = 0; i < 100; ++i) {
            // A copy, because Simulate changes the system's own list and the checks below need the
            // ages from before the step.
            const std::vector<platform::Particle> before = ps.particles();
            ps.Simulate(c.step);
            // Who survives is known before the step: the old ones still inside their lifetime.
            int survivors = 0;
            for (const auto& p : before) survivors += p.age + c.step < p.lifetime ? 1 : 0;
            diedSoFar += static_cast<int>(before.size()) - survivors;
            // Whatever is in the list beyond the survivors must have been emitted in this step.
            emitted += ps.particleCount() - survivors;
            for (size_t k = 0; k < ps.particles().size(); ++k) {
                const auto& p = ps.particles()[k];
                ASSERT_LT(p.age, p.lifetime) << "a dead particle stayed, step " << i;
                if (k > 0) {
                    ASSERT_LE(p.age, ps.particles()[k - 1].age) << "oldest first";
                }
            }
            // All particles share one lifetime and are kept oldest first, so the dead ones are at
            // the front of the old list. Survivor k was therefore at index dead + k before the
            // step.
            const size_t dead = before.size() - static_cast<size_t>(survivors);
            for (size_t k = 0; k < static_cast<size_t>(survivors); ++k) {
                // Compared for exact equality, so the system has to age a particle by one plain
                // addition of the step, as the expected value does.
                ASSERT_EQ(ps.particles()[k].age, before[dead + k].age + c.step) << "the survivors, in order";
            }
        }
        // 40 * 100 * 0.02 = 80 in the first case and 10 * 100 * 0.05 = 50 in the second. Adding
        // 0.5 rounds to the nearest whole number before the cast cuts off the fraction.
        EXPECT_EQ(emitted, static_cast<int>(c.rate * 100 * c.step + 0.5f)) << "emission never paused";
        // Guards the test itself: if nothing had died, the checks on survivors would have shown
        // nothing.
        EXPECT_GT(diedSoFar, 0);
        // The runs last 2 s and 5 s with a duration of 1 s, so the system is still playing only
        // because it loops by default.
        EXPECT_TRUE(ps.isPlaying());
    }
}

// Local-space particles fall along the world's down whatever the system's turn.
TEST_F(ParticleSystemTest, GravityPullsLocalParticlesDownTheWorld) {
    GameObject& g = GameObject::Create("ps");
    g.transform().position({1, 5, 2});
    // The quarter turn about z lays the system's own down axis on its side. Gravity applied in
    // local space by mistake would show up as sideways movement in the x and z checks.
    g.transform().rotation(platform::Quat::Euler({20, 0, 90}));
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.main.startSpeed = 0;
    ps.main.gravityModifier = 1;
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 3}};
    // A radius of zero makes all three particles start at the same point, so the one start
    // position holds for each of them.
    ps.shape.radius = 0;
    ps.Simulate(0);
    ASSERT_EQ(ps.particleCount(), 3);
    const platform::Vector3 start = ps.WorldPosition(ps.particles()[0]);
    ps.Simulate(0.25f);
    ps.Simulate(0.25f);
    for (const auto& p : ps.particles()) {
        const platform::Vector3 at = ps.WorldPosition(p);
        EXPECT_NEAR(at.x, start.x, 1e-4f);
        EXPECT_NEAR(at.z, start.z, 1e-4f);
        // Two steps of 9.81 m/s2, velocity first: 0.25 * (2.4525 + 4.905).
        EXPECT_NEAR(at.y, start.y - 0.25f * 9.81f * 0.75f, 1e-4f);
    }
}

// A pooled splash is a finished system: it sits still, and plays its burst again when asked.
TEST_F(ParticleSystemTest, AFinishedSplashPlaysAgain) {
    GameObject& g = GameObject::Create("burst");
    ParticleSystem& ps = Splash(g);
    ps.main.gravityModifier = 1;
    // Longer than the duration of 1 s and the lifetime of 0.5 s, so the splash has both stopped
    // emitting and lost its particles.
    h.RunFor(1.6f);
    ASSERT_TRUE(ps.isStopped());
    h.Step(3);
    EXPECT_TRUE(ps.isStopped());
    // The clock stops at the duration, 1 s, although 1.6 s and three more steps have gone by.
    EXPECT_FLOAT_EQ(ps.time(), 1.0f) << "a finished system's clock stands still";
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    h.Step(1);
    EXPECT_EQ(ps.particleCount(), 12);
    ps.Stop();
    h.RunFor(0.6f);
    EXPECT_TRUE(ps.isStopped());
}

// A copy starts afresh: its own generator from the same seed, whatever the original drew before.
TEST_F(ParticleSystemTest, ACopyDrawsItsOwnParticlesFromTheStart) {
    GameObject& g = GameObject::Create("splash");
    g.SetActive(false);
    ParticleSystem& ps = Splash(g, 6);
    ps.randomSeed = 42;
    // A sphere gives the particles differing random directions, without which comparing velocities
    // would say little about the generator.
    ps.shape.shape = platform::ParticleEmitShape::Sphere;
    g.SetActive(true);
    ps.Simulate(0);
    const std::vector<platform::Particle> first = ps.particles();
    ps.Play();
    // Play has to follow a Stop to start a new cycle. This Stop keeps the live particles, so the
    // second burst is added to the first: 6 + 6 = 12, with the new ones from index 6 on.
    ps.Stop();
    ps.Play();
    ps.Simulate(0);
    ASSERT_EQ(ps.particleCount(), 12);
    EXPECT_NE(ps.particles()[6].velocity, first[0].velocity) << "the original's generator ran on";

    // Copied while the original holds 12 particles and has drawn two bursts. The copy must take
    // over the settings and the seed, but neither the particles nor the state of the generator.
    GameObject& copy = platform::Instantiate(g);
    auto& copied = *copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(copied.particleCount(), 0) << "a copy starts empty";
    // The zero step fires the copy's first burst, which has to match the original's first burst,
    // not its second.
    copied.Simulate(0);
    ASSERT_EQ(copied.particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(copied.particles()[i].velocity, first[i].velocity) << i;
        EXPECT_EQ(copied.particles()[i].position, first[i].position) << i;
    }
}

}  // namespace
