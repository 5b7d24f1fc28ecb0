#include "investigation/play/MgrGame.h"

#include <string>

namespace investigation {

void MgrGame::Awake() {
    ins = this;
    for (int i = 0; i < BookCount; ++i) books[i] = MgrInfo::Load("book" + std::to_string(i + 1) + "/book");
}

}  // namespace investigation
