// KinefItem: one knife skin cell of the knife shop: lock cover, selection frame, tap to select.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace knife {

// The cell's object is named "kinef_" + its id: the roulette hands that name to the knife.
class KinefItem : public platform::ComponentOf<KinefItem> {
public:
    void Awake() override;

    // The cell's button. It does not look at `get`: the lock cover lies over the button and takes
    // the taps of a locked cell.
    void Select();
    // One roulette step over this cell; on the stopping step the skin is unlocked, selected and paid.
    void RandomeSelect(bool stop);
    void Refresh(bool _get, bool _select, int id);

    platform::Ref<platform::Button> btns;
    bool get = false;
    platform::Ref<platform::Image> mask;
    platform::Ref<platform::Image> selectImg;
    bool select = false;

private:
    void ShowSelectFrame();

    // 1 to 9 once refreshed.
    int kinId = 0;
};

}  // namespace knife
