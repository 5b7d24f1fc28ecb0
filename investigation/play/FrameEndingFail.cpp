/*
 * Runs the popup for a failed level: each display reads the player's lives and the level just
 * played, then draws one of the book's fail texts. Refresh prepares this with the replay button
 * hidden, and the popup's opened event starts the sound and the life animation, which brings the
 * button up. Replay, given a life, and back both leave FrameGame by a transition, guarded by
 * isLeaving. The change listener and the tweens belong to one display: OnDisable drops them.
 */
#include "investigation/play/FrameEndingFail.h"

#include <string>

#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Tweens;
using platform::Vector2;

void FrameEndingFail::Start() {
    if (buttonReplay) {
        buttonReplay->onClick.Add(this, &FrameEndingFail::ButtonReplay_OnClick);
    } else {
        platform::Debug::LogError("FrameEndingFail: no buttonReplay; the level cannot be replayed from here");
    }
    if (buttonBack) {
        buttonBack->onClick.Add(this, &FrameEndingFail::ButtonBack_OnClick);
    } else {
        platform::Debug::LogError("FrameEndingFail: no buttonBack; the list cannot be reached from here");
    }
    if (auto* pop = GetComponent<ComPopFrame>()) {
        openedToken = pop->EventPopOpend.Add([this](ComPopFrame& p) { OnPopOpend(p); });
    } else {
        platform::Debug::LogError("FrameEndingFail: no ComPopFrame; the lost life is not shown");
    }
    // OnEnable does nothing until this is set, so the first display is filled here, after the
    // wiring, and later ones by OnEnable. Refreshing in both would add the change listener twice
    // while changeToken remembers only one.
    isStart = true;
    Refresh();
}

void FrameEndingFail::OnEnable() {
    if (isStart) Refresh();
}

void FrameEndingFail::OnDisable() {
    if (playerModel) playerModel->EventChange.Remove(changeToken);
    changeToken = {};
    if (textLiveFade) Tweens::Kill(*textLiveFade);
    // Stops the delayed count, whose target is this frame. Left running, it could show the replay
    // button early on a display opened within its half second.
    Tweens::Kill(*this);
}

void FrameEndingFail::OnDestroy() {
    if (buttonReplay) buttonReplay->onClick.Remove(this, &FrameEndingFail::ButtonReplay_OnClick);
    if (buttonBack) buttonBack->onClick.Remove(this, &FrameEndingFail::ButtonBack_OnClick);
    if (auto* pop = GetComponent<ComPopFrame>()) pop->EventPopOpend.Remove(openedToken);
}

int FrameEndingFail::Lives() const { return playerModel ? playerModel->live : 0; }

void FrameEndingFail::Refresh() {
    isLeaving = false;
    MgrGame* mgr = MgrGame::ins.get();
    playerModel = mgr ? mgr->playerModel : nullptr;
    if (playerModel) changeToken = playerModel->EventChange.Add(this, &FrameEndingFail::OnPlayerChange);
    if (textLive) textLive->text(std::to_string(Lives()));

    if (textLiveFade) {
        textLiveFade->gameObject().SetActive(false);
        // The last animation left this label lower and transparent, so color and position are both
        // reset before it falls again.
        textLiveFade->color(platform::Color::White());
        if (textLive) textLiveFade->transform().localPosition(textLive->transform().localPosition());
    }
    // Comes back in PlayLiveAni when the count goes down, so replay cannot be tapped before the
    // cost has been shown.
    if (buttonReplay) buttonReplay->gameObject().SetActive(false);

    const GameModel* game = mgr ? mgr->gameModel.get() : nullptr;
    // The running game names the level; without one the selection does, and without a manager it
    // is book 0, chapter 0.
    const int book = game ? game->bookIndex : (mgr ? mgr->selectBookIndex : 0);
    const int chapter = game ? game->chapterIndex : (mgr ? mgr->selectChapterIndex : 0);
    if (imageActor && MgrSprite::ins) imageActor->sprite(MgrSprite::ins->GetActor(book, chapter, ActorSprite));

    if (!textFail) return;
    const MgrInfo* info = mgr && book >= 0 && book < mgr->BookCount() ? mgr->books[book].get() : nullptr;
    if (!info || info->game.failList.empty()) {
        platform::Debug::LogError("FrameEndingFail: book " + std::to_string(book + 1) + " has no fail texts");
        textFail->text("");
        return;
    }
    const auto& fails = info->game.failList;
    // Relies on Range leaving out its upper bound: with 3 texts the index is 0, 1 or 2. An empty
    // list has already returned above.
    textFail->text(fails[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(fails.size())))]);
}

void FrameEndingFail::OnPlayerChange(PlayerModel& player) {
    if (textLive) textLive->text(std::to_string(player.live));
}

void FrameEndingFail::OnPopOpend(ComPopFrame& /*pop*/) {
    if (MgrSound* sound = MgrSound::ins.get()) sound->PlayFail();
    PlayLiveAni();
}

void FrameEndingFail::PlayLiveAni() {
    // The life was taken when the level ended; the animation starts from the count before that.
    const std::string before = std::to_string(Lives() + 1);
    // With 2 lives left the label first reads 3 and goes to 2 after 0.5 s, while the falling copy
    // is gone at 1 s.
    if (textLive) textLive->text(before);
    platform::Ref<FrameEndingFail> self = this;
    Tweens::DelayedCall(LiveCountTime, [self] {
        if (!self) return;
        if (self->textLive) self->textLive->text(std::to_string(self->Lives()));
        if (self->buttonReplay) self->buttonReplay->gameObject().SetActive(true);
    }).SetTarget(*this);

    platform::Text* fade = textLiveFade.get();
    if (!fade) return;
    fade->gameObject().SetActive(true);
    fade->text(before);
    platform::Ref<platform::Text> fadeRef = fade;
    Tweens::Fade(
        *fade, [fadeRef] { return fadeRef ? fadeRef->color() : platform::Color::Clear(); },
        [fadeRef](platform::Color c) {
            if (fadeRef) fadeRef->color(c);
        },
        0, LiveFadeTime);
    platform::RectTransform* rect = fade->rectTransform();
    if (!rect) return;
    platform::Ref<platform::RectTransform> rectRef = rect;
    // The end is relative to where Refresh put the label: from an anchored y of 40 it drops to
    // -110.
    Tweens::AnchorPosY(
        *fade,
        [rectRef] {
            return rectRef ? rectRef->anchoredPosition() : Vector2{0, 0};
        },
        [rectRef](Vector2 v) {
            if (rectRef) rectRef->anchoredPosition(v);
        },
        rect->anchoredPosition().y - LiveDrop, LiveFadeTime)
        .OnComplete([fadeRef] {
            if (fadeRef) fadeRef->gameObject().SetActive(false);
        });
}

void FrameEndingFail::ButtonReplay_OnClick() {
    if (isLeaving) return;
    if (Lives() <= 0) {
        // isLeaving stays false and the popup stays open, so replay can be tapped again once a
        // life has been gained.
        MgrFrame::Get<FrameLive>().Open();
        return;
    }
    isLeaving = true;
    MgrFrame::Transition(MgrFrame::Get<FrameGame>(), MgrFrame::Get<FrameLevelLoading>(), TransitionTime,
                         TransitionTime);
    Close();
}

void FrameEndingFail::ButtonBack_OnClick() {
    if (isLeaving) return;
    isLeaving = true;
    MgrFrame::Transition(MgrFrame::Get<FrameGame>(), MgrFrame::Get<FrameLevelList>(), TransitionTime, TransitionTime);
    Close();
}

}  // namespace investigation
