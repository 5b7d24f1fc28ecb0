#include "investigation/services/ComPopFrame.h"

namespace investigation {

// The opening and closing animations are being written; until then the popup shows and hides at once.
void ComPopFrame::Awake() {}
void ComPopFrame::OnEnable() { EventPopOpend.Invoke(*this); }
void ComPopFrame::OnDisable() {}

}  // namespace investigation
