/*
 * Wires five test buttons to the mediation SDK, bypassing the placements and the registry. The
 * GDPR button initialises the SDK after the region query, the Init button does so directly, and
 * the outcome is logged by the callback set in Start.
 */
#include "ads/PolyAdTest.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/services/AdMediationSdk.h"

namespace ads {

void PolyAdTest::Start() {
    // Each button is optional; a panel without one simply lacks that action.
    if (buttonGDPR) buttonGDPR->onClick.Add(this, &PolyAdTest::ButtonGDPR_OnClick);
    if (buttonInit) buttonInit->onClick.Add(this, &PolyAdTest::ButtonInit_Click);
    if (buttonBanner) buttonBanner->onClick.Add(this, &PolyAdTest::ButtonBanner_OnClick);
    if (buttonInterstitial) buttonInterstitial->onClick.Add(this, &PolyAdTest::ButtonInterstitial_OnClick);
    if (buttonReward) buttonReward->onClick.Add(this, &PolyAdTest::ButtonReward_OnClick);
    // Set before a click on this panel can start initialisation, so its result is logged.
    platform::AdMediationSdk::Current().SetInitFinishedCallback([](bool success, const std::string& message) {
        platform::Debug::Log(std::string("===> init finished callback: ") + (success ? "True" : "False") + "," + message);
    });
}

void PolyAdTest::ButtonGDPR_OnClick() {
    platform::Debug::Log(">>GDPR");
    // The answers come through callbacks that capture nothing and fetch the SDK afresh, so they do
    // not depend on this panel still existing.
    platform::AdMediationSdk::Current().IsEuropeanUnionUser([](bool inEu, const std::string& /*message*/) {
        auto& sdk = platform::AdMediationSdk::Current();
        if (!inEu) {
            sdk.Initialise(0);
            return;
        }
        // Inside the EU, initialisation waits until the privacy query has answered; elsewhere it
        // starts straight away.
        sdk.AccessPrivacyStatus([](int status, const std::string& message) {
            platform::AdMediationSdk::Current().Initialise(0);
            platform::Debug::Log("===> accessPrivacyInforCallback Event result: " + std::to_string(status) + "," +
                                 message);
        });
    });
}

void PolyAdTest::ButtonInit_Click() {
    platform::Debug::Log(">>Init");
    // Skips the region and privacy queries that the GDPR button makes first.
    platform::AdMediationSdk::Current().Initialise(0);
}

void PolyAdTest::ButtonBanner_OnClick() { platform::Debug::Log(">>Banner"); }

void PolyAdTest::ButtonInterstitial_OnClick() {
    platform::Debug::Log(">>Interstitial");
    platform::AdMediationSdk::Current().ShowInterstitial("interstitial_click");
}

void PolyAdTest::ButtonReward_OnClick() {
    platform::Debug::Log(">>Reward");
    platform::AdMediationSdk::Current().ShowInterstitial("reward_tip");
}

}  // namespace ads
