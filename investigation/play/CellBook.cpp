/*
 * Maps the control the event system has selected to the book cell around it by searching up its
 * parents, and switches that cell's highlight object.
 */
#include "investigation/play/CellBook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace investigation {

CellBook* CellBook::FromSelected() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponentInParent<CellBook>() : nullptr;
}

// Goes by the object's name alone, so renaming a placeholder turns it into an ordinary book.
bool CellBook::IsComingSoon() const { return gameObject().name() == ComingSoonName; }

void CellBook::SetSelected(bool isSelected) {
    if (selectBox) selectBox->gameObject().SetActive(isSelected);
}

}  // namespace investigation
