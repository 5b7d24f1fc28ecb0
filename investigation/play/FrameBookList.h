// FrameBookList: the list of books over the home screen; a book opens its chapter list.
#pragma once

#include <vector>

#include "investigation/play/CellBook.h"
#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class FrameBookList : public FrameOf<FrameBookList> {
public:
    platform::Ref<platform::Button> buttonBack;
    // One cell per book in book order; cells named "ComingSoon" are placeholders.
    std::vector<platform::Ref<CellBook>> cellBookList;

    void Start() override;
    // Highlights the player's current book.
    void OnEnable() override;

    void SetSelected(int index);

private:
    void OnCellClick();
    void OnBack();
};

}  // namespace investigation
