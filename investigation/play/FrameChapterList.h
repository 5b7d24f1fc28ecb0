// FrameChapterList: the chapters of the chosen book, locked ones covered; a chapter opens its
// level list.
#pragma once

#include <vector>

#include "investigation/play/CellChapter.h"
#include "investigation/services/FrameBase.h"
#include "investigation/story/InfoChapter.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace investigation {

class FrameChapterList : public FrameOf<FrameChapterList> {
public:
    platform::Ref<platform::Button> buttonBack;
    // The cells made for the current book, one per chapter; rebuilt on every showing.
    std::vector<platform::Ref<CellChapter>> cellList;
    // Hidden; cells are copies of it made under its parent.
    platform::Ref<CellChapter> cellTemplate;
    int selectChapterIndex = 0;
    // The book shown; set by the book list before it opens this screen.
    int bookIndex = 0;

    void Start() override;
    // Logs the opening, rebuilds the cells for bookIndex, highlights the selected chapter and
    // covers the locked ones.
    void OnEnable() override;

    void SetSelected(int index);
    void RefreshLock();

private:
    void BuildContent();
    void CreateCell(int index);
    void OnCellClick();
    void OnBack();

    std::vector<InfoChapter> infoList;
};

}  // namespace investigation
