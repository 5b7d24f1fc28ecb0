/*
 * Draws the remaining time of the current play and raises the alarm as it runs out. Update reads
 * the model and sets dial, digits and hands; when the whole second changes, it calls Tick, which
 * starts and stops the shaking clock and the warning pulse. The shake and the final warning loop
 * without end, so a missing model, End, Quit and OnDisable all lead to StopWarnings. PlayMinusAni
 * is independent of this and cleans up after itself.
 */
#include "investigation/play/GameTimeView.h"

#include <cmath>
#include <cstdio>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrSound.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Color;
using platform::Debug;
using platform::Ref;
using platform::Tweens;
using platform::Vector3;

namespace {

constexpr Color kTimeClear{1, 1, 1, 0};
constexpr float kWarningAlpha = 0.65f;
constexpr float kRiseHeight = 150;

void PlayCountDown() {
    if (MgrSound::ins) MgrSound::ins->PlayCountDown();
}

}  // namespace

// A hand turned to the angle it already shows is left alone: setting a rotation moves the
// rectangle, which makes the event system test the pointer against the layout again.
void GameTimeView::TurnTo(platform::Transform& hand, float degrees, HandShown& shown) {
    // The rotation last written is compared as well as the angle, so a hand that something else
    // has turned is set again.
    if (degrees == shown.degrees && hand.localRotation() == shown.rotation) return;
    shown.degrees = degrees;
    // About z alone: the same turn as Quat::Euler(0, 0, degrees), without two turns by nothing.
    shown.rotation = platform::Quat::AngleAxis(degrees, {0, 0, 1});
    hand.localRotation(shown.rotation);
}

void GameTimeView::Update() {
    GameModel* current = MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr;
    if (game.get() != current) game = current;
    if (!game) {
        // Between levels nothing may go on shaking or beeping.
        StopWarnings();
        return;
    }
    const GameModel& model = *game;
    const float r = model.timeRemaining;
    const int minutes = static_cast<int>(r / 60);
    // Both parts round down: 95.4 s shows as 01:35, and the last second already as 00:00.
    const int seconds = static_cast<int>(std::fmod(r, 60.0f));
    // The dial and its hand move in whole degrees: a finer change shows as no pixel on the dial, and
    // a screen that shows no change is not drawn again.
    const float share = model.timeLevel > 0 ? ShownShare(r / model.timeLevel) : 0.0f;

    if (imageProgess) imageProgess->fillAmount(share);
    // The digits change once a second; formatting them every frame was most of this view's cost.
    if (textTime && (minutes != shownMinutes_ || seconds != shownSeconds_ || textTime->text() != shownDigits_)) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d:%02d", minutes, seconds);
        shownMinutes_ = minutes;
        shownSeconds_ = seconds;
        shownDigits_ = digits;
        textTime->text(shownDigits_);
    }
    if (pointTotal) TurnTo(*pointTotal, (1 - share) * -360, totalShown_);
    const int n = static_cast<int>(r);
    // The change comes at 60 s left. At 105 s, seconds is 45 and the hand stands at -360 * 0.25 =
    // -90; at 12.25 s only the fraction counts, which gives -360 * 0.75 = -270.
    if (pointTick) {
        // A step per whole second for the first minute shown, then one full turn per second.
        TurnTo(*pointTick,
               r >= 60 ? -360 * (1 - static_cast<float>(seconds) / 60) : -360 * (1 - (r - static_cast<float>(n))),
               tickShown_);
    }

    if (model.state == GameModel::State::End || model.state == GameModel::State::Quit) {
        StopWarnings();
        return;
    }
    if (n != _countDownI) {
        const int previous = _countDownI;
        _countDownI = n;
        Tick(n, previous);
    }
}

// Update no longer runs then, so nothing else here would end the endless loops.
void GameTimeView::OnDisable() { StopWarnings(); }

void GameTimeView::Tick(int32_t n, int32_t previous) {
    const bool calm = n > 30;
    if (imageProgess) imageProgess->sprite(spProgess[calm ? 0 : 1]);
    if (calm) {
        StopClockShake();
    } else if (!clockAniSeq.IsActive()) {
        StartClockShake();
    }

    // Testing for 31 or more rather than exactly 31 keeps the single pulse when a slow frame or a
    // penalty skips seconds, as from 32 to 29.
    if (n >= 11 && n <= 30 && previous >= 31) {
        PlayWarning(false);
    } else if (n == 10) {
        PlayWarning(true);
    }
    if (calm || n == 0) StopWarning();
    // n is 0 as soon as less than a second is left. StopWarning has just ended the looped sounds,
    // so the last one is played here.
    if (n == 0 && previous == 1) PlayCountDown();
}

void GameTimeView::StartClockShake() {
    if (!clock) {
        Debug::LogWarning("GameTimeView " + gameObject().name() + ": no clock to shake");
        return;
    }
    platform::Transform& t = *clock;
    // The rest pose is read before the shake moves the clock. Called during a shake, this would
    // store a displaced pose, so Tick tests IsActive first.
    clockRestPosition = t.localPosition();
    clockRestRotation = t.localRotation();
    clockAniSeq = Tweens::Sequence()
                      .Append(Tweens::ShakePosition(t, 0.3f, Vector3(2.5f, 0, 0), 10, 90, true))
                      .Join(Tweens::ShakeRotation(t, 0.3f, Vector3(0, 0, 20), 10, 90, true))
                      .SetLoops(platform::kInfiniteLoops);
}

void GameTimeView::StopClockShake() {
    // Without a running shake the stored pose may be unset or out of date and must not be written
    // to the clock.
    if (!clockAniSeq.IsActive()) return;
    clockAniSeq.Kill();
    clockAniSeq = {};
    if (clock) {
        clock->localPosition(clockRestPosition);
        clock->localRotation(clockRestRotation);
    }
}

void GameTimeView::PlayWarning(bool loop) {
    if (aniHintLight) aniHintLight->enabled(true);
    if (!imageWarning) {
        Debug::LogWarning("GameTimeView " + gameObject().name() + ": no warning image to pulse");
        return;
    }
    // An earlier pulse still running would fight this one over the same colour.
    warningSeq.Kill();
    platform::Image& tint = *imageWarning;
    tint.gameObject().SetActive(true);
    tint.color(kTimeClear);
    auto getColor = [&tint] { return tint.color(); };
    auto setColor = [&tint](Color c) { tint.color(c); };
    platform::Sequence pulse =
        Tweens::Sequence()
            .Append(Tweens::Fade(tint, getColor, setColor, kWarningAlpha, 0.6f).SetEase(platform::Ease::OutCubic))
            .AppendInterval(0.4f)
            .Append(Tweens::Fade(tint, getColor, setColor, 0, 0.6f).SetEase(platform::Ease::OutCubic))
            .AppendInterval(0.4f);
    // One pass lasts 0.6 + 0.4 + 0.6 + 0.4 = 2 s, so sounds at 0 and 1 make one per second across
    // the loop.
    if (loop) {
        pulse.InsertCallback(0, PlayCountDown).InsertCallback(1, PlayCountDown).SetLoops(platform::kInfiniteLoops);
    }
    warningSeq = pulse;
}

void GameTimeView::StopWarning() {
    // Switched off before the test, because PlayWarning turns the light on even when there is no
    // image and so no sequence.
    if (aniHintLight) aniHintLight->enabled(false);
    if (!warningSeq.IsActive()) return;
    if (imageWarning) imageWarning->gameObject().SetActive(false);
    warningSeq.Kill();
    warningSeq = {};
}

void GameTimeView::StopWarnings() {
    StopClockShake();
    StopWarning();
}

void GameTimeView::PlayMinusAni() {
    if (!pClockRed) {
        Debug::LogWarning("GameTimeView " + gameObject().name() + ": no red clock template");
        return;
    }
    const platform::GameObject& pattern = pClockRed->gameObject();
    platform::GameObject& copy = platform::Instantiate(pattern, pattern.transform().parent());
    copy.SetActive(true);
    Tweens::LocalMoveY(copy.transform(), kRiseHeight, 1);
    // The fade waits 0.5 s and takes 0.5 s, so it ends together with the rise at 1 s; the copy is
    // destroyed at 1.1 s, after both. Without a group the copy only rises.
    if (platform::CanvasGroup* group = copy.GetComponent<platform::CanvasGroup>()) {
        Tweens::To(
            *group, [group] { return group->alpha(); }, [group](float a) { group->alpha(a); }, 0.0f, 0.5f)
            .SetDelay(0.5f);
    }
    // The copy can go earlier, for instance along with its parent, so the delayed call tests the
    // Ref first.
    Ref<platform::GameObject> marker(&copy);
    Tweens::DelayedCall(1.1f, [marker] {
        if (marker) platform::Destroy(*marker);
    }).SetTarget(copy);
}

}  // namespace investigation
