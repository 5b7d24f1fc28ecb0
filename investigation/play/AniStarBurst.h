// AniStarBurst: the celebration of a won level: stars fly out from the middle of its object,
// spinning, swelling and fading, each after the one before, and a ray disc turns behind them while
// they fly. What a burst looks like is data set in the scene; its stars' paths follow from their
// index alone, so every burst is the same and it draws no random number the game would draw. It
// takes no taps and runs on unscaled time, so it changes no timing of the screen it decorates.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace investigation {

class AniStarBurst : public platform::ComponentOf<AniStarBurst> {
public:
    // The star copied for each ray (hidden itself), and the rays behind them (optional).
    platform::Ref<platform::Image> starTemplate;
    platform::Ref<platform::Image> imageRays;

    int count = 12;
    // How far the stars fly, in canvas units; each ray goes between 70 % and 100 % of it.
    float radius = 380;
    // Seconds from the screen showing to the first star, one star's flight, and between two stars.
    float startDelay = 0.35f;
    float flight = 1.0f;
    float stagger = 0.03f;
    // A star's side at its largest, between these times the template's side.
    float minScale = 0.6f;
    float maxScale = 1.2f;
    // Turns a star makes on its way (degrees), and the rays' speed (degrees a second).
    float spin = 270;
    float raysSpeed = 30;
    // The stars' colours, taken in turn.
    std::vector<platform::Color> colours{platform::Color{1.0f, 0.84f, 0.25f, 1}};

    // Starts the burst again from the beginning (the screen does it when shown).
    void Play();
    bool playing() const { return playing_; }
    // The seconds since the burst started, and the whole burst's length.
    float elapsed() const { return elapsed_; }
    float Length() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Star {
        platform::Ref<platform::Image> image;
        platform::Vector2 direction;
        float distance = 0;
        float scale = 1;
        float delay = 0;
        float turn = 0;
    };
    void Build();
    void Pose(float t);

    std::vector<Star> stars_;
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace investigation
