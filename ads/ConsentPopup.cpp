/*
 * Keeps the window's visibility equal to whether the app-events sink awaits an answer, and passes
 * the pressed button's choice to that sink.
 */
#include "ads/ConsentPopup.h"

#include "platform/services/AppEventsSdk.h"

namespace ads {

void ConsentPopup::Start() {
    if (buttonAllow) buttonAllow->onClick.Add(this, &ConsentPopup::Allow);
    if (buttonDecline) buttonDecline->onClick.Add(this, &ConsentPopup::Decline);
    Update();
}

void ConsentPopup::Update() {
    const bool asking = platform::AppEventsSdk::Current().waiting();
    // Acts only on a difference, so SetActive is not called each frame.
    if (window && window->activeSelf() != asking) window->SetActive(asking);
}

void ConsentPopup::Allow() {
    platform::AppEventsSdk::Current().SetConsent(true);
    Update();
}

void ConsentPopup::Decline() {
    platform::AppEventsSdk::Current().SetConsent(false);
    Update();
}

}  // namespace ads
