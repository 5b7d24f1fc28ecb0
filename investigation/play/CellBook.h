// CellBook: one entry of the book list: its button and the highlight of the chosen book.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace investigation {

class CellBook : public platform::ComponentOf<CellBook> {
public:
    // The name of a placeholder entry that ignores taps.
    static constexpr const char* ComingSoonName = "ComingSoon";

    platform::Ref<platform::Image> selectBox;
    platform::Ref<platform::Button> button;

    // The cell holding the control the event system has selected (the one just tapped), or null.
    static CellBook* FromSelected();

    bool IsComingSoon() const;
    void SetSelected(bool isSelected);
};

}  // namespace investigation
