// FrameBase: the base of every investigation screen and popup: Open and Close by activation, or
// through the screen's ComPopFrame when it slides in as a popup.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace investigation {

class FrameBase : public platform::Component {
public:
    FrameBase() { ++generation_; }
    ~FrameBase() override { ++generation_; }

    // Changes whenever a screen is made (a copy of a template included) or freed: a lookup of
    // screens built from the hierarchy stays good while this and the hierarchy version hold.
    static uint64_t Generation() { return generation_; }

    // Activates the screen's object, then enables its ComPopFrame (which plays the opening).
    void Open();
    // Disables the ComPopFrame (its closing deactivates the object when it ends); without one,
    // deactivates the object at once.
    void Close();

protected:
    FrameBase(const FrameBase& other) : platform::Component(other) { ++generation_; }

private:
    bool SetComPop(bool isEnable);

    static inline uint64_t generation_ = 0;
};

// Gives a screen class its Clone(): `class FrameHome : public FrameOf<FrameHome>`.
template <class Derived>
using FrameOf = platform::ComponentOf<Derived, FrameBase>;

}  // namespace investigation
