// FrameTimeIsUp: time is up: buy 60 more seconds with coins, or give up and see the failure screen.
#pragma once

#include <string>

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace investigation {

class GameModel;

class FrameTimeIsUp : public FrameOf<FrameTimeIsUp> {
public:
    // Gives up.
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonBuy;
    // The price of more time.
    platform::Ref<platform::Text> textCoin;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnBuy();
    void OnGiveUp();
    // Logs the event with the 1-based book, chapter and level of the play.
    static void LogLevelEvent(const std::string& eventName, const GameModel& game);
};

}  // namespace investigation
