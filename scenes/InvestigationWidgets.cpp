/*
 * Assembles the common pieces of the investigation popups out of the shared widget builders. A
 * popup starts with CreatePopupShell, is filled by passing the returned panel to the Add
 * functions, and ends with FinishPopup, which puts the behaviours on the shell's screen. Nothing
 * is stored here: each function hangs its objects under the transform it gets and returns
 * references for the caller to wire.
 */
#include "scenes/InvestigationWidgets.h"

namespace scenes {

using platform::GameObject;
using platform::TextAnchor;

namespace {

constexpr platform::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

PopupShell CreatePopupShell(platform::Transform& root, const std::string& name, const std::string& title,
                            float height) {
    GameObject& obj = CreateStretched(root, name);
    obj.SetActive(false);
    GameObject& panel = CreateWidget(obj.transform(), "Popup", {kCentre, {0, 0}, {900, height}});
    AddImage(panel, kPanelSprite, kInvPaper);
    // Anchored to the panel's top edge, so the title keeps its distance from the top whatever
    // height the popup asks for.
    AddText(CreateWidget(panel.transform(), "Title", {{0.5f, 1}, {0, -110}, {820, 140}}), title, 72,
            TextAnchor::MiddleCenter, kInvInk);
    return {obj, panel.transform()};
}

platform::Text& AddLabel(platform::Transform& parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize, platform::Color color) {
    return AddText(CreateWidget(parent, name, place), text, fontSize, TextAnchor::MiddleCenter, color);
}

platform::Button& AddButton(platform::Transform& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size, const std::string& caption, int fontSize) {
    return CreateButton(parent, name, {kCentre, at, size}, kButtonSprite, caption, fontSize);
}

platform::Button& AddCornerClose(platform::Transform& panel) {
    return CreateButton(panel, "ButtonClose", {{1, 1}, {-80, -80}, {120, 120}}, kButtonSprite, "X", 56);
}

investigation::UISwitch& AddSwitch(platform::Transform& panel, const std::string& name, const std::string& label,
                                   float y) {
    AddLabel(panel, name + "Label", {kCentre, {-190, y}, {380, 110}}, label, 56);
    // The caption stays empty because the two stretched children below carry the words, one for
    // each state.
    platform::Button& button = AddButton(panel, name, {200, y}, {260, 110}, {});
    GameObject& on = CreateStretched(button.transform(), "On");
    AddText(on, "ON", 52);
    GameObject& off = CreateStretched(button.transform(), "Off");
    AddText(off, "OFF", 52, TextAnchor::MiddleCenter, kInvInk);
    // The component sits on the button's own object and needs both state objects and the button,
    // so it is added last and wired at once.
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

}  // namespace scenes
