// FirstRunHint: the HUD's "Hold to chop, lift to dodge" line, shown on runs until the player's first cut.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace knife {

// Sits on the HUD panel; the panel manager reports each cut piece to it.
class FirstRunHint : public platform::ComponentOf<FirstRunHint> {
public:
    static constexpr const char* kText = "Hold to chop, lift to dodge";

    // The line, a child of the HUD; shown each time the HUD opens while no cut was ever made.
    platform::Ref<platform::GameObject> hint;

    void OnEnable() override;
    // A piece was cut: the line goes for good, and the store remembers it.
    void OnCut();
    bool Showing() const { return hint && hint->activeSelf(); }
};

}  // namespace knife
