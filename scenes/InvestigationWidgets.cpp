/*
 * Supplies the common parts from which the investigation popups are put together. A builder first
 * asks for a shell, fills its panel with the labels, buttons, switches and pictures made here, and
 * then finishes the popup with its behaviours. The helpers hand back references to what they made,
 * and the builder stores these in its frame's fields. Nothing here keeps state of its own; the
 * coin refusal looks up the game and sound managers each time it is asked.
 */
#include "scenes/InvestigationWidgets.h"

#include <utility>

#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/PlayerModel.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/InvestigationArt.h"
#include "scenes/KnifeArt.h"
#include "scenes/PixelArt.h"
#include "scenes/PriceRefusal.h"
#include "scenes/SwitchFace.h"

namespace scenes {

using platform::GameObject;
using platform::TextAnchor;

namespace {


}  // namespace

// The width is fixed at 900 and only the height varies. The title hangs from the panel's top edge,
// so it keeps its distance from the rim at any height, while content placed from the centre has to
// be moved when the height changes.
PopupShell CreatePopupShell(platform::Transform& root, const std::string& name, const std::string& title,
                            float height) {
    GameObject& obj = CreateStretched(root, name);
    obj.SetActive(false);
    GameObject& panel = CreateWidget(obj.transform(), "Popup", {kCentre, {0, 0}, {900, height}});
    panel.AddComponent<PanelFace>().image = &AddImage(panel, InvPanelSprite({900, height}), platform::Color::White());
    AddText(CreateWidget(panel.transform(), "Title", {{0.5f, 1}, {0, -110}, {820, 140}}), title, 72,
            TextAnchor::MiddleCenter, kInvInk);
    return {obj, panel.transform()};
}

platform::Text& AddLabel(platform::Transform& parent, const std::string& name, const Place& place,
                         const std::string& text, int fontSize, platform::Color color) {
    return AddText(CreateWidget(parent, name, place), text, fontSize, TextAnchor::MiddleCenter, color);
}

// The position is measured from the parent's centre with y upwards. In a panel 1560 high, a button
// at y -560 has its middle 220 above the bottom edge (780 - 560).
platform::Button& AddButton(platform::Transform& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size, const std::string& caption, int fontSize, InvFace face) {
    return AddFaceButton(parent, name, {kCentre, at, size}, caption, fontSize, face);
}

platform::Button& AddCornerClose(platform::Transform& panel) {
    // Round, inside the panel's rim at its top-right corner.
    const float inset = kInvLook.shape.closeInset, side = kInvLook.shape.closeSide;
    // Anchored to the corner itself, so it stays there at any panel height; both offsets are
    // negative because inwards from the top right is left and down.
    return AddRoundButton(panel, "ButtonClose", {{1, 1}, {-inset, -inset}, {side, side}}, "X", 56);
}

// The switch is an ordinary button with two word children, "On" and "Off". Each word carries a
// SwitchFace with its own sprite, and both point at the one image of the button, so the track's
// look goes with the word.
investigation::UISwitch& AddSwitch(platform::Transform& panel, const std::string& name, const std::string& label,
                                   float y) {
    constexpr int kWidth = 260, kHeight = 110;
    const platform::Color onTrack{0.36f, 0.62f, 0.38f, 1};
    const platform::Color offTrack{0.62f, 0.57f, 0.5f, 1};
    // The painter copies the colours it captures, so it can still run after this function has
    // returned. Every switch shares the same two sprite names, so size and colours have to be the
    // same for all switches.
    const platform::SpritePtr onFace = RegisterSprite(
        "Investigation/switch_on", {"switch", platform::Color::White(), "on", kWidth, kHeight, {},
                                    [=] { return SwitchPixels(kWidth, kHeight, true, onTrack, kInvPaper); }});
    const platform::SpritePtr offFace = RegisterSprite(
        "Investigation/switch_off", {"switch", platform::Color::White(), "off", kWidth, kHeight, {},
                                     [=] { return SwitchPixels(kWidth, kHeight, false, offTrack, kInvPaper); }});

    AddLabel(panel, name + "Label", {kCentre, {-190, y}, {380, 110}}, label, 56);
    // The caption is left empty because the two words below take its place.
    platform::Button& button = AddButton(panel, name, {200, y}, {kWidth, kHeight}, {});
    auto* face = button.GetComponent<platform::Image>();
    face->sprite(onFace);
    // The word sits on the track's free side, clear of the knob.
    GameObject& on = CreateStretched(button.transform(), "On");
    // The track is 260 wide and 100 of it is kept for the knob: "ON" gets the left 160, and "OFF"
    // below gets the right 160.
    platform::UI::RectOf(on).offsetMax({-kHeight + 10, 0});
    AddText(on, "ON", 52);
    auto& onLook = on.AddComponent<SwitchFace>();
    onLook.face = face;
    onLook.sprite = onFace;
    GameObject& off = CreateStretched(button.transform(), "Off");
    platform::UI::RectOf(off).offsetMin({kHeight - 10, 0});
    AddText(off, "OFF", 52, TextAnchor::MiddleCenter, kInvInk);
    auto& offLook = off.AddComponent<SwitchFace>();
    offLook.face = face;
    offLook.sprite = offFace;
    auto& sw = button.gameObject().AddComponent<investigation::UISwitch>();
    sw.button = &button;
    sw.goOn = &on;
    sw.goOff = &off;
    // Matches the "on" sprite given to the button above; change one and the other has to follow.
    sw.isOn = true;
    return sw;
}

// Splits the box into a square coin, a gap and the text. At font size 84 the coin is 88.2 wide and
// the gap 13.23, so a box 300 wide leaves 198.57 for the text. The text's centre moves right by
// half of what was taken, 50.7, which keeps its right edge on the box's. The box must be wider
// than coin and gap together, or the text's width drops to zero or below.
platform::Text& AddCoinAmount(platform::Transform& parent, const std::string& name, const Place& place,
                              const std::string& text, int fontSize, platform::Color color) {
    const float side = static_cast<float>(fontSize) * 1.05f;
    const float gap = side * 0.15f;
    const Place amount{place.anchor, {place.position.x + (side + gap) / 2, place.position.y},
                       {place.size.x - side - gap, place.size.y}};
    platform::Text& label = AddText(CreateWidget(parent, name, amount), text, fontSize, platform::TextAnchor::MiddleLeft,
                                    color);
    // A child of the amount, so the two show and hide together.
    platform::Image& coin = AddImage(CreateWidget(label.transform(), "Coin", {{0, 0.5f}, {-gap - side / 2, 0}, {side, side}}),
                                     kCoinSprite, platform::Color::White(), false);
    coin.preserveAspect = true;
    return label;
}

// Starts without a sprite, which the owner of the returned image sets later; the white tint leaves
// that sprite's own colours unchanged.
platform::Image& AddPicture(platform::Transform& parent, const std::string& name, const Place& place) {
    platform::Image& image = AddImage(CreateWidget(parent, name, place), {}, platform::Color::White(), false);
    image.preserveAspect = true;
    return image;
}

// The price is a function, asked at each check, so a price that changes is followed. It must hold
// something callable. No coins are taken here; this only decides whether the tap is refused.
void AddCoinRefusal(platform::Button& button, std::function<int()> price) {
    AddPriceRefusal(
        button.gameObject(),
        [price = std::move(price)] {
            const investigation::MgrGame* game = investigation::MgrGame::ins.get();
            const investigation::PlayerModel* player = game ? game->playerModel.get() : nullptr;
            // Having exactly the price is enough: 50 coins pass at a price of 50, and 49 are
            // refused. With no game or no player model the tap passes, and the price isn't asked.
            return !player || player->coin >= price();
        },
        [] {
            if (investigation::MgrSound* sound = investigation::MgrSound::ins.get()) sound->PlayRefused();
        });
}

}  // namespace scenes
