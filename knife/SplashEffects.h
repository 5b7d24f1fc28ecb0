// SplashEffects: juice splashes in the fruit's colour where a slice was cut.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace knife {

class SplashEffects : public platform::ComponentOf<SplashEffects> {
public:
    static platform::Ref<SplashEffects> ins;

    void Awake() override { ins = this; }
    // A splash for one cut slice of the named fruit; none for a name without a colour.
    void playEffects(const std::string& _fruitName, const platform::Vector3& pos);
    // Shows one splash at pos for two seconds, then pools it.
    void LoadEffects(const platform::Vector3& pos, const platform::Color& color);

    platform::Ref<platform::Transform> parents;

private:
    platform::Routine WaitSec(platform::Ref<platform::GameObject> obj);
};

}  // namespace knife
