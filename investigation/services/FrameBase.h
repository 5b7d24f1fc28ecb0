// FrameBase: the base of every investigation screen and popup: Open and Close by activation, or
// through the screen's ComPopFrame when it slides in as a popup.
#pragma once

#include "platform/core/Component.h"

namespace investigation {

class FrameBase : public platform::Component {
public:
    // Activates the screen's object, then enables its ComPopFrame (which plays the opening).
    void Open();
    // Disables the ComPopFrame (its closing deactivates the object when it ends); without one,
    // deactivates the object at once.
    void Close();

private:
    bool SetComPop(bool isEnable);
};

// Gives a screen class its Clone(): `class FrameHome : public FrameOf<FrameHome>`.
template <class Derived>
using FrameOf = platform::ComponentOf<Derived, FrameBase>;

}  // namespace investigation
