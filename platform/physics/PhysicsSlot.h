// PhysicsSlot: where a collider or body sits in the physics system's lists. A copied component
// starts unregistered, so copying a template or a live object never shares a slot.
#pragma once

#include <cstdint>

namespace platform {

struct PhysicsSlot {
    int index = -1;        // position in the system's list; -1 while not registered
    uint32_t serial = 0;   // new on every registration, so a re-enabled collider is a new contact partner

    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
    bool registered() const { return index >= 0; }
};

}  // namespace platform
