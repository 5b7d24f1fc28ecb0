// CellLevel: one level of the level list: its number, the badge of its mode, its lock overlay and
// the mark of a level already won.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class CellLevel : public platform::ComponentOf<CellLevel> {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Text> textTitle;
    // Must take the pointer over the whole cell and lie outside the button's own hierarchy: the
    // list's tap handler does not look at the lock.
    platform::Ref<platform::GameObject> goLock;
    platform::Ref<platform::Image> imageMode;
    // The mark of a level already won; optional.
    platform::Ref<platform::GameObject> goDone;
    // The badge picture per level mode; mode 0 (a day level) shows none.
    std::vector<platform::SpritePtr> spModes;

    // The cell holding the control the event system has selected (the one just tapped), or null.
    static CellLevel* FromSelected();

    // A mode with a picture shows it, except mode 0; a mode without one hides the badge.
    void SetMode(int modeIndex);
    void SetLocked(bool isLocked);
    void SetDone(bool isDone);
};

}  // namespace investigation
