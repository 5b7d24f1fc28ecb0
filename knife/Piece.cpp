#include "knife/Piece.h"

namespace knife {

void Piece::GoForward() {
    released = true;
    thrownForward = true;
}

void Piece::GoMiddle() { released = true; }

}  // namespace knife
