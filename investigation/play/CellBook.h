// CellBook: one entry of the book list: its button, the highlight of the chosen book, its cover and
// the padlock over a book the player has not reached.
#pragma once

#include "investigation/story/StoryBooks.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class CellBook : public platform::ComponentOf<CellBook> {
public:
    // The name of a placeholder entry that ignores taps.
    static constexpr const char* ComingSoonName = "ComingSoon";

    platform::Ref<platform::Image> selectBox;
    platform::Ref<platform::Button> button;
    // The cover: its cloth (tinted with the book's colour), the emblem on it, and the number a cover
    // without an emblem shows instead. Any of them may be missing (a placeholder has no cover).
    platform::Ref<platform::Image> imageCover;
    platform::Ref<platform::Image> imageEmblem;
    platform::Ref<platform::Text> textNumber;
    // Over the whole cell, taking its taps, while the book is locked.
    platform::Ref<platform::GameObject> goLock;

    // The cloth of a book whose list gives no colour.
    static constexpr platform::Color DefaultCoverColour{0.36f, 0.22f, 0.18f, 1};

    // The cell holding the control the event system has selected (the one just tapped), or null.
    static CellBook* FromSelected();

    bool IsComingSoon() const;
    void SetSelected(bool isSelected);
    // Paints the cover of book `number` (from 1): its colour, and `emblem` on it when there is one,
    // its number otherwise.
    void SetCover(const BookCover& cover, platform::SpritePtr emblem, int number);
    void SetLocked(bool isLocked);
};

}  // namespace investigation
