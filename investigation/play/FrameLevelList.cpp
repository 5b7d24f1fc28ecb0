/*
 * Lists the levels of one chapter as cells and starts the one tapped. BuildContent copies the
 * chapter from MgrGame and makes one cell per level, using the player's progress for the locked
 * and done marks. A tap is traced back to its cell, whose position in cellList is the level index;
 * the selection is stored in MgrGame before the next screen opens, so cellList must keep the order
 * of the levels.
 */
#include "investigation/play/FrameLevelList.h"

#include <string>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace investigation {

namespace {

PlayerModel* LevelListPlayer() { return MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr; }

}  // namespace

void FrameLevelList::Start() {
    if (buttonBack) buttonBack->onClick.Add(this, &FrameLevelList::OnBack);
    BuildContent();
}

void FrameLevelList::OnEnable() {
    ads::SdkNetAn::LogEvent(ads::AnEventName::LevelListOpen, 1.0f,
                            {{ads::AnEventParameterName::Book, bookIndex + 1},
                             {ads::AnEventParameterName::Chapter, chapterIndex + 1}});
    // infoList is filled by BuildContent, so an enable before Start just logs the event and leaves
    // the first build to Start. Later enables rebuild, which picks up a changed chapter or new
    // progress.
    if (infoList) BuildContent();
}

void FrameLevelList::BuildContent() {
    if (cellTemplate) cellTemplate->gameObject().SetActive(false);
    const InfoChapter* chapter = MgrGame::ins ? MgrGame::ins->Chapter(bookIndex, chapterIndex) : nullptr;
    // A chapter that cannot be found becomes an empty one, which gives no cells and an empty
    // title.
    infoChapter = chapter ? *chapter : InfoChapter{};
    infoList = infoChapter.infoLevelList;
    for (const auto& cell : cellList) {
        if (!cell) continue;
        // Gone from sight and from the pointer now; destroyed at the end of the frame.
        cell->gameObject().SetActive(false);
        platform::Destroy(cell->gameObject());
    }
    // Cleared at once, although the objects live until the end of the frame, so the new cells
    // start again at position 0.
    cellList.clear();
    if (!cellTemplate) {
        platform::Debug::LogError("FrameLevelList: no cell template; the levels cannot be shown");
    } else {
        for (int i = 0; i < static_cast<int>(infoList->size()); ++i) CreateCell(i);
    }
    if (textTitle) textTitle->text(infoChapter.title);
}

void FrameLevelList::CreateCell(int index) {
    platform::GameObject& obj = platform::Instantiate(cellTemplate->gameObject(), cellTemplate->transform().parent());
    auto* cell = obj.GetComponent<CellLevel>();
    // The player sees numbers from one while the object name keeps the index: index 0 shows 1 and
    // is named Cell0.
    if (cell->textTitle) cell->textTitle->text(std::to_string(index + 1));
    obj.name("Cell" + std::to_string(index));
    if (cell->button) cell->button->onClick.Add(this, &FrameLevelList::OnCellClick);
    cell->SetMode(infoChapter.infoLevelList[static_cast<size_t>(index)].mode);
    obj.SetActive(true);
    PlayerModel* player = LevelListPlayer();
    // Without the player's progress nothing can be known to be open.
    cell->SetLocked(!player || !player->IsUnLock(bookIndex, chapterIndex, index));
    // A level is won once the unlock has moved past it: to the next level, or for a chapter's last
    // level to a later chapter.
    cell->SetDone(player && player->IsUnLock(bookIndex, chapterIndex, index + 1));
    cellList.emplace_back(cell);
}

void FrameLevelList::OnCellClick() {
    // The click carries no cell, so the handler asks CellLevel for the selected one and searches
    // the list for it.
    PlayerModel* player = LevelListPlayer();
    if (!player) {
        platform::Debug::LogError("FrameLevelList: a level needs the player model");
        return;
    }
    if (player->live <= 0) {
        MgrFrame::Get<FrameLive>().Open();
        return;
    }
    CellLevel* cell = CellLevel::FromSelected();
    int index = -1;
    for (int i = 0; i < static_cast<int>(cellList.size()); ++i) {
        if (cellList[i].get() == cell) index = i;
    }
    if (!cell || index < 0) {
        platform::Debug::LogError("FrameLevelList: the tapped control is not inside a level cell of the list");
        return;
    }
    // The player found above came through MgrGame::ins, so ins is not null here.
    MgrGame& mgr = *MgrGame::ins;
    mgr.selectBookIndex = bookIndex;
    mgr.selectChapterIndex = chapterIndex;
    mgr.selectLevelIndex = index;
    // The first level of a chapter, index 0, leads to FrameAnimation; the others go straight to
    // FrameLevelLoading.
    if (index != 0) {
        MgrFrame::Transition(*this, MgrFrame::Get<FrameLevelLoading>(), 0.6f, 0);
    } else {
        MgrFrame::Transition(*this, MgrFrame::Get<FrameAnimation>(), 0.6f, 0.6f);
    }
}

void FrameLevelList::OnBack() { MgrFrame::Transition(*this, MgrFrame::Get<FrameChapterList>(), 0.6f, 0.6f); }

}  // namespace investigation
