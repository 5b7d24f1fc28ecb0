// IdlePainter: in the time a window's frames leave over, paints one at a time the registered
// sprites whose painters have not run yet, so a screen opening for the first time finds its art
// painted instead of painting it on the frame it appears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class ResourceRegistry;

class IdlePainter {
public:
    // Paints the next registered sprite of the running engine still waiting for its painter;
    // false when none waits. The list is taken again from the registry once the last one is used
    // up and something was registered since, so sprites registered later are found too.
    bool PaintOne();

    // How many sprites this painter has painted, and the microseconds that took.
    int painted() const { return painted_; }
    int64_t paintMicros() const { return micros_; }

private:
    void List();

    std::vector<std::weak_ptr<const Sprite>> waiting_;
    size_t next_ = 0;
    bool listed_ = false;
    const ResourceRegistry* registry_ = nullptr;
    uint64_t generation_ = 0;  // the registry's when the list was taken
    int painted_ = 0;
    int64_t micros_ = 0;
};

}  // namespace platform
