/*
 * Animates a popup in on enable and out on disable, building one tween sequence for each
 * direction. Awake has to create the backdrop and find the panel first, because Play skips
 * whichever is absent. Play then moves both from wherever they stand, and the end of the sequence
 * raises the opened event, or deactivates the object and raises the closed one.
 */
#include "investigation/services/ComPopFrame.h"

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace investigation {

using platform::Color;
using platform::Vector2;

// Listeners of the two events are not carried over, so a copy needs its own subscriptions.
ComPopFrame::ComPopFrame(const ComPopFrame& other)
    : ComponentOf(other),
      popupBg(other.popupBg),
      popup(other.popup),
      taps(other.taps),
      targetAlpha(other.targetAlpha),
      initPosY(other.initPosY) {}

void ComPopFrame::Awake() {
    if (!taps) taps = &gameObject().AddComponent<platform::CanvasGroup>();
    if (platform::Image* bgTemplate = platform::Resources::Load<platform::Image>("PopupBg")) {
        platform::GameObject& bg = platform::Instantiate(bgTemplate->gameObject(), &transform());
        popupBg = bg.GetComponent<platform::Image>();
        // The target opacity is read from the template because the instance is made clear at once
        // and fades up from there.
        targetAlpha = bgTemplate->color().a;
        popupBg->color(Color::Clear());
        bg.transform().SetAsFirstSibling();
    } else {
        platform::Debug::LogError("ComPopFrame on " + name() + ": no image template at \"PopupBg\"; the popup has no backdrop");
    }

    platform::Transform* panel = transform().Find("Popup");
    popup = panel ? dynamic_cast<platform::RectTransform*>(panel) : nullptr;
    if (popup) {
        popup->anchoredPosition(Vector2(0, initPosY));
    } else {
        platform::Debug::LogError("ComPopFrame on " + name() + ": no \"Popup\" child with a RectTransform; nothing slides");
    }
}

void ComPopFrame::OnEnable() { Play(true); }

void ComPopFrame::OnDisable() { Play(false); }

void ComPopFrame::Play(bool opening) {
    // Killed before the new sequence is built, so closing 0.3 s into an opening means Opened does
    // not run; the getters let the new tweens start from the half-way values.
    running.Kill();
    // A popup on its way out is no longer there for the finger: a tap meant for the screen it
    // uncovers reaches that screen instead of its fading backdrop.
    if (taps) taps->blocksRaycasts = opening;
    platform::Sequence sequence = platform::Tweens::Sequence();
    // A missing backdrop or panel leaves an interval of the same length, so the events keep their time.
    sequence.AppendInterval(FadeTime);
    if (platform::Image* bg = popupBg.get()) {
        platform::Ref<platform::Image> bgRef(bg);
        auto getColor = [bgRef] { return bgRef ? bgRef->color() : Color::Clear(); };
        auto setColor = [bgRef](Color c) {
            if (bgRef) bgRef->color(c);
        };
        sequence.Insert(0, platform::Tweens::Fade(*bg, getColor, setColor, opening ? targetAlpha : 0.0f, FadeTime));
    }
    if (platform::RectTransform* panel = popup.get()) {
        platform::Ref<platform::RectTransform> panelRef(panel);
        auto getPos = [panelRef] { return panelRef ? panelRef->anchoredPosition() : Vector2(0, 0); };
        auto setPos = [panelRef](Vector2 p) {
            if (panelRef) panelRef->anchoredPosition(p);
        };
        platform::Tween move = opening
                                   ? platform::Tweens::AnchorPosY(*panel, getPos, setPos, 0, OpenMoveTime)
                                         .SetEase(platform::Ease::OutBack)
                                   : platform::Tweens::AnchorPosY(*panel, getPos, setPos, initPosY, CloseMoveTime)
                                         .SetEase(platform::Ease::InBack);
        // Inserted at 0, the move runs alongside the fade instead of after it. The panel arrives
        // at 0.5 s or leaves by 0.36 s, and the 0.6 s interval still decides when the sequence
        // completes.
        sequence.Insert(0, move);
    }
    // Unscaled time keeps the popup moving while the game's time scale is zero.
    running = sequence.SetUpdate(true).SetTarget(*this);
    if (opening) {
        running.OnComplete([this] { Opened(); });
    } else {
        running.OnComplete([this] { Closed(); });
    }
}

void ComPopFrame::Opened() { EventPopOpend.Invoke(*this); }

void ComPopFrame::Closed() {
    gameObject().SetActive(false);
    EventPopClosed.Invoke(*this);
}

}  // namespace investigation
