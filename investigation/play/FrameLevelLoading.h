// FrameLevelLoading: the short loading screen before a level: chapter title, level line and a clock
// that fills, then the texts slide away and the game screen fades in.
#pragma once

#include "investigation/services/FrameBase.h"
#include "investigation/services/UIProgessClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace investigation {

class FrameLevelLoading : public FrameOf<FrameLevelLoading> {
public:
    static constexpr float ClockTime = 1.0f;
    static constexpr float FadeTime = 1.0f;
    static constexpr float SlideTime = 0.6666667f;
    // The level line and the clock leave this long after the title.
    static constexpr float SecondDelay = 0.1f;
    // Anchored x the texts slide to, off the right edge.
    static constexpr float SlideToX = 1000;

    // The chapter's title and "Level " + the level's number.
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> subTitle;
    // Carries the canvas group that fades the clock out.
    platform::Ref<platform::GameObject> progressBar;
    platform::Ref<UIProgessClock> progessClock;
    int bookIndex = 0;
    int chapterIndex = 0;
    int levelIndex = 0;

    // Records where the two texts rest.
    void Awake() override;
    // Resets the texts and clock, takes the level selected in the game manager and plays the
    // loading, which ends in the game screen about 2.1 s later.
    void OnEnable() override;
    // A loading cut short (the screen hidden) does not go on to the game screen.
    void OnDisable() override;

private:
    void Reset();
    void PlayAni();

    platform::Ref<platform::RectTransform> titleRect;
    platform::Ref<platform::RectTransform> subTitleRect;
    platform::Vector2 initPosTitle{0, 0};
    platform::Vector2 initPosSubTitle{0, 0};
    platform::Sequence sequence;
};

}  // namespace investigation
