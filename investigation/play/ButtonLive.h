// ButtonLive: the investigation game's lives counter with the time to the next life; tapping it
// opens the lives screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace investigation {

class PlayerModel;

class ButtonLive : public platform::ComponentOf<ButtonLive> {
public:
    // Shown instead of a countdown while the lives are full.
    static constexpr const char* FullText = "Full";

    // Taken from this object when first enabled when the scene sets none.
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> textLive;
    platform::Ref<platform::Text> textTime;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the lives screen.
    void Button_OnClick();

private:
    void Refresh();

    platform::Ref<PlayerModel> playerModel;
    bool isStart = false;
};

}  // namespace investigation
