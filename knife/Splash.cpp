#include "knife/Splash.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace knife {

void Splash::PlayEffect(const platform::Color& color) {
    p = GetComponent<platform::ParticleSystem>();
    // The system started by itself when its object came back; its burst is emitted on its next
    // update, in this colour.
    if (p) p->main.startColor = color;
}

}  // namespace knife
