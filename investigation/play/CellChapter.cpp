/*
 * Finds a tapped chapter's cell from the event system's selection and switches its highlight and
 * lock overlay; both are objects turned on or off, and one that is not set is skipped.
 */
#include "investigation/play/CellChapter.h"

#include "platform/ui/EventSystem.h"

namespace investigation {

CellChapter* CellChapter::FromSelected() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponentInParent<CellChapter>() : nullptr;
}

void CellChapter::SetSelected(bool isSelected) {
    if (imageSelected) imageSelected->gameObject().SetActive(isSelected);
}

void CellChapter::SetLocked(bool isLocked) {
    if (goLock) goLock->SetActive(isLocked);
}

}  // namespace investigation
