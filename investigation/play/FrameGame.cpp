// Sections: analytics parameters and delayed destroy; conversions between picture and screen;
// showing and hiding the screen (OnEnable, Start, OnDisable, BuildPlay); taps (OnWrongTap,
// OnClickPoint, marks); clues and stars (OpenClue, OnCluePopClosed, SendStar); the result
// (ShowEndFrame); pause and hints (OnPause, OnHint, the hint ad, GiveHint, ShowNoAdTip); time up
// (OnTimeUp, CloseClue).
#include "investigation/play/FrameGame.h"

#include <string>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetAn.h"
#include "ads/SdkNetConst.h"
#include "investigation/play/AniHintPoint.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameFoundView.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/GameTimeView.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/ComClickTrigger.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace investigation {

using ads::AnEventName;
using ads::AnEventParameterName;
using platform::Vector2;
using platform::Vector3;

namespace {

// Seconds a found mark takes to fill; the point's star or clue popup waits for the tapped
// picture's mark to finish.
constexpr float kFoundMarkFill = 0.3f;
constexpr float kWrongMarkLife = 1.0f;
constexpr float kHintFlight = 1.0f;
constexpr float kHintPointerLife = 2.0f;

// Indices count from zero but are reported from one: book 0, chapter 2, level 4 goes out as 1, 3,
// 5.
ads::SdkNetAn::Parameters LevelParameters(const GameModel& game) {
    return {{AnEventParameterName::Book, game.bookIndex + 1},
            {AnEventParameterName::Chapter, game.chapterIndex + 1},
            {AnEventParameterName::Level, game.levelIndex + 1}};
}

// Destroys the object after `seconds` of game time unless it is gone by then.
void DestroyLater(platform::GameObject& obj, float seconds) {
    platform::Ref<platform::GameObject> ref = &obj;
    platform::Tweens::DelayedCall(seconds, [ref] {
        if (ref) platform::Destroy(*ref);
    }).SetTarget(obj);
}

MgrSound* Sound() { return MgrSound::ins.get(); }

}  // namespace

Vector2 FrameGame::TexUVToRect(Vector2 uv, const platform::RectTransform& rect) {
    return GameImageArea::TexUVToRect(uv, rect);
}

Vector2 FrameGame::RectToTexUV(Vector2 posInRect, const platform::RectTransform& rect) {
    return GameImageArea::RectToTexUV(posInRect, rect);
}

// Passes no camera, unlike OnWrongTap, which converts with the camera of the press event.
Vector2 FrameGame::ScreenToRect(Vector2 posInScreen, const platform::RectTransform& rect) {
    return GameImageArea::ScreenToRect(posInScreen, rect, nullptr);
}

void FrameGame::OnEnable() {
    hintAd = &ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front());
    // The token is kept so that OnDisable can remove the handler; otherwise each showing would add
    // another and one reward would be handled several times.
    rewardToken = hintAd->EventUserEarnedReward.Add([self = platform::Ref<FrameGame>(this)](ads::AdElement& ad) {
        if (self) self->OnHintReward(ad);
    });
    // On the first showing the handlers are not bound yet, so Start builds the play; later
    // showings build it here. Each showing thus gets one BuildPlay.
    if (isStart) BuildPlay();
}

// Binds the controls that live as long as the screen. This belongs here and not in OnEnable, where
// a repeated showing would bind them again and one tap would count twice.
void FrameGame::Start() {
    if (buttonPause) buttonPause->onClick.Add([this] { OnPause(); });
    if (buttonHint) buttonHint->onClick.Add([this] { OnHint(); });
    for (GameImageArea* area : {top.get(), bottom.get()}) {
        if (!area) continue;
        if (area->image) {
            if (auto* trigger = area->image->GetComponent<ComClickTrigger>()) {
                // Taps on the bare picture arrive through this trigger and count as errors; taps
                // on a difference arrive through the area's EventClickPoint below.
                trigger->EventClick.Add([this](platform::GameObject& picture, platform::PointerEventData& data) {
                    OnWrongTap(picture, data);
                });
            }
        }
        area->EventClickPoint.Add([this](const ClickPoint& point) { OnClickPoint(point); });
    }
    if (foundView) foundView->EventStarEnd.Add([this] { OnStarEnd(); });
    isStart = true;
    BuildPlay();
}

void FrameGame::OnDisable() {
    ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front()).Hide();
    ads::SdkNetAd::GetAd(ads::SdkNetConst::InterstitialAdUnits.front()).Hide();
    if (hintAd) hintAd->EventUserEarnedReward.Remove(rewardToken);
    rewardToken = {};
    if (timeView) timeView->StopWarnings();
    if (top) top->Clear();
    if (bottom) bottom->Clear();
    // The queue and the pending star are emptied before CloseClue at the end. If closing the popup
    // then calls OnCluePopClosed, it finds no pending point and sends no star to a screen that is
    // going away.
    waitingClues.clear();
    clickPointStar.reset();
    if (MgrGame::ins) MgrGame::ins->DeleteGame();
    game = nullptr;
    CloseClue();
}

void FrameGame::BuildPlay() {
    MgrGame* mgr = MgrGame::ins.get();
    if (!mgr) return;
    GameModel& model = mgr->NewGame();
    game = &model;
    // Cleared for each play, or a second play on this screen could never show its result.
    endShown = false;
    // ShowLevelNotice takes an empty reason to mean a playable level, so noLevel must hold text
    // for the notice to appear.
    ShowLevelNotice(model.HasLevel() ? std::string() : model.noLevel);
    // The model stays in game although it has no level: OnPause needs it to offer the way out,
    // while OnHint asks HasLevel and does nothing.
    if (!model.HasLevel()) return;
    // Both handlers are in place before Play, so an end or a time-up cannot pass unheard.
    model.EventTimeUp.Add([this] { OnTimeUp(); });
    model.EventGameEnd.Add([this] { OnGameEnd(); });
    if (top) top->Create(model);
    if (bottom) bottom->Create(model);
    if (foundView) foundView->Init(static_cast<int>(model.level->pointList.size()));
    ads::SdkNetAn::LogEvent(AnEventName::LevelStart, 1.0f, LevelParameters(model));
    // In mode 1 Play waits until the top picture's opening has finished, with goActionMask active
    // meanwhile. Other modes start at once.
    if (model.level->mode == 1 && top) {
        if (goActionMask) goActionMask->SetActive(true);
        platform::Ref<GameModel> opened = &model;
        top->OpenNight([this, opened] {
            if (goActionMask) goActionMask->SetActive(false);
            // The screen may have been hidden and shown again during the opening. Then game is
            // empty or another model, and this late callback must not start the old one.
            if (opened && opened.get() == game.get()) opened->Play();
        });
    } else {
        model.Play();
    }
}

void FrameGame::ShowLevelNotice(const std::string& reason) {
    const bool notice = !reason.empty();
    if (textLevelNotice) {
        textLevelNotice->text(notice ? std::string(LevelNoticeTitle) + "\n\n" + reason + "\n\n" + LevelNoticeWayOut
                                     : std::string());
    }
    if (goLevelNotice) goLevelNotice->SetActive(notice);
    if (buttonHint) buttonHint->gameObject().SetActive(!notice);
    if (foundView) foundView->gameObject().SetActive(!notice);
    if (timeView) {
        timeView->gameObject().SetActive(!notice);
        // Switched separately, so the time text follows the notice even if it does not sit under
        // timeView's object.
        if (timeView->textTime) timeView->textTime->gameObject().SetActive(!notice);
    }
}

void FrameGame::OnWrongTap(platform::GameObject& picture, platform::PointerEventData& data) {
    if (!game) return;
    GameImageArea* area = nullptr;
    for (GameImageArea* a : {top.get(), bottom.get()}) {
        // The two pictures share one handler, so the area is found by comparing object addresses.
        // A picture belonging to neither leaves area null and the tap is ignored.
        if (a && a->image && &a->image->gameObject() == &picture) area = a;
    }
    if (!area) return;
    // Uses the place where the press began, so the mark does not shift if the finger moves before
    // release.
    const Vector2 at = GameImageArea::ScreenToRect(data.pressPosition, platform::UI::RectOf(picture),
                                                   data.pressEventCamera);
    if (MgrSound* s = Sound()) s->PlayWrong();
    // Reported to the model before the mark is made; a missing pImageError costs the picture of
    // the error, not the error itself.
    game->FindError();
    if (pImageError) {
        platform::Image& mark = AddMark(*area, *pImageError, at);
        DestroyLater(mark.gameObject(), kWrongMarkLife);
    }
    if (timeView) timeView->PlayMinusAni();
}

// Copies the template under the area's items and places it in that parent's local coordinates. The
// copy is activated explicitly because a template may be kept inactive.
platform::Image& FrameGame::AddMark(GameImageArea& area, const platform::Image& markTemplate, Vector2 at) {
    platform::GameObject& copy = platform::Instantiate(markTemplate.gameObject(), area.items.get());
    copy.SetActive(true);
    copy.transform().localPosition({at.x, at.y, 0});
    return *copy.GetComponent<platform::Image>();
}

void FrameGame::OnClickPoint(const ClickPoint& point) {
    // A point the model refuses gets no sound, mark or star, so nothing after this line runs for
    // it.
    if (!game || !game->AddPoint(point.pointIndex)) return;
    if (MgrSound* s = Sound()) s->PlayRight();
    const Vector2 at = point.GetClickPosInRect();
    GameImageArea* tapped = point.sourceArea.get();
    // Both marks use the same position, since a found difference is marked at the same place in
    // each picture.
    GameImageArea* other = tapped == top.get() ? bottom.get() : top.get();
    if (pImageCorrect && tapped) {
        platform::Image& mark = AddMark(*tapped, *pImageCorrect, at);
        mark.fillAmount(0);
        platform::Ref<platform::Image> markRef = &mark;
        platform::Ref<FrameGame> self = this;
        // If the mark is destroyed during the fill, the getter answers 1, the end value, and the
        // setter does nothing.
        platform::Tweens::To(mark, [markRef] { return markRef ? markRef->fillAmount() : 1.0f; },
                             [markRef](float v) {
                                 if (markRef) markRef->fillAmount(v);
                             },
                             1.0f, kFoundMarkFill)
            .OnComplete([self, point] {
                if (self) self->OnFoundMarkFilled(point);
            });
    } else {
        // Without a mark there is no fill to wait for. The point must still go on, or its star
        // would never reach the found list and the result would not open.
        OnFoundMarkFilled(point);
    }
    // This mark has no completion handler: the tapped picture's mark already carries the point on,
    // and a second handler would send a second star.
    if (pImageCorrect && other) {
        platform::Image& mark = AddMark(*other, *pImageCorrect, at);
        mark.fillAmount(0);
        platform::Ref<platform::Image> markRef = &mark;
        platform::Tweens::To(mark, [markRef] { return markRef ? markRef->fillAmount() : 1.0f; },
                             [markRef](float v) {
                                 if (markRef) markRef->fillAmount(v);
                             },
                             1.0f, kFoundMarkFill);
    }
}

// Decides whether a found point goes straight to its star or shows its clue first. A filled
// clickPointStar means that a popup is in use. If clue points A, B and C are found quickly, A
// opens, B and C queue, and B opens after A's popup has closed and A's star is sent.
void FrameGame::OnFoundMarkFilled(const ClickPoint& point) {
    // Once the clock has run out no clue popup opens over the time-up popup: the star goes at once.
    if (point.clueIndex == -1 || (game && game->state == GameModel::State::TimeUp)) {
        SendStar(point);
        return;
    }
    // One clue popup at a time: later clue points wait their turn, each sends its star when its
    // own popup has closed.
    if (clickPointStar) {
        waitingClues.push_back(point);
        return;
    }
    OpenClue(point);
}

void FrameGame::OpenClue(const ClickPoint& point) {
    // Stored before the popup opens, so clue points that finish filling meanwhile are queued.
    clickPointStar = point;
    FrameFindClue& clue = MgrFrame::Get<FrameFindClue>();
    if (game) {
        clue.bookIndex = game->bookIndex;
        clue.chapterIndex = game->chapterIndex;
    }
    // The indices must be set before Open, because the popup reads them when it is enabled.
    clue.clueIndex = point.clueIndex;
    if (auto* pop = clue.GetComponent<ComPopFrame>()) {
        // Drops an earlier subscription that was never used up, so the popup holds a single close
        // handler from this screen.
        pop->EventPopClosed.Remove(clueClosedToken);
        clueClosedToken = pop->EventPopClosed.Add([this](ComPopFrame& p) { OnCluePopClosed(p); });
    }
    clue.Open();
}

void FrameGame::OnCluePopClosed(ComPopFrame& pop) {
    pop.EventPopClosed.Remove(clueClosedToken);
    clueClosedToken = {};
    if (!clickPointStar) return;
    // Copied out because the reset below destroys the stored point, and reset before sending so
    // that the popup counts as free again.
    ClickPoint done = *clickPointStar;
    clickPointStar.reset();
    SendStar(done);
    if (!game || game->state == GameModel::State::TimeUp) {
        DropWaitingClues();
        return;
    }
    // A hidden or disabled screen opens no further popups.
    if (!waitingClues.empty() && isActiveAndEnabled()) {
        ClickPoint next = waitingClues.front();
        waitingClues.pop_front();
        // A popup that has just closed cannot open again in its own closing callback.
        platform::Ref<FrameGame> self = this;
        platform::Tweens::DelayedCall(0, [self, next] {
            if (!self || !self->isActiveAndEnabled()) return;
            // The clock may run out between the close and this call. The point has already left
            // the queue, so DropWaitingClues cannot reach it and its star has to be sent here.
            if (self->game && self->game->state == GameModel::State::TimeUp) {
                self->SendStar(next);
                return;
            }
            self->OpenClue(next);
        }).SetUpdate(true);
    }
}

void FrameGame::SendStar(const ClickPoint& point) {
    // The star starts from the tapped picture, so without that picture or the found list there is
    // nothing to send.
    if (!foundView || !point.sourceArea || !point.sourceArea->image) return;
    const Vector2 at = point.GetClickPosInRect();
    // The tap is in the picture's own coordinates while AddStar is given a world position; z is
    // dropped.
    const Vector3 world = point.sourceArea->image->transform().TransformPoint({at.x, at.y, 0});
    foundView->AddStar({world.x, world.y});
}

// The result waits for the level to be decided: a star landing while the time-up popup asks
// (the last point found in the step the clock ran out) shows nothing; buying time then wins.
void FrameGame::OnStarEnd() {
    if (foundView && foundView->IsPutEnd() && game && game->state == GameModel::State::End) ShowEndFrame();
}

void FrameGame::OnGameEnd() {
    // Won by buying time after every star had already landed: no star is left to open the result.
    if (game && game->isWin && foundView && foundView->IsPutEnd()) ShowEndFrame();
}

void FrameGame::ShowEndFrame() {
    // OnStarEnd and OnGameEnd can both lead here for the same play; endShown keeps the ad, the
    // event and the ending to one each.
    if (!game || endShown) return;
    endShown = true;
    if (!game->isWin) ads::SdkNetAd::GetAd(ads::SdkNetConst::InterstitialAdUnits.front()).Show();
    auto parameters = LevelParameters(*game);
    parameters[AnEventParameterName::Win] = game->isWin ? 1 : 0;
    ads::SdkNetAn::LogEvent(AnEventName::LevelEnd, 1.0f, parameters);
    if (timeView) timeView->StopWarnings();
    if (game->isWin) {
        MgrFrame::Get<FrameEndingWin>().Open();
    } else {
        MgrFrame::Get<FrameEndingFail>().Open();
    }
}

void FrameGame::OnPause() {
    // A won level cannot be paused while its last stars fly. HasLevel is not asked, so the button
    // also works under the level notice.
    if (!game || game->isWin) return;
    game->Pause();
    MgrFrame::Get<FramePause>().Open();
}

void FrameGame::OnHint() {
    // Chooses the way to a hint. Once hints are unlocked it is given at once; otherwise a loaded
    // ad is needed, which either plays directly or is offered through FrameUnlockHint. With no ad
    // loaded the tip appears.
    if (!game || !game->HasLevel() || game->state == GameModel::State::End) return;
    if (MgrSound* s = Sound()) s->PlayHint();
    if (game->unlockHint) {
        GiveHint();
    } else if (hintAd && hintAd->GetAdState() == ads::AdState::Loaded) {
        if (PlayerModel::IsPlayAdUnlockHint()) {
            PlayHintAd();
        } else {
            MgrFrame::Get<FrameUnlockHint>().Open();
        }
    } else {
        ShowNoAdTip();
    }
}

void FrameGame::PlayHintAd() {
    if (!game) return;
    ads::SdkNetAn::LogEvent(AnEventName::LevelUnLockHint, 1.0f, LevelParameters(*game));
    // Later presses in this play go straight to GiveHint; the hint for this ad comes through
    // OnHintReward.
    game->unlockHint = true;
    if (hintAd) hintAd->Show(*this);
}

void FrameGame::OnHintReward(ads::AdElement& ad) {
    // The ad object is shared, so a reward may belong to another screen. PlayHintAd passes this
    // screen to Show, and RewardIsFor checks for it here.
    if (!ad.RewardIsFor(*this) || !game || game->state == GameModel::State::End) return;
    ad.ReportPayout(ad.RewardShow(), name());
    GiveHint();
}

void FrameGame::GiveHint() {
    if (!game || !pHintLight || !pHintPoint || !buttonHint) return;
    const int index = game->GetHintPointIndex();
    // A negative index means there is no point to hint at.
    if (index < 0) return;
    GameImageArea* area = platform::Random::Range(0, 2) == 0 ? top.get() : bottom.get();
    // The model's index is used directly in the area's pointList, so both must keep the same
    // order.
    if (!area || index >= static_cast<int>(area->pointList.size()) || !area->pointList[index]) return;
    // The same coordinates place the light under items and the pointer under image; those parents
    // need a common origin for both to meet at the point.
    const Vector2 target = platform::UI::RectOf(area->pointList[index]->gameObject()).anchoredPosition();

    platform::GameObject& light = platform::Instantiate(pHintLight->gameObject(), area->items.get());
    light.SetActive(true);
    // Starts at the hint button in world space; the flight then runs in the local space of items.
    light.transform().position(buttonHint->transform().position());
    platform::Ref<platform::GameObject> lightRef = &light;
    platform::Ref<GameImageArea> areaRef = area;
    platform::Ref<FrameGame> self = this;
    platform::Tweens::LocalMove(light.transform(), {target.x, target.y, 0}, kHintFlight).OnComplete([=] {
        // The light is removed before the checks, so it does not linger when the screen or picture
        // has gone during the flight.
        if (lightRef) platform::Destroy(*lightRef);
        if (!self || !areaRef || !areaRef->image || !self->pHintPoint) return;
        platform::GameObject& pointer =
            platform::Instantiate(self->pHintPoint->gameObject(), &areaRef->image->transform());
        platform::UI::RectOf(pointer).anchoredPosition(target);
        pointer.SetActive(true);
        DestroyLater(pointer, kHintPointerLife);
    });
}

void FrameGame::ShowNoAdTip() {
    if (!goPlayAdTip) return;
    if (auto* text = goPlayAdTip->GetComponentInChildren<platform::Text>(true)) text->text(NoAdTip);
    // The tip takes four seconds: one to fade in, two at rest, one to fade out. A press during
    // that time refreshes the text but must not start a second fade on the same group.
    if (tipShowing) return;
    auto* group = goPlayAdTip->GetComponent<platform::CanvasGroup>();
    if (!group) return;
    tipShowing = true;
    goPlayAdTip->SetActive(true);
    group->alpha(0);
    platform::Ref<platform::CanvasGroup> groupRef = group;
    platform::Ref<FrameGame> self = this;
    auto getter = [groupRef] { return groupRef ? groupRef->alpha() : 0.0f; };
    auto setter = [groupRef](float a) {
        if (groupRef) groupRef->alpha(a);
    };
    platform::Tweens::Sequence()
        .Append(platform::Tweens::To(*group, getter, setter, 1.0f, 1.0f))
        .AppendInterval(2.0f)
        .Append(platform::Tweens::To(*group, getter, setter, 0.0f, 1.0f))
        .OnComplete([self] {
            if (!self) return;
            self->tipShowing = false;
            if (self->goPlayAdTip) self->goPlayAdTip->SetActive(false);
        });
}

void FrameGame::OnTimeUp() {
    // The play has ended as a time-up: the open clue closes (its star is sent then) and clues still
    // queued are dropped, their stars sent now, so none reopens over the time-up popup.
    DropWaitingClues();
    CloseClue();
    MgrFrame::Get<FrameTimeIsUp>().Open();
}

void FrameGame::DropWaitingClues() {
    std::deque<ClickPoint> dropped;
    // The queue is emptied before the first star goes out, so code reached from SendStar finds it
    // empty and cannot send a point twice or disturb the loop.
    dropped.swap(waitingClues);
    for (const ClickPoint& point : dropped) SendStar(point);
}

// Acts on an active popup and otherwise does nothing, so OnDisable and OnTimeUp can call it
// without knowing whether a clue is open.
void FrameGame::CloseClue() {
    FrameFindClue& clue = MgrFrame::Get<FrameFindClue>();
    if (clue.gameObject().activeSelf()) clue.Close();
}

}  // namespace investigation
