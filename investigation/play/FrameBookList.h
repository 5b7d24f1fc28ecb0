// FrameBookList: the list of books over the home screen; a book opens its chapter list.
#pragma once

#include <string>
#include <vector>

#include "investigation/play/CellBook.h"
#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace investigation {

class FrameBookList : public FrameOf<FrameBookList> {
public:
    platform::Ref<platform::Button> buttonBack;
    // One cell per book in book order; cells named "ComingSoon" are placeholders.
    std::vector<platform::Ref<CellBook>> cellBookList;
    // The view the cells scroll in, when they do (optional).
    platform::Ref<platform::ScrollRect> scrollBooks;

    // Wires the cells and paints their covers from the registered list of books.
    void Start() override;
    // Highlights the player's current book, scrolls it into view and locks the books after the one
    // reached.
    void OnEnable() override;

    void SetSelected(int index);
    // Moves the list so the cell at index stands in the middle of the view, or as near as the list's
    // ends allow.
    void ScrollTo(int index);
    void RefreshLocks();

    // The story prop an emblem names, or null (logged once per name and book) when there is none.
    static platform::SpritePtr EmblemSprite(const std::string& emblem, int bookNumber);

private:
    void OnCellClick();
    void OnBack();
};

}  // namespace investigation
