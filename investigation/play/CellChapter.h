// CellChapter: one chapter of the chapter list: its picture, title, highlight and lock overlay.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class CellChapter : public platform::ComponentOf<CellChapter> {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> ImageChaper;
    platform::Ref<platform::Text> textTitle;
    platform::Ref<platform::Image> imageSelected;
    // Must take the pointer over the whole cell and lie outside the button's own hierarchy: the
    // list's tap handler does not look at the lock.
    platform::Ref<platform::GameObject> goLock;

    // The cell holding the control the event system has selected (the one just tapped), or null.
    static CellChapter* FromSelected();

    void SetSelected(bool isSelected);
    void SetLocked(bool isLocked);
};

}  // namespace investigation
