/*
 * Finds the cell behind a tapped control and switches the cell's badge, lock and done mark; a
 * reference left empty makes its setter do nothing.
 */
#include "investigation/play/CellLevel.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/ui/EventSystem.h"

namespace investigation {

CellLevel* CellLevel::FromSelected() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponentInParent<CellLevel>() : nullptr;
}

void CellLevel::SetMode(int modeIndex) {
    if (!imageMode) return;
    if (modeIndex < 0) {
        // Story data with a negative mode would otherwise index before the badge pictures.
        platform::Debug::LogWarning("CellLevel: level mode " + std::to_string(modeIndex) + " has no badge");
        imageMode->gameObject().SetActive(false);
        return;
    }
    // With three pictures, mode 2 shows spModes[2] and mode 3 hides the badge. Mode 0 still
    // assigns spModes[0] but leaves the badge inactive, so the first slot must exist for the
    // numbering to hold.
    if (modeIndex < static_cast<int>(spModes.size())) {
        imageMode->sprite(spModes[static_cast<size_t>(modeIndex)]);
        imageMode->gameObject().SetActive(modeIndex != 0);
    } else {
        imageMode->gameObject().SetActive(false);
    }
}

void CellLevel::SetLocked(bool isLocked) {
    if (goLock) goLock->SetActive(isLocked);
}

void CellLevel::SetDone(bool isDone) {
    if (goDone) goDone->SetActive(isDone);
}

}  // namespace investigation
