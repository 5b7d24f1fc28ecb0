/*
 * Puts a clue's picture into its slot and switches a cover over it; whether the slot is covered is
 * read back from the cover object, not stored.
 */
#include "investigation/play/EndingClue.h"

#include <utility>

#include "platform/core/GameObject.h"

namespace investigation {

void EndingClue::Show(platform::SpritePtr sprite, bool found) {
    if (imageClue) imageClue->sprite(std::move(sprite));
    gameObject().SetActive(true);
    if (imageBlack) imageBlack->gameObject().SetActive(!found);
}

bool EndingClue::IsCovered() const { return imageBlack && imageBlack->gameObject().activeSelf(); }

}  // namespace investigation
