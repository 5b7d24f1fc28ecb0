/*
 * Paints the book covers once in Start and, each time the screen is enabled, refreshes what
 * depends on the player's progress: the highlight, the scroll position and the locks. A cell's
 * position in cellBookList is its book index throughout; it picks the cover, the lock and the book
 * handed to the chapter list, so the cells must stand in book order. Choosing a book closes this
 * screen and the home screen before the chapter list opens, while going back opens the home
 * screen.
 */
#include "investigation/play/FrameBookList.h"

#include <algorithm>

#include "investigation/art/LevelArt.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/MgrGame.h"
#include "investigation/play/UICellGrid.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/story/StoryBooks.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Debug.h"
#include "platform/ui/RectTransform.h"

namespace investigation {

void FrameBookList::Start() {
    if (buttonBack) buttonBack->onClick.Add(this, &FrameBookList::OnBack);
    for (const auto& cell : cellBookList) {
        if (cell && cell->button) cell->button->onClick.Add(this, &FrameBookList::OnCellClick);
    }
    const std::vector<BookCover> covers = RegisteredBookCovers();
    for (int i = 0; i < static_cast<int>(cellBookList.size()); ++i) {
        CellBook* cell = cellBookList[i].get();
        if (!cell || cell->IsComingSoon()) continue;
        // A cell beyond the registered covers gets a default BookCover. Placeholders are skipped
        // but keep their place, so the index still matches the book and i + 1 is the number shown
        // to the player.
        const BookCover cover = i < static_cast<int>(covers.size()) ? covers[static_cast<size_t>(i)] : BookCover{};
        cell->SetCover(cover, EmblemSprite(cover.emblem, i + 1), i + 1);
    }
    RefreshLocks();
}

void FrameBookList::OnEnable() {
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    SetSelected(player ? player->bookIndex : 0);
    ScrollTo(player ? player->bookIndex : 0);
    RefreshLocks();
}

void FrameBookList::ScrollTo(int index) {
    if (!scrollBooks || !scrollBooks->content || index < 0 || index >= static_cast<int>(cellBookList.size()) ||
        !cellBookList[index]) {
        return;
    }
    platform::RectTransform& content = *scrollBooks->content;
    // The grid lays its cells out late in the frame; the first showing comes before that.
    if (auto* grid = content.gameObject().GetComponent<UICellGrid>()) grid->Arrange();
    auto* cell = dynamic_cast<platform::RectTransform*>(&cellBookList[index]->transform());
    auto* view = dynamic_cast<platform::RectTransform*>(&scrollBooks->transform());
    if (!cell || !view) return;
    // The grid hangs its cells from the content's top edge, which the content's pivot holds.
    const float centreFromTop = -cell->anchoredPosition().y;
    const float viewHeight = view->rect().height;
    // Never below zero: content shorter than the view would give std::clamp an upper bound under
    // its lower one, which is undefined.
    const float room = std::max(0.0f, content.rect().height - viewHeight);
    // In a view 600 high over content 2000 high, room is 1400. A cell centred 900 below the top
    // gives 600, one at 100 gives -200 and is held at 0, and one at 1900 gives 1600 and is held at
    // 1400.
    const float y = std::clamp(centreFromTop - viewHeight / 2, 0.0f, room);
    content.anchoredPosition({content.anchoredPosition().x, y});
    // Otherwise speed left from an earlier drag could carry the list away from the position just
    // set.
    scrollBooks->StopMovement();
}

void FrameBookList::RefreshLocks() {
    PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    for (int i = 0; i < static_cast<int>(cellBookList.size()); ++i) {
        CellBook* cell = cellBookList[i].get();
        if (!cell) continue;
        // A book is open once its first chapter is.
        cell->SetLocked(!cell->IsComingSoon() && player && !player->IsUnLockChapter(i, 0));
    }
}

platform::SpritePtr FrameBookList::EmblemSprite(const std::string& emblem, int bookNumber) {
    // A book without an emblem is a normal case, so it returns before the warning below.
    if (emblem.empty()) return nullptr;
    platform::SpritePtr sprite;
    if (platform::Resources::Registry().Contains(LevelArt::kStoryPropsAtlas)) {
        if (auto atlas = platform::Resources::Load<platform::SpriteAtlas>(LevelArt::kStoryPropsAtlas)) {
            sprite = atlas->GetSprite(emblem);
        }
    }
    if (!sprite) {
        platform::Debug::LogWarning("book list: the emblem \"" + emblem + "\" of book " + std::to_string(bookNumber) +
                                    " is no story prop; its cover shows its number");
    }
    return sprite;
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
    // Both tests are needed: with no cell selected, an empty entry of the list would match the
    // null pointer and yield a valid index.
    if (!cell || index < 0) {
        platform::Debug::LogError("FrameBookList: the tapped control is not inside a book cell of the list");
        return;
    }
    if (cell->IsComingSoon()) return;
    SetSelected(index);
    Close();
    MgrFrame::Get<FrameHome>().Close();
    FrameChapterList& chapters = MgrFrame::Get<FrameChapterList>();
    // Must be set before Open, since the chapter list builds its cells from bookIndex when it is
    // enabled.
    chapters.bookIndex = index;
    chapters.Open();
}

void FrameBookList::OnBack() {
    Close();
    MgrFrame::Get<FrameHome>().Open();
}

}  // namespace investigation
