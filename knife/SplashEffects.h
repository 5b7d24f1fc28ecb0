// SplashEffects: juice splashes where a slice was cut.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace knife {

class SplashEffects : public platform::ComponentOf<SplashEffects> {
public:
    static platform::Ref<SplashEffects> ins;

    void Awake() override { ins = this; }
    void playEffects(const std::string& name, const platform::Vector3& position);

    int played = 0;
};

}  // namespace knife
