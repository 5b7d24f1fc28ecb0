/*
 * Fills a popup with one clue of a chapter, chosen by three zero-based indices that the opener
 * sets before opening. Start binds the continue button and sets isStart; from then on each enable
 * runs Refresh again, so a reused popup shows the clue its indices name now. Refresh checks the
 * index against the chapter's clue list and blanks picture and text when there is no match.
 */
#include "investigation/play/FrameFindClue.h"

#include <string>

#include "investigation/play/MgrGame.h"
#include "investigation/story/InfoChapter.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"

namespace investigation {

void FrameFindClue::Start() {
    if (buttonContinue) {
        buttonContinue->onClick.Add(this, &FrameFindClue::OnContinue);
    } else {
        platform::Debug::LogError("FrameFindClue: no buttonContinue; the popup cannot be closed");
    }
    isStart = true;
    Refresh();
}

void FrameFindClue::OnEnable() {
    // An enable that comes before Start is skipped, because Start does its own Refresh.
    if (isStart) Refresh();
}

void FrameFindClue::OnDestroy() {
    if (buttonContinue) buttonContinue->onClick.Remove(this, &FrameFindClue::OnContinue);
}

void FrameFindClue::OnContinue() { Close(); }

void FrameFindClue::Refresh() {
    MgrSprite* sprites = MgrSprite::ins.get();
    if (imageActor && sprites) imageActor->sprite(sprites->GetActor(bookIndex, chapterIndex, ActorSprite));

    const InfoChapter* chapter = MgrGame::ins ? MgrGame::ins->Chapter(bookIndex, chapterIndex) : nullptr;
    // With three clues, indices 0 to 2 pass; -1 and 3 count as unknown, as does a missing chapter.
    const bool known = chapter && clueIndex >= 0 && clueIndex < static_cast<int>(chapter->infoClueList.size());
    if (!known) {
        // An empty popup rather than the previous clue's text under the wrong heading.
        platform::Debug::LogError("FrameFindClue: no clue " + std::to_string(clueIndex + 1) + " in chapter " +
                                  std::to_string(chapterIndex + 1) + " of book " + std::to_string(bookIndex + 1));
        if (imageClue) imageClue->sprite(nullptr);
        if (textClue) textClue->text("");
        return;
    }
    const InfoClue& clue = chapter->infoClueList[clueIndex];
    if (imageClue && sprites) imageClue->sprite(sprites->GetClue(bookIndex, chapterIndex, clue.name));
    if (textClue) textClue->text(clue.description);
}

}  // namespace investigation
