// FrameLevelList: the levels of the chosen chapter, locked ones covered; a level starts through the
// loading screen, or the chapter's story for its first level.
#pragma once

#include <optional>
#include <vector>

#include "investigation/play/CellLevel.h"
#include "investigation/services/FrameBase.h"
#include "investigation/story/InfoChapter.h"
#include "investigation/story/InfoLevel.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameLevelList : public FrameOf<FrameLevelList> {
public:
    platform::Ref<platform::Button> buttonBack;
    // The cells made for the current chapter, one per level; rebuilt on every showing after the first.
    std::vector<platform::Ref<CellLevel>> cellList;
    // The chapter whose levels are listed; set by whoever opens the list.
    int bookIndex = 0;
    int chapterIndex = 0;
    // Hidden; cells are copies of it made under its parent.
    platform::Ref<CellLevel> cellTemplate;
    // The chapter's title.
    platform::Ref<platform::Text> textTitle;

    // Binds the back button and builds the cells for the first showing.
    void Start() override;
    // Logs the opening; once built before, rebuilds so the locks follow the player's progress.
    void OnEnable() override;

    void BuildContent();

private:
    void CreateCell(int index);
    void OnCellClick();
    void OnBack();

    InfoChapter infoChapter;
    // Absent until the list has been built once.
    std::optional<std::vector<InfoLevel>> infoList;
};

}  // namespace investigation
