// FrameFindClue: shows a clue the player has just found, with its picture and the chapter's
// character; the level's clock keeps running meanwhile.
#pragma once

#include <cstdint>

#include "investigation/services/FrameBase.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameFindClue : public FrameOf<FrameFindClue> {
public:
    // The actor's pose for a found clue, in the chapter atlas.
    static constexpr const char* ActorSprite = "find_clue";

    platform::Ref<platform::Text> textClue;
    platform::Ref<platform::Image> imageClue;
    platform::Ref<platform::Image> imageActor;
    platform::Ref<platform::Button> buttonContinue;
    // Set by the opener: where the clue belongs and its place in the chapter's clue list.
    int32_t bookIndex = 0;
    int32_t chapterIndex = 0;
    int32_t clueIndex = 0;
    bool isStart = false;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void OnContinue();
};

}  // namespace investigation
