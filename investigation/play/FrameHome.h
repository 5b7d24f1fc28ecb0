// FrameHome: the investigation game's home screen: play on at the current level, the book list, the
// shop, lives and settings.
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameHome : public FrameOf<FrameHome> {
public:
    // How the player last left this screen; the chapter list's back button follows it.
    static constexpr int PlayMethodPlay = 1;
    static constexpr int PlayMethodBook = 2;

    platform::Ref<platform::Button> buttonSetting;
    platform::Ref<platform::Button> buttonShop;
    platform::Ref<platform::Button> buttonLive;
    platform::Ref<platform::Button> buttonPlay;
    platform::Ref<platform::Button> buttonBook;
    platform::Ref<platform::GameObject> goTest;
    // What of the story is missing and where the game looked; shown only then.
    platform::Ref<platform::Text> textNotice;
    // 0 until the player leaves through play (1) or the book list (2).
    int playMethod = 0;

    // Once per run: binds the buttons and logs the home screen's opening with the player's coins,
    // lives and progress.
    void Start() override;

private:
    void OnSetting();
    void OnShop();
    void OnLive();
    void OnPlay();
    void OnBook();
};

}  // namespace investigation
