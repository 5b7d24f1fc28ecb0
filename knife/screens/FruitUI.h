// FruitUI: the fruit album: a lock over every fruit skin not yet unlocked, two pages.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace platform

namespace knife {

class FruitUI : public platform::ComponentOf<FruitUI> {
public:
    void OnEnable() override;

    void refreshMoney(int money);
    void Exit();
    // Each cell's child named "lock", in album order.
    void getAllChild();
    void RefreshFruits();
    void onValueChanged(platform::Vector2 pos);
    void ShowLeft();
    void ShowRight();

    platform::Ref<platform::Button> exiBtn;
    platform::Ref<platform::ScrollRect> scrollRect;
    std::array<platform::Ref<platform::Image>, 2> points;
    platform::Ref<platform::Image> comSoon;
    platform::Ref<platform::Image> champion;
    platform::Ref<platform::Text> textMoney;
    // The fruit cells, in album order.
    platform::Ref<platform::Transform> Parent;

private:
    void FirstEnable();

    std::vector<platform::Ref<platform::Image>> mask;
    bool enabledOnce = false;
    bool masksBuilt = false;
};

}  // namespace knife
