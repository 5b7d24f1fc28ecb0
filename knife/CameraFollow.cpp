#include "knife/CameraFollow.h"

namespace knife {

void CameraFollow::setSpeed(int i) {
    static constexpr float table[] = {2.2f, 2.4f, 2.6f, 2.8f, 3.0f};
    if (i >= 1 && i <= 5) speed = table[i - 1];
}

}  // namespace knife
