// RewardUI: the pick-a-box reward screen: three tries, one box may hold a knife, more tries for a video.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace ads {
class AdElement;
}

namespace platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace knife {

class RewardItem;

class RewardUI : public platform::ComponentOf<RewardUI> {
public:
    void OnEnable() override;

    void ExitUI();
    void PlayADS();
    // Three more tries; only while this panel is the one on screen.
    void ADSsucceed(ads::AdElement& ad);
    // Uses up one try after a box was opened.
    void UpdateImager();
    void refreshMoney(int _money);

    void getAllChild();
    void ShowAll(bool _sh);
    void ReSetUI();
    // Puts a locked knife skin, if any is left, in the box of the same number; coins in the others.
    void RefreshUI();
    void CloseBtns(bool b);
    void ShowBtnsUI();

    const std::vector<platform::Ref<RewardItem>>& Items() const { return items; }

    platform::Ref<platform::Text> money;
    // Its children in order are boxes 1, 2, 3 ...
    platform::Ref<platform::Transform> parent;
    platform::Ref<platform::Button> btns;
    platform::Ref<platform::Button> adsBtns;
    // An active mark is a try still to be used.
    std::array<platform::Ref<platform::Image>, 3> flowers;

private:
    platform::Routine WaitSecNextBtns();
    void FirstEnable();
    int UsedTries() const;

    std::vector<platform::Ref<RewardItem>> items;
    bool itemsBuilt = false;
    bool enabledOnce = false;
};

}  // namespace knife
