#include "knife/CamMove.h"

namespace knife {

void CamMove::PlayEffect() { move = true; }

}  // namespace knife
