/*
 * Builds the popups that interrupt a case: pause, quitting, running out of time, unlocking hints
 * and showing a found clue. Each builder makes a shell, hangs its widgets on the shell's panel,
 * has FinishPopup turn the shell into a typed frame, and then stores pointers to the widgets in
 * that frame. Click behaviour is left to the frames, which reach their controls only through those
 * pointers, so a widget added here also needs a field there. The one rule wired in here is the
 * price lookup on the button that buys time.
 */
#include "scenes/InvestigationPopups.h"

#include <string>

#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/InvestigationLook.h"
#include "scenes/InvestigationWidgets.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

using platform::GameObject;
using platform::TextAnchor;

namespace {


}  // namespace

investigation::FramePause& BuildPausePopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FramePause", "Paused", 1100);
    platform::Button& close = AddCornerClose(shell.panel);
    investigation::UISwitch& sound = AddSwitch(shell.panel, "SwitchSound", "Sound", 250);
    investigation::UISwitch& music = AddSwitch(shell.panel, "SwitchMusic", "Music", 100);
    platform::Button& resume = AddButton(shell.panel, "ButtonResume", {0, -70}, kWideButton, "Resume");
    platform::Button& report = AddButton(shell.panel, "ButtonReport", {0, -230}, kWideButton, "Report", 52, InvFace::Paper);
    // The two half buttons mirror each other at x -210 and 210 to share the row at y -400.
    platform::Button& list = AddButton(shell.panel, "ButtonList", {-210, -400}, kHalfButton, "Levels", 52, InvFace::Paper);
    platform::Button& home = AddButton(shell.panel, "ButtonHome", {210, -400}, kHalfButton, "Home", 52, InvFace::Paper);

    // FinishPopup returns before the fields below are set, so nothing it runs may count on them.
    auto& frame = FinishPopup<investigation::FramePause>(shell);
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
    PopupShell shell = CreatePopupShell(screenRoot, "FrameQuitLevel", "Leave the case?", 800);
    platform::Button& close = AddCornerClose(shell.panel);
    // The cost is fixed text, so a change to what quitting takes must be repeated here.
    AddLabel(shell.panel, "Warning", {{0.5f, 0.5f}, {0, 90}, {800, 200}}, "Leaving now costs one life.");
    platform::Button& quit = AddButton(shell.panel, "ButtonQuit", {-210, -210}, kHalfButton, "Quit", 52, InvFace::Paper);
    platform::Button& cancel = AddButton(shell.panel, "ButtonCancel", {210, -210}, kHalfButton, "Cancel");

    auto& frame = FinishPopup<investigation::FrameQuitLevel>(shell);
    frame.buttonClose = &close;
    frame.buttonQuit = &quit;
    frame.buttonCancel = &cancel;
    return frame;
}

investigation::FrameTimeIsUp& BuildTimeIsUpPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameTimeIsUp", "Time is up", 950);
    AddLabel(shell.panel, "Offer", {{0.5f, 0.5f}, {0, 220}, {800, 110}}, "60 more seconds for");
    // Starts empty: the amount is written later through textCoin, while the 60 seconds in the
    // label above are fixed text.
    platform::Text& price = AddCoinAmount(shell.panel, "TextCoin", {{0.5f, 0.5f}, {40, 110}, {380, 120}}, "", 96);
    AddLabel(shell.panel, "Unit", {{0.5f, 0.5f}, {0, 20}, {600, 60}}, "coins", 40);
    platform::Button& buy = AddButton(shell.panel, "ButtonBuy", {0, -110}, kWideButton, "Buy time", 52, InvFace::Green);
    platform::Button& giveUp = AddButton(shell.panel, "ButtonClose", {0, -290}, kWideButton, "Give up", 52, InvFace::Paper);

    auto& frame = FinishPopup<investigation::FrameTimeIsUp>(shell);
    // There is no corner close on this popup, so giving up is what fills the frame's close slot.
    frame.buttonClose = &giveUp;
    frame.buttonBuy = &buy;
    // The price is looked up on every call instead of being captured, so the popup can be built
    // before a manager or game model exists and a later model is picked up. With either of them
    // absent the answer is 0.
    AddCoinRefusal(buy, [] {
        const investigation::MgrGame* mgr = investigation::MgrGame::ins.get();
        const investigation::GameModel* game = mgr ? mgr->gameModel.get() : nullptr;
        return game ? game->GetBuyTimeCoin() : 0;
    });
    frame.textCoin = &price;
    return frame;
}

investigation::FrameUnlockHint& BuildUnlockHintPopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameUnlockHint", "Hints", 900);
    AddLabel(shell.panel, "Offer", {{0.5f, 0.5f}, {0, 150}, {800, 200}},
             "Watch one ad and every hint\nin this case is free.");
    platform::Button& play = AddButton(shell.panel, "ButtonPlay", {0, -100}, kWideButton, "Watch", 52, InvFace::Green);
    platform::Button& close = AddButton(shell.panel, "ButtonClose", {0, -270}, kWideButton, "No thanks", 52, InvFace::Paper);

    auto& frame = FinishPopup<investigation::FrameUnlockHint>(shell);
    frame.buttonPlay = &play;
    // Declining the ad is the close action; this popup has no corner button either.
    frame.buttonClose = &close;
    return frame;
}

investigation::FrameFindClue& BuildFindCluePopup(platform::Transform& screenRoot) {
    PopupShell shell = CreatePopupShell(screenRoot, "FrameFindClue", "A clue", 1300);
    // Both pictures and the text are built without content, to be filled through the frame.
    // Measured from box centres, the actor spans x -400 to -80 and the clue -40 to 380, leaving a
    // gap of 40. The text's top edge at -50 stays below the actor's bottom edge at 30.
    platform::Image& actor = AddPicture(shell.panel, "ImageActor", {{0.5f, 0.5f}, {-240, 250}, {320, 440}});
    platform::Image& clue = AddPicture(shell.panel, "ImageClue", {{0.5f, 0.5f}, {170, 250}, {420, 420}});
    platform::Text& text = AddLabel(shell.panel, "TextClue", {{0.5f, 0.5f}, {0, -200}, {800, 300}}, "", 44);
    // Clues vary in length, so the text wraps and shrinks from 44 down to 24 to fit its 800 x 300
    // box.
    text.bestFit = true;
    text.wrap = true;
    text.resizeTextMinSize = 24;
    text.resizeTextMaxSize = 44;
    platform::Button& next = AddButton(shell.panel, "ButtonContinue", {0, -490}, kWideButton, "Continue");

    auto& frame = FinishPopup<investigation::FrameFindClue>(shell);
    frame.textClue = &text;
    frame.imageClue = &clue;
    frame.imageActor = &actor;
    // Continue is the only button the frame is given, so it must handle leaving the popup.
    frame.buttonContinue = &next;
    return frame;
}

}  // namespace scenes
