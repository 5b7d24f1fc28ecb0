// Splash: one particle system of a juice splash, coloured for the fruit that was cut.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace knife {

class Splash : public platform::ComponentOf<Splash> {
public:
    void PlayEffect(const platform::Color& color);

private:
    platform::Ref<platform::ParticleSystem> p;
};

}  // namespace knife
