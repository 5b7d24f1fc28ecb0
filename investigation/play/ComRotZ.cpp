/*
 * Turns by speed times the frame's seconds: at 90, a 0.02 second frame adds 1.8 degrees.
 */
#include "investigation/play/ComRotZ.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace investigation {

void ComRotZ::Update() { transform().Rotate({0, 0, speed * platform::Time::deltaTime()}, platform::Space::Self); }

}  // namespace investigation
