#include "scenes/InvestigationPopups.h"

#include <string>

#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/InvestigationLook.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::GameObject;
using platform::TextAnchor;

namespace {

constexpr const char* kPanelSprite = "Investigation/panel";
constexpr const char* kButtonSprite = "Investigation/button";
constexpr platform::Vector2 kWideButton{560, 140};
constexpr platform::Vector2 kHalfButton{390, 140};
constexpr platform::Vector2 kCornerButton{120, 120};

struct Shell {
    GameObject& screen;
    platform::Transform& panel;
};

// The screen object goes inactive before anything is added, so no component wakes (and reads its
// fields) before the builder has wired them.
Shell CreateShell(platform::Transform& root, const std::string& name, const std::string& title, float height) {
    GameObject& obj = CreateStretched(root, name);
    obj.SetActive(false);
    GameObject& panel = CreateWidget(obj.transform(), "Popup", {{0.5f, 0.5f}, {0, 0}, {900, height}});
    AddImage(panel, kPanelSprite, kInvPaper);
    AddText(CreateWidget(panel.transform(), "Title", {{0.5f, 1}, {0, -110}, {820, 140}}), title, 72,
            TextAnchor::MiddleCenter, kInvInk);
    return {obj, panel.transform()};
}

// The popup behaviour, disabled as a hidden popup's is, then the screen itself.
template <class F>
F& Finish(const Shell& shell) {
    shell.screen.AddComponent<investigation::ComPopFrame>().enabled(false);
    return shell.screen.AddComponent<F>();
}

platform::Text& AddLabel(platform::Transform& parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize = 48) {
    return AddText(CreateWidget(parent, name, place), text, fontSize, TextAnchor::MiddleCenter, kInvInk);
}

platform::Button& AddButton(platform::Transform& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size, const std::string& caption) {
    return CreateButton(parent, name, {{0.5f, 0.5f}, at, size}, kButtonSprite, caption, 52);
}

platform::Button& AddCornerClose(platform::Transform& panel) {
    return CreateButton(panel, "ButtonClose", {{1, 1}, {-80, -80}, kCornerButton}, kButtonSprite, "X", 56);
}

// A labelled on/off switch: the button toggles, "ON" or "OFF" shows the state.
investigation::UISwitch& AddSwitch(platform::Transform& panel, const std::string& name, const std::string& label,
                                   float y) {
    AddLabel(panel, name + "Label", {{0.5f, 0.5f}, {-190, y}, {380, 110}}, label, 56);
    platform::Button& button = AddButton(panel, name, {200, y}, {260, 110}, {});
    GameObject& on = CreateStretched(button.transform(), "On");
    AddText(on, "ON", 52);
    GameObject& off = CreateStretched(button.transform(), "Off");
    AddText(off, "OFF", 52, TextAnchor::MiddleCenter, kInvInk);
    auto& sw = button.gameObject().AddComponent<investigation::UISwitch>();
    sw.button = &button;
    sw.goOn = &on;
    sw.goOff = &off;
    sw.isOn = true;
    return sw;
}

platform::Image& AddPicture(platform::Transform& parent, const std::string& name, const Place& place) {
    platform::Image& image = AddImage(CreateWidget(parent, name, place), {}, platform::Color::White(), false);
    image.preserveAspect = true;
    return image;
}

}  // namespace

investigation::FramePause& BuildPausePopup(platform::Transform& screenRoot) {
    Shell shell = CreateShell(screenRoot, "FramePause", "Paused", 1100);
    platform::Button& close = AddCornerClose(shell.panel);
    investigation::UISwitch& sound = AddSwitch(shell.panel, "SwitchSound", "Sound", 250);
    investigation::UISwitch& music = AddSwitch(shell.panel, "SwitchMusic", "Music", 100);
    platform::Button& resume = AddButton(shell.panel, "ButtonResume", {0, -70}, kWideButton, "Resume");
    platform::Button& report = AddButton(shell.panel, "ButtonReport", {0, -230}, kWideButton, "Report");
    platform::Button& list = AddButton(shell.panel, "ButtonList", {-210, -400}, kHalfButton, "Levels");
    platform::Button& home = AddButton(shell.panel, "ButtonHome", {210, -400}, kHalfButton, "Home");

    auto& frame = Finish<investigation::FramePause>(shell);
    frame.buttonClose = &close;
    frame.buttonReport = &report;
    frame.buttonList = &list;
    frame.buttonHome = &home;
    frame.ButtonResume = &resume;
    frame.switchSound = &sound;
    frame.switchMusic = &music;
    return frame;
}

investigation::FrameQuitLevel& BuildQuitLevelPopup(platform::Transform& screenRoot) {
    Shell shell = CreateShell(screenRoot, "FrameQuitLevel", "Leave the case?", 800);
    platform::Button& close = AddCornerClose(shell.panel);
    AddLabel(shell.panel, "Warning", {{0.5f, 0.5f}, {0, 90}, {800, 200}}, "Leaving now costs one life.");
    platform::Button& quit = AddButton(shell.panel, "ButtonQuit", {-210, -210}, kHalfButton, "Quit");
    platform::Button& cancel = AddButton(shell.panel, "ButtonCancel", {210, -210}, kHalfButton, "Cancel");

    auto& frame = Finish<investigation::FrameQuitLevel>(shell);
    frame.buttonClose = &close;
    frame.buttonQuit = &quit;
    frame.buttonCancel = &cancel;
    return frame;
}

investigation::FrameTimeIsUp& BuildTimeIsUpPopup(platform::Transform& screenRoot) {
    Shell shell = CreateShell(screenRoot, "FrameTimeIsUp", "Time is up", 950);
    AddLabel(shell.panel, "Offer", {{0.5f, 0.5f}, {0, 220}, {800, 110}}, "60 more seconds for");
    platform::Text& price = AddLabel(shell.panel, "TextCoin", {{0.5f, 0.5f}, {0, 110}, {600, 120}}, "", 96);
    price.color(kInvBrass);
    AddLabel(shell.panel, "Unit", {{0.5f, 0.5f}, {0, 20}, {600, 60}}, "coins", 40);
    platform::Button& buy = AddButton(shell.panel, "ButtonBuy", {0, -110}, kWideButton, "Buy time");
    platform::Button& giveUp = AddButton(shell.panel, "ButtonClose", {0, -290}, kWideButton, "Give up");

    auto& frame = Finish<investigation::FrameTimeIsUp>(shell);
    frame.buttonClose = &giveUp;
    frame.buttonBuy = &buy;
    frame.textCoin = &price;
    return frame;
}

investigation::FrameUnlockHint& BuildUnlockHintPopup(platform::Transform& screenRoot) {
    Shell shell = CreateShell(screenRoot, "FrameUnlockHint", "Hints", 900);
    AddLabel(shell.panel, "Offer", {{0.5f, 0.5f}, {0, 150}, {800, 200}},
             "Watch one ad and every hint\nin this case is free.");
    platform::Button& play = AddButton(shell.panel, "ButtonPlay", {0, -100}, kWideButton, "Watch");
    platform::Button& close = AddButton(shell.panel, "ButtonClose", {0, -270}, kWideButton, "No thanks");

    auto& frame = Finish<investigation::FrameUnlockHint>(shell);
    frame.buttonPlay = &play;
    frame.buttonClose = &close;
    return frame;
}

investigation::FrameFindClue& BuildFindCluePopup(platform::Transform& screenRoot) {
    Shell shell = CreateShell(screenRoot, "FrameFindClue", "A clue", 1300);
    platform::Image& actor = AddPicture(shell.panel, "ImageActor", {{0.5f, 0.5f}, {-240, 250}, {320, 440}});
    platform::Image& clue = AddPicture(shell.panel, "ImageClue", {{0.5f, 0.5f}, {170, 250}, {420, 420}});
    platform::Text& text = AddLabel(shell.panel, "TextClue", {{0.5f, 0.5f}, {0, -200}, {800, 300}}, "", 44);
    text.bestFit = true;
    text.resizeTextMinSize = 24;
    text.resizeTextMaxSize = 44;
    platform::Button& next = AddButton(shell.panel, "ButtonContinue", {0, -490}, kWideButton, "Continue");

    auto& frame = Finish<investigation::FrameFindClue>(shell);
    frame.textClue = &text;
    frame.imageClue = &clue;
    frame.imageActor = &actor;
    frame.buttonContinue = &next;
    return frame;
}

}  // namespace scenes
