/*
 * Switches the parts of a book cell, each optional, to match its state: selection box, cover,
 * emblem or number, and lock. It can also find the cell that holds the selected UI object.
 */
#include "investigation/play/CellBook.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace investigation {

CellBook* CellBook::FromSelected() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // Searches upwards, so selecting a button inside a cell finds that cell; null if nothing is
    // selected.
    return selected ? selected->GetComponentInParent<CellBook>() : nullptr;
}

bool CellBook::IsComingSoon() const { return gameObject().name() == ComingSoonName; }

void CellBook::SetSelected(bool isSelected) {
    if (selectBox) selectBox->gameObject().SetActive(isSelected);
}

void CellBook::SetCover(const BookCover& cover, platform::SpritePtr emblem, int number) {
    if (imageCover) imageCover->color(cover.colour.value_or(DefaultCoverColour));
    // Read before the move below, which may leave emblem empty; the number shows just when there
    // is no emblem.
    const bool hasEmblem = emblem != nullptr;
    if (imageEmblem) {
        imageEmblem->sprite(std::move(emblem));
        imageEmblem->gameObject().SetActive(hasEmblem);
    }
    if (textNumber) {
        textNumber->text(std::to_string(number));
        textNumber->gameObject().SetActive(!hasEmblem);
    }
}

void CellBook::SetLocked(bool isLocked) {
    if (goLock) goLock->SetActive(isLocked);
}

}  // namespace investigation
