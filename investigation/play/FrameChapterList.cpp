/*
 * Rebuilds the chapter cells each time the screen is enabled, from a copy of the chapter list of
 * the book in bookIndex. A cell's position in cellList is its chapter index, which decides its
 * picture, title, highlight and lock. A tap is traced from the selected control back to that
 * index, and the level list receives it with the book before the transition begins. The way back
 * depends on the play method held by the home screen.
 */
#include "investigation/play/FrameChapterList.h"

#include <string>

#include "ads/AnEventName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace investigation {

namespace {

PlayerModel* ChapterListPlayer() { return MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr; }

}  // namespace

void FrameChapterList::Start() {
    if (buttonBack) buttonBack->onClick.Add(this, &FrameChapterList::OnBack);
}

void FrameChapterList::OnEnable() {
    ads::SdkNetAn::LogEvent(ads::AnEventName::ChapterListOpen, 1.0f);
    // Comes before the highlight and the locks, which act on the cells in cellList and would
    // otherwise mark the old ones.
    BuildContent();
    // BuildContent has just highlighted the player's own chapter; this moves the highlight to the
    // chapter selected in MgrGame, or to the first when there is no MgrGame.
    SetSelected(MgrGame::ins ? MgrGame::ins->selectChapterIndex : 0);
    RefreshLock();
}

void FrameChapterList::BuildContent() {
    // Emptied first, so a book that cannot be found leaves no chapters of the previous one; the
    // old cells are still removed below.
    infoList.clear();
    if (MgrGame::ins && bookIndex >= 0 && bookIndex < MgrGame::ins->BookCount() && MgrGame::ins->books[bookIndex]) {
        infoList = MgrGame::ins->books[bookIndex]->chapterList;
    } else {
        platform::Debug::LogError("FrameChapterList: no book " + std::to_string(bookIndex + 1) + " to list");
    }
    if (cellTemplate) cellTemplate->gameObject().SetActive(false);
    for (const auto& cell : cellList) {
        if (!cell) continue;
        // Gone from sight and from the pointer now; destroyed at the end of the frame.
        cell->gameObject().SetActive(false);
        platform::Destroy(cell->gameObject());
    }
    // Dropped before the template is checked, so the early return leaves no references to cells
    // waiting to be destroyed.
    cellList.clear();
    if (!cellTemplate) {
        platform::Debug::LogError("FrameChapterList: no cell template; the chapters cannot be shown");
        return;
    }
    for (int i = 0; i < static_cast<int>(infoList.size()); ++i) CreateCell(i);
    RefreshLock();
    if (PlayerModel* player = ChapterListPlayer()) SetSelected(player->chapterIndex);
}

void FrameChapterList::CreateCell(int index) {
    // Needs cellTemplate to be set, which BuildContent checks before its loop. The copy takes over
    // the template's inactive state and stays hidden while it is filled.
    platform::GameObject& obj = platform::Instantiate(cellTemplate->gameObject(), cellTemplate->transform().parent());
    auto* cell = obj.GetComponent<CellChapter>();
    if (MgrSprite::ins && cell->ImageChaper) {
        cell->ImageChaper->sprite(MgrSprite::ins->GetChapter(bookIndex, index, "chapter"));
    }
    if (cell->textTitle) cell->textTitle->text(infoList[static_cast<size_t>(index)].title);
    obj.name("Cell" + std::to_string(index));
    if (cell->button) cell->button->onClick.Add(this, &FrameChapterList::OnCellClick);
    // Shown only now, with its picture, title and handler in place.
    obj.SetActive(true);
    cellList.emplace_back(cell);
}

void FrameChapterList::SetSelected(int index) {
    for (int i = 0; i < static_cast<int>(cellList.size()); ++i) {
        if (cellList[i]) cellList[i]->SetSelected(i == index);
    }
}

void FrameChapterList::RefreshLock() {
    PlayerModel* player = ChapterListPlayer();
    for (int i = 0; i < static_cast<int>(cellList.size()); ++i) {
        // Without the player's progress nothing can be known to be open.
        if (cellList[i]) cellList[i]->SetLocked(!player || !player->IsUnLockChapter(bookIndex, i));
    }
}

void FrameChapterList::OnCellClick() {
    CellChapter* cell = CellChapter::FromSelected();
    int index = -1;
    for (int i = 0; i < static_cast<int>(cellList.size()); ++i) {
        if (cellList[i].get() == cell) index = i;
    }
    // A null cell can match an empty entry of cellList, so a found index alone does not prove that
    // a cell was tapped.
    if (!cell || index < 0) {
        platform::Debug::LogError("FrameChapterList: the tapped control is not inside a chapter cell of the list");
        return;
    }
    FrameLevelList& levels = MgrFrame::Get<FrameLevelList>();
    // Both indexes are written before the transition, so the level list already has them when it
    // is shown.
    levels.chapterIndex = index;
    levels.bookIndex = bookIndex;
    MgrFrame::Transition(*this, levels, 0.6f, 0.6f);
}

void FrameChapterList::OnBack() {
    FrameHome& home = MgrFrame::Get<FrameHome>();
    // With PlayMethodPlay the player returns to the home screen; any other method leads back to
    // the book list.
    if (home.playMethod == FrameHome::PlayMethodPlay) {
        MgrFrame::Transition(*this, home, 0.6f, 0.6f);
    } else {
        MgrFrame::Transition(*this, MgrFrame::Get<FrameBookList>(), 0.6f, 0.6f);
    }
}

}  // namespace investigation
