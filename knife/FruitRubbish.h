// FruitRubbish: the collector behind the knife that hands passed fruit and obstacles to the pool.
#pragma once

#include "platform/core/Component.h"

namespace knife {

class FruitRubbish : public platform::ComponentOf<FruitRubbish> {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace knife
