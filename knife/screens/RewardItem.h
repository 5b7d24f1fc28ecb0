// RewardItem: one covered box of the reward screen: a handful of coins or a knife skin.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace platform

namespace knife {

class CoinGainEffect;

class RewardItem : public platform::ComponentOf<RewardItem> {
public:
    void Awake() override;
    // Every visit starts with this box covered and tappable.
    void OnEnable() override;

    // The box tapped: open it, use a try, pay what it holds.
    void SelectThisCube();
    // Draws the contents: a fresh coin amount on a coin box, the skin picture on the knife box.
    void RefreshUI();
    // Sets what the box holds without drawing it.
    void RefreshUI(bool _ismoney, bool _iskinef, int i);
    void ResetUI();
    // An opened box stays disabled whatever b is.
    void closeBtns(bool b);

    bool IsMoney() const { return ismoney; }
    bool IsKinef() const { return iskinef; }
    int SkinId() const { return skinId; }

    platform::Ref<CoinGainEffect> effect;
    platform::Ref<platform::Image> money;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Button> select;
    // The cover.
    platform::Ref<platform::RawImage> rawImage;
    platform::Ref<platform::Image> knivef;
    // Opened in this visit.
    bool owed = false;

private:
    int _money = 0;
    bool ismoney = false;
    bool iskinef = false;
    int skinId = 0;
};

}  // namespace knife
