/*
 * Plays the timed wait between choosing a level and playing it. Each showing puts the texts and
 * clock back to their resting look, copies the selected book, chapter and level from the game
 * manager, and builds one tween sequence whose completion moves on to the game screen. That
 * sequence is the shared state: both resetting and hiding the screen kill it, so an old run cannot
 * finish over a new one. The resting positions have to be recorded in Awake, before the first
 * slide moves the texts.
 */
#include "investigation/play/FrameLevelLoading.h"

#include <string>

#include "investigation/play/FrameGame.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace investigation {

namespace {

void SlideAndFade(platform::Text& text, platform::RectTransform& rect, platform::Sequence seq, float at) {
    // The callbacks keep Refs and test them on every use, so a text that has gone away is skipped
    // instead of being written to.
    platform::Ref<platform::Text> textRef(&text);
    platform::Ref<platform::RectTransform> rectRef(&rect);
    platform::Tween fade = platform::Tweens::Fade(
        text, [textRef] { return textRef ? textRef->color() : platform::Color::White(); },
        [textRef](platform::Color c) {
            if (textRef) textRef->color(c);
        },
        0, FrameLevelLoading::FadeTime);
    platform::Tween slide = platform::Tweens::AnchorPosX(
                                rect, [rectRef] { return rectRef ? rectRef->anchoredPosition() : platform::Vector2{}; },
                                [rectRef](platform::Vector2 p) {
                                    if (rectRef) rectRef->anchoredPosition(p);
                                },
                                FrameLevelLoading::SlideToX, FrameLevelLoading::SlideTime)
                                .SetEase(platform::Ease::InOutFlash);
    seq.Insert(at, fade);
    seq.Insert(at, slide);
}

}  // namespace

void FrameLevelLoading::Awake() {
    if (title) titleRect = title->rectTransform();
    if (subTitle) subTitleRect = subTitle->rectTransform();
    if (titleRect) initPosTitle = titleRect->anchoredPosition();
    if (subTitleRect) initPosSubTitle = subTitleRect->anchoredPosition();
}

void FrameLevelLoading::OnEnable() {
    // Must come before PlayAni: a finished run leaves the texts transparent at SlideToX and the
    // clock full.
    Reset();
    if (MgrGame::ins) {
        bookIndex = MgrGame::ins->selectBookIndex;
        chapterIndex = MgrGame::ins->selectChapterIndex;
        levelIndex = MgrGame::ins->selectLevelIndex;
    } else {
        platform::Debug::LogError("FrameLevelLoading: no game manager to take the level from");
    }
    PlayAni();
    // The level's pictures are painted while this screen shows, not on the level's first frame; a
    // level left out has none to paint.
    const bool playable = MgrGame::ins && MgrGame::ins->IsPlayable({bookIndex, chapterIndex, levelIndex});
    if (MgrSprite::ins && playable) MgrSprite::ins->PaintLevelAhead(bookIndex, chapterIndex, levelIndex);
    const InfoChapter* chapter = MgrGame::ins ? MgrGame::ins->Chapter(bookIndex, chapterIndex) : nullptr;
    if (title) title->text(chapter ? chapter->title : std::string());
    // Levels count from 0 inside the game, so levelIndex 0 reads "Level 1".
    if (subTitle) subTitle->text("Level " + std::to_string(levelIndex + 1));
}

void FrameLevelLoading::OnDisable() { sequence.Kill(); }

void FrameLevelLoading::Reset() {
    // Killed before anything is restored, so that a tween still running cannot overwrite the
    // values set below.
    sequence.Kill();
    if (titleRect) titleRect->anchoredPosition(initPosTitle);
    if (subTitleRect) subTitleRect->anchoredPosition(initPosSubTitle);
    if (title) title->color(platform::Color::White());
    if (subTitle) subTitle->color(platform::Color::White());
    if (progressBar) {
        if (auto* group = progressBar->GetComponent<platform::CanvasGroup>()) group->alpha(1);
    }
    if (progessClock) progessClock->SetProgess(0);
}

void FrameLevelLoading::PlayAni() {
    sequence = platform::Tweens::Sequence();
    sequence.SetTarget(*this);
    if (progessClock) {
        platform::Ref<UIProgessClock> clock = progessClock;
        // Should the clock disappear midway, the getter answers 1, the end value, and the setter
        // does nothing.
        sequence.Append(platform::Tweens::To(
            *progessClock, [clock] { return clock ? clock->progess : 1.0f; },
            [clock](float v) {
                if (clock) clock->progess = v;
            },
            1.0f, ClockTime));
    } else {
        sequence.AppendInterval(ClockTime);
    }
    if (title && titleRect) SlideAndFade(*title, *titleRect, sequence, ClockTime);
    if (subTitle && subTitleRect) SlideAndFade(*subTitle, *subTitleRect, sequence, ClockTime + SecondDelay);
    platform::CanvasGroup* group = progressBar ? progressBar->GetComponent<platform::CanvasGroup>() : nullptr;
    if (group) {
        platform::Ref<platform::CanvasGroup> groupRef(group);
        // The clock's group fades from 1.1 to 2.1 s, in step with the level line, so the whole
        // sequence ends at 2.1 s.
        sequence.Insert(ClockTime + SecondDelay,
                        platform::Tweens::To(
                            *group, [groupRef] { return groupRef ? groupRef->alpha() : 0.0f; },
                            [groupRef](float a) {
                                if (groupRef) groupRef->alpha(a);
                            },
                            0.0f, FadeTime));
    } else {
        // Keeps the length the same without the clock's group.
        sequence.InsertCallback(ClockTime + SecondDelay + FadeTime, [] {});
    }
    sequence.OnComplete([this] { MgrFrame::Transition(*this, MgrFrame::Get<FrameGame>(), 0, 0.6f); });
}

}  // namespace investigation
