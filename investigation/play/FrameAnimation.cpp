/*
 * Plays a chapter's story as a chain of callbacks: the story's own entrance, the banner and
 * dialog, a wait for a tap or the timer, then the dialog, banner and story out again and the
 * change to the game screen. Show starts the chain and OnDisable cuts it. Callbacks that lead to
 * the next step carry the value `showing` had when they were made and do nothing once it has
 * changed. The skip button answers only between AllowSkip and the start of the exit.
 */
#include "investigation/play/FrameAnimation.h"

#include <string>

#include "investigation/play/AniMove.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/MgrGame.h"
#include "investigation/story/InfoChapter.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Ease;
using platform::Tweens;
using platform::Vector2;

namespace {

platform::Tween AnchorY(platform::RectTransform& rect, float y, float duration) {
    // The tween's getter and setter hold a Ref and test it at each call, so a rect destroyed in
    // mid-tween is not touched.
    platform::Ref<platform::RectTransform> ref = &rect;
    return Tweens::AnchorPosY(
        rect,
        [ref] {
            return ref ? ref->anchoredPosition() : Vector2{0, 0};
        },
        [ref](Vector2 v) {
            if (ref) ref->anchoredPosition(v);
        },
        y, duration);
}

}  // namespace

void FrameAnimation::Start() {
    if (buttonSkip) {
        buttonSkip->onClick.Add(this, &FrameAnimation::ButtonSkip_OnClick);
    } else {
        platform::Debug::LogError("FrameAnimation: no buttonSkip; the story leaves only by itself");
    }
    // An OnEnable that comes before Start finds this flag false and does nothing. The first
    // showing is therefore made here, once, after the button is wired; later ones come from
    // OnEnable.
    isStart = true;
    Show();
}

void FrameAnimation::OnEnable() {
    if (isStart) Show();
}

void FrameAnimation::OnDisable() {
    // Raised before anything is stopped, so a callback that still gets through, such as one handed
    // to the story, finds another number and does nothing.
    ++showing;
    StopAllRoutines();
    StopAnimations();
    if (storyAni) platform::Destroy(storyAni->gameObject());
    storyAni = nullptr;
}

void FrameAnimation::OnDestroy() {
    if (buttonSkip) buttonSkip->onClick.Remove(this, &FrameAnimation::ButtonSkip_OnClick);
}

void FrameAnimation::Show() {
    ++showing;
    isLeaving = false;
    MgrGame* mgr = MgrGame::ins.get();
    const InfoChapter* chapter = mgr ? mgr->Chapter(mgr->selectBookIndex, mgr->selectChapterIndex) : nullptr;
    if (textTitle) textTitle->text(chapter ? chapter->title : std::string());
    if (textDesc) textDesc->text(chapter ? chapter->description : std::string());

    // A story still here from a showing that never ended is replaced, not stacked.
    if (storyAni) platform::Destroy(storyAni->gameObject());
    storyAni = nullptr;
    AniSystem* story = mgr && MgrSprite::ins ? MgrSprite::ins->LoadStoryAni(mgr->selectChapterIndex) : nullptr;
    if (story) {
        platform::GameObject& copy = platform::Instantiate(story->gameObject(), &transform());
        // Siblings draw in order, so as the first child the story lies behind the screen's other
        // children.
        copy.transform().SetAsFirstSibling();
        storyAni = copy.GetComponent<AniSystem>();
    } else if (mgr) {
        platform::Debug::LogError("FrameAnimation: no story for chapter " +
                                  std::to_string(mgr->selectChapterIndex + 1) + " of book " +
                                  std::to_string(mgr->selectBookIndex + 1) + "; only its title and text show");
    }

    // Held until the entrance has finished: a tap before that would start the exit while the
    // entrance tweens are still moving the same rects.
    if (buttonSkip) buttonSkip->interactable(false);
    PlayIn();
}

void FrameAnimation::PlayIn() {
    if (titleRect && titleMove) titleRect->localPosition({titleMove->start.x, titleMove->start.y, 0});
    // Folded flat, the dialog and its words would still draw as a line: it is off until it opens.
    if (dialogRect) {
        dialogRect->localScale({1, 0, 1});
        dialogRect->gameObject().SetActive(false);
    }
    // If showing is 3 here and the screen is closed and shown again, OnDisable makes it 4 and Show
    // makes it 5. The old callback still compares against 3 and stops.
    const int shown = showing;
    platform::Ref<FrameAnimation> self = this;
    auto next = [self, shown] {
        if (self && self->showing == shown) self->ShowTitleAndDialog();
    };
    if (storyAni) {
        storyAni->PlayIn(next);
    } else {
        // Without a story there is no entrance to wait for, so the title and text come in at once
        // and the rest of the chain runs as usual.
        next();
    }
}

void FrameAnimation::ShowTitleAndDialog() {
    // The sequence is tied to this screen so that StopAnimations can kill it by target. With both
    // a banner and a dialog it lasts 0.3 + 0.25 = 0.55 seconds before the skip is allowed.
    platform::Sequence seq = Tweens::Sequence().SetTarget(*this);
    if (titleRect && titleMove) seq.Append(AnchorY(*titleRect, titleMove->end.y, TitleInTime).SetEase(Ease::OutBack));
    if (dialogRect) {
        platform::Ref<platform::RectTransform> dialog = dialogRect;
        // Switched on inside the sequence, after the banner's move and just before the unfolding,
        // so the flat dialog is not drawn while the banner rises.
        seq.AppendCallback([dialog] {
            if (dialog) dialog->gameObject().SetActive(true);
        });
        seq.Append(Tweens::ScaleY(*dialogRect, 1, DialogInTime).SetEase(Ease::OutCubic));
    }
    // The banner carries the chapter's title from here on: the story's own line of it fades out as
    // the banner rises, so the title shows once.
    if (storyAni && textTitle && !textTitle->text().empty()) {
        for (platform::Text* text : storyAni->GetComponentsInChildren<platform::Text>()) {
            // Only lines whose words equal the banner's are faded; the story's other texts stay.
            if (text->text() != textTitle->text()) continue;
            platform::Ref<platform::Text> ref = text;
            auto get = [ref] { return ref ? ref->color() : platform::Color::Clear(); };
            auto set = [ref](platform::Color c) {
                if (ref) ref->color(c);
            };
            // Inserted at time 0 instead of appended, so the fades run beside the banner's move
            // and do not lengthen the sequence.
            seq.Insert(0, Tweens::Fade(*text, get, set, 0, TitleInTime));
        }
    }
    const int shown = showing;
    platform::Ref<FrameAnimation> self = this;
    seq.OnComplete([self, shown] {
        if (self && self->showing == shown) self->AllowSkip();
    });
}

void FrameAnimation::AllowSkip() {
    if (buttonSkip) buttonSkip->interactable(true);
    // The ten seconds count from the end of the entrance, not from the opening of the screen.
    StartRoutine(AutoSkip(), "AutoSkip");
}

platform::Routine FrameAnimation::AutoSkip() {
    co_await platform::Wait(AutoSkipTime);
    // The timer leaves by the same way as a tap, so isLeaving covers both and whichever comes
    // second is ignored.
    ButtonSkip_OnClick();
}

void FrameAnimation::ButtonSkip_OnClick() {
    if (isLeaving || !isActiveAndEnabled()) return;
    isLeaving = true;
    if (buttonSkip) buttonSkip->interactable(false);
    // Ends the automatic wait when a tap came first.
    StopAllRoutines();
    PlayOut();
}

// Dialog, pause and banner follow one another: 0.25 + 0.1 + 0.3 = 0.65 seconds with everything
// present. Only then is the story asked to leave, and the game screen comes after the story has
// reported back.
void FrameAnimation::PlayOut() {
    platform::Sequence seq = Tweens::Sequence().SetTarget(*this);
    if (dialogRect) {
        platform::Ref<platform::RectTransform> dialog = dialogRect;
        seq.Append(Tweens::ScaleY(*dialogRect, 0, DialogOutTime).SetEase(Ease::InCubic));
        seq.AppendCallback([dialog] {
            if (dialog) dialog->gameObject().SetActive(false);
        });
    }
    seq.AppendInterval(TitleOutDelay);
    if (titleRect && titleMove) {
        // One trip of the flash: the banner ends hidden where it started, which the default count
        // of trips (not a whole number) would not do.
        seq.Append(AnchorY(*titleRect, titleMove->start.y, TitleOutTime).SetEase(Ease::Flash, 1));
    }
    const int shown = showing;
    platform::Ref<FrameAnimation> self = this;
    seq.OnComplete([self, shown] {
        // Checked here and again in toGame, because the screen can be hidden during the sequence
        // or later, during the story's own exit.
        if (!self || self->showing != shown) return;
        auto toGame = [self, shown] {
            if (self && self->showing == shown) self->ToGame();
        };
        if (self->storyAni) {
            self->storyAni->PlayOut(false, toGame);
        } else {
            toGame();
        }
    });
}

void FrameAnimation::ToGame() {
    MgrFrame::Transition(*this, MgrFrame::Get<FrameGame>(), TransitionTime, TransitionTime);
}

void FrameAnimation::StopAnimations() {
    // The sequences are found by this screen as their target; the two rects are killed separately
    // to catch tweens bound to them directly.
    Tweens::Kill(*this);
    if (titleRect) Tweens::Kill(*titleRect);
    if (dialogRect) Tweens::Kill(*dialogRect);
}

}  // namespace investigation
