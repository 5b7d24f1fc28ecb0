// ParticleSystem: emits and moves simple particles (a position, a velocity, a colour and a size) that
// the back end draws as quads facing the camera. It plays by itself when its object becomes active
// (main.playOnAwake), emits over main.duration (again and again when looping), and moves its
// particles every frame on game time with its own seeded random numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleEmitShape { Cone, Sphere };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position{0, 0, 0};  // in the system's simulation space
    Vector3 velocity{0, 0, 0};
    Color color = Color::White();
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        // Times the world's gravity (-9.81 on y).
        float gravityModifier = 0;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second while emitting
        std::vector<ParticleBurst> bursts;
    };
    // Cone: from a disc of `radius` in the local x-z plane, up local +y, spread by `angle` degrees.
    // Sphere: from inside a sphere of `radius`, outwards in every direction.
    struct ShapeModule {
        ParticleEmitShape shape = ParticleEmitShape::Cone;
        float angle = 25;
        float radius = 1;
    };

    // How the back end draws each particle.
    struct RendererModule {
        bool round = false;    // a disc (a droplet) instead of a square (a scrap of confetti)
        bool fadeOut = false;  // its alpha falls to nothing over its lifetime
        bool shrink = false;   // its size falls to a third over its lifetime
    };

    MainModule main;
    RendererModule renderer;
    EmissionModule emission;
    ShapeModule shape;
    // 0: the engine hands out one (see RenderSystem::NextParticleSeed).
    uint32_t randomSeed = 0;

    // Starts (or resumes) emitting from the start of a cycle; does nothing while already playing.
    // withChildren: the particle systems of every active descendant too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // Playing until stopped, or for a system that does not loop, until its duration has passed and
    // its last particle has died.
    bool isPlaying() const { return state_.playing; }
    bool isEmitting() const { return state_.emitting; }
    bool isStopped() const { return !state_.playing && state_.particles.empty(); }
    // Seconds into the current cycle.
    float time() const { return state_.time; }
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    const std::vector<Particle>& particles() const { return state_.particles; }
    Vector3 WorldPosition(const Particle& p) const;

    // Advances emission and motion by dt seconds; Update calls it with the frame time.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Playback state belongs to one live system: a copy starts stopped and empty.
    struct State {
        bool playing = false;
        bool emitting = false;
        float time = 0;
        int emittedInCycle = 0;  // by rate, so the count follows rate x time without drift
        size_t nextBurst = 0;
        // Made when the system first plays: seeding a generator is dear, and pooled copies of a
        // splash are made by the dozen.
        std::optional<std::mt19937> random;
        std::vector<Particle> particles;

        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };

    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void Emit(int count);
    void AdvanceParticles(float dt);
    float Random01();
    template <class F> void ForEachSystem(bool withChildren, F&& f);

    State state_;
};

}  // namespace platform
