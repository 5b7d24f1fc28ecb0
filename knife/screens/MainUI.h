// MainUI: the knife game's main menu — play, settings, knife shop, fruit album.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace knife {

class MainUI : public platform::ComponentOf<MainUI> {
public:
    platform::Ref<platform::Button> set;
    platform::Ref<platform::Button> kinefs;
    platform::Ref<platform::Button> fruit;
    platform::Ref<platform::Button> play;
    // The balance and the level the next run plays, shown on the menu.
    platform::Ref<platform::Text> money;
    platform::Ref<platform::Text> level;

    // Each time the menu shows, an interstitial still on screen comes down, and the balance and level
    // are read from the store.
    void OnEnable() override;
    // Binds the four buttons.
    void Start() override;

    void setBtn();
    void openKinefShop();
    void openFruitShop();
    // Shows the HUD and starts a playable run.
    void playGame();
    void refreshMoney(int _money);
};

}  // namespace knife
