/*
 * Highlights the player's book on each enable and turns a tap on a cell into a book index, which
 * it hands to the chapter list. The index is the cell's place in the list, so the order of the
 * cells decides which book opens.
 */
#include "investigation/play/FrameBookList.h"

#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"

namespace investigation {

void FrameBookList::Start() {
    if (buttonBack) buttonBack->onClick.Add(this, &FrameBookList::OnBack);
    for (const auto& cell : cellBookList) {
        if (cell && cell->button) cell->button->onClick.Add(this, &FrameBookList::OnCellClick);
    }
}

void FrameBookList::OnEnable() {
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    SetSelected(player ? player->bookIndex : 0);
}

void FrameBookList::SetSelected(int index) {
    for (int i = 0; i < static_cast<int>(cellBookList.size()); ++i) {
        if (cellBookList[i]) cellBookList[i]->SetSelected(i == index);
    }
}

void FrameBookList::OnCellClick() {
    CellBook* cell = CellBook::FromSelected();
    int index = -1;
    for (int i = 0; i < static_cast<int>(cellBookList.size()); ++i) {
        if (cellBookList[i].get() == cell) index = i;
    }
    // An empty entry in the list would match a null cell, so the index alone does not prove that a
    // cell was found.
    if (!cell || index < 0) {
        platform::Debug::LogError("FrameBookList: the tapped control is not inside a book cell of the list");
        return;
    }
    // Leaves before anything closes, so the list and its highlight stay as they were.
    if (cell->IsComingSoon()) return;
    SetSelected(index);
    Close();
    MgrFrame::Get<FrameHome>().Close();
    FrameChapterList& chapters = MgrFrame::Get<FrameChapterList>();
    // Set before Open, since the chapter list builds its cells for this index when it is enabled.
    chapters.bookIndex = index;
    chapters.Open();
}

void FrameBookList::OnBack() {
    Close();
    MgrFrame::Get<FrameHome>().Open();
}

}  // namespace investigation
