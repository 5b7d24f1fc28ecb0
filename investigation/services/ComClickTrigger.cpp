/*
 * Hands each pointer click straight to EventClick's listeners, in the same call.
 */
#include "investigation/services/ComClickTrigger.h"

namespace investigation {

void ComClickTrigger::OnPointerClick(platform::PointerEventData& data) { EventClick.Invoke(gameObject(), data); }

}  // namespace investigation
