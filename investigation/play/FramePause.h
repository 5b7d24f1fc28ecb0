// FramePause: the pause popup of a level: resume, the sound and music switches, the report screen,
// and leaving to the level list or home (through the quit confirmation once leaving costs a life).
#pragma once

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class FrameGame;
class FrameQuitLevel;
class UISwitch;

class FramePause : public FrameOf<FramePause> {
public:
    static constexpr float LeaveFadeTime = 0.6f;

    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonReport;
    platform::Ref<platform::Button> buttonList;
    platform::Ref<platform::Button> buttonHome;
    platform::Ref<platform::Button> ButtonResume;
    platform::Ref<UISwitch> switchSound;
    platform::Ref<UISwitch> switchMusic;
    platform::Ref<FrameGame> frameGame;
    platform::Ref<FrameQuitLevel> frameQuitLevel;
    bool isStart = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class Destination { LevelList, Home };

    void Refresh();
    void OnResume();
    void OnReport();
    void OnList();
    void OnHome();
    void OnSoundChange(bool on);
    void OnMusicChange(bool on);
    void Leave(Destination to);
    void GoTo(Destination to);
    void Connect(platform::Button* button, void (FramePause::*handler)(), const char* field);
};

}  // namespace investigation
