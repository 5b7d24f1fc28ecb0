/*
 * Places a coin and its amount side by side in a box, working out both positions from the box's
 * size and the coin's side.
 */
#include "scenes/CoinIcon.h"

#include "platform/ui/UI.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

platform::GameObject& AddCoinIcon(platform::GameObject& box, float side, const CoinLook& look,
                                  const std::string& amountName, float lift) {
    const platform::Vector2 size = platform::UI::RectOf(box).sizeDelta();
    const float gap = side * 0.15f;
    const float left = -size.x / 2 + side * 0.9f;
    platform::GameObject& icon = CreateWidget(box.transform(), "CoinIcon", {{0.5f, 0.5f}, {left, lift / 2}, {side, side}});
    AddImage(icon, look.sprite, look.tint, false).preserveAspect = true;
    if (look.face) {
        AddImage(CreateWidget(icon.transform(), "Face", {{0.5f, 0.5f}, {0, 0}, {side * 0.78f, side * 0.78f}}),
                 look.sprite, *look.face, false);
    }
    platform::GameObject& amount = CreateStretched(box.transform(), amountName);
    // The icon is placed from the box's centre but this offset counts from its left edge, hence
    // the half width added: a side of 40 in a box 200 wide gives -64 + 20 + 6 + 100 = 62.
    platform::UI::RectOf(amount).offsetMin({left + side / 2 + gap + size.x / 2, lift});
    return amount;
}

}  // namespace scenes
