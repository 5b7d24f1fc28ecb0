// Builders the investigation popups share: the popup shell with its sliding "Popup" panel and title,
// labels, captioned buttons, the corner close button, an on/off switch and a picture.
#pragma once

#include <functional>
#include <string>

#include "investigation/services/ComPopFrame.h"
#include "investigation/services/UISwitch.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/InvestigationArt.h"
#include "scenes/InvestigationLook.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

struct PopupShell {
    platform::GameObject& screen;
    platform::Transform& panel;
};

// The popup's screen object under root, inactive before anything is added (so no component wakes
// and reads its fields before the builder has wired them), with a "Popup" panel of that height.
PopupShell CreatePopupShell(platform::Transform& root, const std::string& name, const std::string& title,
                            float height);

// The popup behaviour, disabled as a hidden popup's is, then the screen itself.
template <class F>
F& FinishPopup(const PopupShell& shell) {
    shell.screen.AddComponent<investigation::ComPopFrame>().enabled(false);
    return shell.screen.AddComponent<F>();
}

platform::Text& AddLabel(platform::Transform& parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize = 48, platform::Color color = kInvInk);
// A captioned button centred at `at` in its parent.
platform::Button& AddButton(platform::Transform& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size, const std::string& caption, int fontSize = 52,
                            InvFace face = InvFace::Brass);
platform::Button& AddCornerClose(platform::Transform& panel);
// A labelled on/off switch: the button toggles, "ON" or "OFF" shows the state.
investigation::UISwitch& AddSwitch(platform::Transform& panel, const std::string& name, const std::string& label,
                                   float y);
// The refusal on a coin price button: a tap while the player's coins are fewer than price() shakes
// it and plays the refused cue.
void AddCoinRefusal(platform::Button& button, std::function<int()> price);
// A coin amount: the coin at the left of a box at `place` and, returned, the amount's text beside it,
// left-aligned so the two stay together whatever the number's width.
platform::Text& AddCoinAmount(platform::Transform& parent, const std::string& name, const Place& place,
                              const std::string& text, int fontSize, platform::Color color = kInvBrass);
// An image that keeps its sprite's proportions and takes no taps.
platform::Image& AddPicture(platform::Transform& parent, const std::string& name, const Place& place);

}  // namespace scenes
