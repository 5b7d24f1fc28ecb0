// BoardLights: the finish board lights up when the knife reaches it. Its bulbs, unlit and shaded
// on the way there, glow and chase round the chequered band; the light squares glow, a band of
// light sweeps across the face again and again, and a warm halo fades in behind the board. It
// only changes colours: the board stops the knife and wins the level as before.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/KnifeLook.h"

namespace scenes {

class BoardLights : public platform::ComponentOf<BoardLights> {
public:
    // The lights' timing, in seconds since the knife reached the board.
    static constexpr float kFlash = 0.3f;        // every bulb on at once, before the chase begins
    static constexpr float kChaseStep = 0.12f;   // the chase moves on by one bulb
    static constexpr float kSweepPeriod = 1.6f;  // one sweep across the face, then a pause
    static constexpr float kSweepCross = 1.2f;   // of which the crossing
    static constexpr float kHaloFadeIn = 0.5f;

    // The bulbs in order round the band and down the posts.
    std::vector<platform::Ref<platform::MeshRenderer>> lamps;
    // The chequered squares, and which of them are the light ones.
    std::vector<platform::Ref<platform::MeshRenderer>> squares;
    std::vector<bool> lightSquare;
    platform::Ref<platform::GameObject> halo;

    // A board taken from the pool again waits unlit.
    void OnEnable() override;
    // The knife's blade reaching the board lights it.
    void OnTriggerEnter(platform::Collider& other) override;
    void Update() override;

    bool Lit() const { return lit_; }
    // Lights the board as the knife reaching it does.
    void LightUp();

    // What bulb `index` shows `seconds` after the board lit; before that (seconds < 0), unlit.
    static platform::Color LampColor(const FinishLook& look, int index, float seconds);
    // How strongly the sweep lights the face at `x` across the board (-1.6 .. 1.6), 0 to 1.
    static float SweepAt(float x, float seconds);
    // A square's colour: light or dark, at `x` across the board.
    static platform::Color SquareColor(const FinishLook& look, bool light, float x, float seconds);
    // How far the halo has faded in, 0 to 1.
    static float HaloShare(float seconds);

private:
    void Show();

    bool lit_ = false;
    float litFor_ = 0;
};

}  // namespace scenes
