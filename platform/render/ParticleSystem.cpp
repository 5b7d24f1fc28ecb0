/*
 * Runs a particle system in steps: Update passes the frame time to Simulate, which first ages and
 * moves the living particles and then emits new ones for the time that passed. Playing and
 * emitting are separate states; a one-shot system stops emitting at the end of its duration but
 * counts as playing until its last particle dies. PlaySelf has to run before Emit, since it makes
 * the random generator that Emit draws from. Positions are stored in the simulation space, and
 * WorldPosition converts them.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {
const Vector3 kGravity{0, -9.81f, 0};
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Descendants on inactive objects are skipped, but this system is handled even when its own
    // object is inactive.
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (p == this || p->gameObject().activeInHierarchy()) f(*p);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.state_.particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    if (state_.playing) return;
    // The generator outlives a stop, so a second play continues its random sequence instead of
    // repeating the first.
    if (!state_.random) {
        uint32_t seed = randomSeed;
        if (seed == 0) seed = RenderSystem::Current().NextParticleSeed();
        state_.random.emplace(seed);
    }
    state_.playing = true;
    state_.emitting = true;
    state_.time = 0;
    state_.emittedInCycle = 0;
    state_.nextBurst = 0;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    state_.playing = false;
    state_.emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) state_.particles.clear();
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*state_.random); }

void ParticleSystem::Emit(int count) {
    // Only a playing system emits, and playing made its generator.
    if (count <= 0 || !state_.random) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    Vector3 origin = world ? t.position() : Vector3(0);
    Quaternion rot = world ? t.rotation() : Quaternion(1, 0, 0, 0);
    // A fresh copy's burst takes its room at once instead of growing one doubling at a time.
    std::vector<Particle>& particles = state_.particles;
    const size_t wanted =
        std::min(particles.size() + static_cast<size_t>(count), static_cast<size_t>(std::max(main.maxParticles, 0)));
    // Growing to at least double the capacity keeps a steady trickle from reallocating at each
    // emission, which reserving the exact count could do.
    if (wanted > particles.capacity()) particles.reserve(std::max(wanted, 2 * particles.capacity()));
    for (int i = 0; i < count && static_cast<int>(state_.particles.size()) < main.maxParticles; ++i) {
        Vector3 pos(0), dir(0, 1, 0);
        if (shape.shape == ParticleEmitShape::Sphere) {
            // A uniform height with a uniform angle spreads directions evenly over the sphere, and
            // the cube root below fills its volume evenly: 0.125 gives half the radius, which
            // encloses an eighth of the volume.
            float z = Random01() * 2 - 1;
            float a = Random01() * 2 * Mathf::PI;
            float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {r * std::cos(a), z, r * std::sin(a)};
            pos = dir * (shape.radius * std::cbrt(Random01()));
        } else {
            float a = Random01() * 2 * Mathf::PI;
            // The square root spreads points evenly over the disc: 0.25 gives d = 0.5, half the
            // radius, and with a 25 degree cone a tilt of 12.5 degrees.
            float d = std::sqrt(Random01());
            pos = Vector3(std::cos(a), 0, std::sin(a)) * (shape.radius * d);
            // Directions lean outwards with the distance from the centre, up to the cone's angle.
            float tilt = shape.angle * Mathf::Deg2Rad * d;
            dir = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
        }
        Particle p;
        p.position = origin + rot * pos;
        p.velocity = rot * dir * main.startSpeed;
        p.color = main.startColor;
        p.size = main.startSize;
        p.lifetime = std::max(main.startLifetime, 1e-4f);
        state_.particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Most systems of a scene are finished splashes waiting to be pooled: nothing to age or emit.
    if (!state_.emitting && state_.particles.empty()) {
        state_.playing = false;
        return;
    }
    if (dt < 0) dt = 0;
    if (!state_.particles.empty()) AdvanceParticles(dt);

    if (state_.emitting) {
        // The floor on the duration lets the loop below use up the frame's time; a looping system
        // of zero length would otherwise never finish.
        float duration = std::max(main.duration, 1e-3f);
        float remaining = dt;
        // Walk through cycle ends so a long frame still fires every burst of a looping system.
        while (state_.emitting) {
            float cycleLeft = duration - state_.time;
            float slice = std::min(remaining, cycleLeft);
            float end = state_.time + slice;
            if (emission.enabled) {
                // Bursts must be listed by rising time, because the walk stops at the first one
                // not yet due.
                while (state_.nextBurst < emission.bursts.size() && emission.bursts[state_.nextBurst].time <= end) {
                    Emit(emission.bursts[state_.nextBurst].count);
                    ++state_.nextBurst;
                }
                // The count due is worked out from the cycle's start: at 10 per second, 0.25 s
                // gives 2 and 0.3 s gives 3, so one more is emitted. The small addend keeps a
                // product just under a whole number from losing a particle.
                int due = static_cast<int>(emission.rateOverTime * end + 1e-3f);
                Emit(due - state_.emittedInCycle);
                // Particles refused by maxParticles still count as emitted, and a lowered rate
                // cannot pull the count back.
                state_.emittedInCycle = std::max(due, state_.emittedInCycle);
            }
            state_.time = end;
            remaining -= slice;
            if (state_.time < duration) break;
            if (main.loop) {
                state_.time = 0;
                state_.nextBurst = 0;
                state_.emittedInCycle = 0;
                if (remaining <= 0) break;
            } else {
                state_.emitting = false;
            }
        }
    }
    if (state_.playing && !state_.emitting && state_.particles.empty()) state_.playing = false;
}

void ParticleSystem::AdvanceParticles(float dt) {
    Vector3 gravity = kGravity * main.gravityModifier;
    if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0) {
        // WorldPosition turns local particles with the object, so gravity is turned the opposite
        // way to keep pointing down in the world.
        gravity = glm::inverse(transform().rotation()) * gravity;
    }
    // Ages, moves and drops the dead in one pass; survivors keep their order (oldest first).
    std::vector<Particle>& particles = state_.particles;
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (kept != i) particles[kept] = p;
        ++kept;
    }
    particles.resize(kept);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSimulationSpace::World) return p.position;
    return transform().TransformPoint(p.position);
}

void ParticleSystem::OnEnable() {
    RenderSystem::Current().Add(*this);
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // An inactive system shows nothing; it starts afresh when its object comes back.
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
    if (auto* render = Engine::Current().FindSystem<RenderSystem>()) render->Remove(*this);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace platform
