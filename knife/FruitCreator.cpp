#include "knife/FruitCreator.h"

namespace knife {

void FruitCreator::setSpeed(int i) {
    static constexpr float table[] = {2.6f, 2.9f, 3.2f, 3.6f, 3.9f};
    if (i >= 1 && i <= 5) speed = table[i - 1];
}

}  // namespace knife
