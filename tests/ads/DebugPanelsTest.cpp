// The debug panels: present only when asked for, the hidden corner trigger, the registry panel, the
// SDK panel and the analytics check.
#include <gtest/gtest.h>

#include "ads/ComTest.h"
#include "ads/PolyAdTest.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetAdTest.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "tests/ads/AdTestSupport.h"

using ads::AdElement;
using ads::AdState;
using ads::SdkNetAd;
using platform::GameObject;
using platform::Vector2;

namespace {

// Ten pixels inside each corner of the 1080 x 1920 screen. The index is the digit that the corner
// stands for in the key: 0 bottom left, 1 bottom right, 2 top right, 3 top left, with y counted
// upwards. Reordering the points would change what "0123" enters.
const Vector2 kCorners[] = {{10, 10}, {1070, 10}, {1070, 1910}, {10, 1910}};
const Vector2 kMiddle{540, 960};

class ComTestFixture : public ::testing::Test {
protected:
    // The panels are asked for, since without them there is no ComTest object to find. The target
    // comes from the trigger's own reference: it starts hidden, and the tests below rely on Find
    // giving nothing for a hidden object.
    ComTestFixture() : h(adtest::WithSplash("none", true)) {
        h.LoadScene(0);
        h.Step(1);
        trigger = GameObject::Find("ComTest")->GetComponent<ads::ComTest>();
        target = trigger->testTarget.get();
    }
    // Presses the given corners (or the middle for -1), a few frames apart.
    void Enter(const std::vector<int>& presses) {
        for (int p : presses) {
            // A negative entry has no corner and falls back to the middle of the screen.
            h.Tap(p < 0 ? kMiddle : kCorners[p]);
            // These frames count against the trigger's four-second window, which opens with the
            // first press. The longest case below has six presses and still ends with the window
            // open.
            h.Step(3);
        }
    }
    harness::Harness h;
    ads::ComTest* trigger = nullptr;
    GameObject* target = nullptr;
};

TEST_F(ComTestFixture, TheCornerSequenceEnteredWithinFourSecondsRevealsTheTarget) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        bool reveals;
    };
    // The recorded presses are compared as a whole, not by their beginning: 0, 1, 2, 3, 3 starts
    // with the key and yet fails. Presses in the middle leave no digit, so 0, -1, 1, 2, -1, 3 is
    // read as 0123.
    const Case cases[] = {
        {"the key", {0, 1, 2, 3}, true},
        {"presses outside the corners do not count", {0, -1, 1, 2, -1, 3}, true},
        {"a wrong order", {0, 2, 1, 3}, false},
        {"one corner short", {0, 1, 2}, false},
        {"one press too many", {0, 1, 2, 3, 3}, false},
    };
    ASSERT_EQ(trigger->testKey, "0123");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One trigger serves all the cases, and the matching ones leave the target active; without
        // this the next case would start with it already revealed.
        target->SetActive(false);
        Enter(c.presses);
        EXPECT_TRUE(trigger->isCheck);
        EXPECT_FALSE(target->activeSelf());  // judged only when the window ends
        // The window began at the first press, so four seconds counted from the last one surely go
        // past its end.
        h.RunFor(4.0f);
        EXPECT_FALSE(trigger->isCheck);
        EXPECT_EQ(target->activeSelf(), c.reveals);
    }
}

TEST_F(ComTestFixture, APressAfterTheWindowStartsANewOne) {
    Enter({0, 1});
    h.RunFor(4.0f);
    EXPECT_FALSE(trigger->isCheck);
    // Had the first window's 0 and 1 been kept, these two would complete 0123 and reveal the
    // target. It stays hidden because each window is judged on its own presses.
    Enter({2, 3});
    h.RunFor(4.0f);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_TRUE(trigger->downList.empty());
}

TEST_F(ComTestFixture, ThePressesMustFallInsideOneWindow) {
    Enter({0, 1, 2});  // about 0.4 s
    // About 0.4 s and 3.8 s make 4.2 s, just past the four seconds, so the 3 that follows falls
    // into a second window and is judged there alone.
    h.RunFor(3.8f);
    Enter({3});
    h.RunFor(4.0f);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(ComTestFixture, APressInTheMiddleOpensAWindowButRecordsNothing) {
    Enter({-1});
    // Opening the window and recording a digit are separate effects of a press: the first needs no
    // corner, the second does.
    EXPECT_TRUE(trigger->isCheck);
    EXPECT_TRUE(trigger->downList.empty());
}

TEST(DebugPanelsTest, ThePanelsExistOnlyWhenAskedFor) {
    // Both settings are tried, each with a harness of its own, so that a panel left from one pass
    // cannot satisfy the other.
    for (bool wanted : {false, true}) {
        harness::Harness h(adtest::WithSplash("none", wanted));
        h.LoadScene(0);
        EXPECT_EQ(GameObject::Find("DebugPanels") != nullptr, wanted);
        EXPECT_EQ(GameObject::Find("ComTest") != nullptr, wanted);
        // The ad panels wait, hidden, for the corner sequence.
        EXPECT_FALSE(GameObject::Find("SdkNetAdTest"));
    }
}

class RevealedPanels : public ::testing::Test {
protected:
    // Stops short of revealing the panels, so that a test can choose whether the SDK initialises
    // before or after they appear.
    RevealedPanels() : h(adtest::WithSplash("none", true)) {
        h.LoadScene(0);
        h.Step(1);
    }
    // Activates the target directly instead of entering the key. The panel pointers are null until
    // this has run, and the lookups must follow the activation because Find passes over hidden
    // objects.
    void Reveal() {
        GameObject::Find("ComTest")->GetComponent<ads::ComTest>()->testTarget->SetActive(true);
        h.Step(1);
        registryPanel = GameObject::Find("SdkNetAdTest")->GetComponent<ads::SdkNetAdTest>();
        sdkPanel = GameObject::Find("PolyAdTest")->GetComponent<ads::PolyAdTest>();
    }
    harness::Harness h;
    ads::SdkNetAdTest* registryPanel = nullptr;
    ads::PolyAdTest* sdkPanel = nullptr;
};

TEST_F(RevealedPanels, TheRegistryPanelLoadsEverythingAndDrivesThePlacements) {
    ASSERT_TRUE(h.RunUntil([] { return SdkNetAd::ins->adapter()->InitFinished(); }, 2));
    Reveal();
    // The test has called no Load itself; revealing the panel was enough to start the placements
    // loading.
    EXPECT_EQ(SdkNetAd::GetAd("Interstitial_splash").GetAdState(), AdState::Loading);
    AdElement& banner = SdkNetAd::GetAd("Banner");
    AdElement& interstitial = SdkNetAd::GetAd("Interstitial_end");
    AdElement& rewarded = SdkNetAd::GetAd("Rewarded");
    // The qualified call runs the base class's version whatever the object overrides, so it reads
    // the state without the readiness check that could turn Loading into Loaded.
    EXPECT_EQ(rewarded.AdElement::GetAdState(), AdState::Loading);

    registryPanel->ButtonShowBanner_OnClick();
    // The placement's state and the SDK's banner are checked side by side, since a change to one
    // without the other would leave them disagreeing.
    EXPECT_EQ(banner.GetAdState(), AdState::Show);
    EXPECT_TRUE(h.ads().bannerVisible());
    registryPanel->ButtonHideBanner_OnClick();
    EXPECT_EQ(banner.GetAdState(), AdState::Hide);
    EXPECT_FALSE(h.ads().bannerVisible());

    ASSERT_TRUE(h.RunUntil([&] { return interstitial.GetAdState() == AdState::Loaded; }, 3));
    registryPanel->ButtonInterstitial_OnClick();
    EXPECT_EQ(interstitial.GetAdState(), AdState::Show);
    // The interstitial has to end before the rewarded video is shown, so that the two do not
    // compete for the screen.
    ASSERT_TRUE(h.RunUntil([&] { return !h.ads().Running(); }, 10));

    ASSERT_TRUE(h.RunUntil([&] { return rewarded.GetAdState() == AdState::Loaded; }, 3));
    registryPanel->ButtonRewarded_OnClick();
    EXPECT_EQ(rewarded.GetAdState(), AdState::Show);
    registryPanel->ButtonNativeSplash_OnClick();  // a plain placement: nothing happens
    EXPECT_EQ(SdkNetAd::GetAd("Interstitial_splash").GetAdState(), AdState::Loading);
}

TEST_F(RevealedPanels, TheSdkPanelTakesTheInitCallbackFromTheAdapter) {
    Reveal();  // before the SDK has finished initialising
    h.RunFor(2.0f);
    EXPECT_TRUE(h.log().Contains("===> init finished callback: True,init ok"));
    // The SDK did finish, as the line above shows, but the panel's callback received the news in
    // place of the adapter's. The adapter therefore still reports unfinished and its own log line
    // is absent.
    EXPECT_FALSE(SdkNetAd::ins->adapter()->InitFinished());
    EXPECT_FALSE(h.log().Contains("InitFinished AdSdk UpltvSdk"));
}

TEST_F(RevealedPanels, TheSdkPanelButtonsLogAndCallTheSdk) {
    ASSERT_TRUE(h.RunUntil([] { return SdkNetAd::ins->adapter()->InitFinished(); }, 2));
    Reveal();
    sdkPanel->ButtonInit_Click();
    sdkPanel->ButtonBanner_OnClick();
    sdkPanel->ButtonInterstitial_OnClick();
    h.RunFor(1.0f);
    EXPECT_TRUE(h.log().Contains(">>Init"));
    EXPECT_TRUE(h.log().Contains(">>Banner"));
    EXPECT_TRUE(h.log().Contains(">>Interstitial"));
    // One initialisation comes from the launch scene and the second from the panel's button.
    EXPECT_EQ(h.ads().counters().initialiseCalls, 2);
    // Whether the interstitial is ready at this moment is left open: the request may be shown or
    // refused, but it must reach the SDK exactly once.
    EXPECT_EQ(h.ads().counters().interstitialShows + h.ads().counters().showsRefused, 1);
    sdkPanel->ButtonReward_OnClick();
    EXPECT_TRUE(h.log().Contains(">>Reward"));
}

TEST(DebugPanelsGdprTest, AskForPrivacyStatusOnlyInTheEuropeanUnionThenInitialise) {
    for (bool inEu : {false, true}) {
        SCOPED_TRACE(inEu ? "in the EU" : "outside the EU");
        harness::Harness h(adtest::WithSplash("none", true));
        auto s = *platform::AdMediationSettings::Preset("always");
        s.userInEu = inEu;
        s.privacyStatus = 1;
        // The settings go in before the scene loads, because the launch scene starts the SDK's
        // initialisation.
        h.ads().Configure(s);
        h.LoadScene(0);
        h.Step(1);
        GameObject::Find("ComTest")->GetComponent<ads::ComTest>()->testTarget->SetActive(true);
        h.Step(1);
        GameObject::Find("PolyAdTest")->GetComponent<ads::PolyAdTest>()->ButtonGDPR_OnClick();
        h.RunFor(1.0f);
        EXPECT_TRUE(h.log().Contains(">>GDPR"));
        // Outside the EU one query is made and the status is not asked for; inside it a second
        // follows, whose answer is the privacyStatus of 1 set above. Either way the button goes on
        // to initialise, the second call after the launch scene's.
        EXPECT_EQ(h.ads().counters().privacyQueries, inEu ? 2 : 1);
        EXPECT_EQ(h.ads().counters().initialiseCalls, 2);
        EXPECT_EQ(h.log().Contains("===> accessPrivacyInforCallback Event result: 1,"), inEu);
    }
}

TEST(FacebookTestPanel, RepeatsTheActivationWhenCreatedAndOnResume) {
    harness::Harness h(adtest::WithSplash("none", true));
    h.LoadScene(0);
    h.Step(1);
    // The analytics component and the check each activate once.
    EXPECT_EQ(h.appEvents().activations(), 2);
    h.engine().SetPaused(true);
    h.engine().SetPaused(false);
    // One pause and resume adds one activation for each of the two components: 2 + 2 = 4.
    EXPECT_EQ(h.appEvents().activations(), 4);
}

}  // namespace

namespace {

// The fixture can be used here because the unnamed namespaces of one source file are the same
// namespace.
TEST_F(RevealedPanels, TheirButtonsAreTappedThroughTheEventSystem) {
    ASSERT_TRUE(h.RunUntil([] { return SdkNetAd::ins->adapter()->InitFinished(); }, 2));
    Reveal();
    // The tap goes to the button's place on the screen, so layout and event delivery are tested
    // too, which calling the OnClick methods directly skips.
    h.Tap(platform::UI::ScreenCenterOf(*GameObject::Find("Show banner")));
    EXPECT_TRUE(h.ads().bannerVisible());
    h.Tap(platform::UI::ScreenCenterOf(*GameObject::Find("Hide banner")));
    EXPECT_FALSE(h.ads().bannerVisible());
    h.Tap(platform::UI::ScreenCenterOf(*GameObject::Find("Init")));
    EXPECT_TRUE(h.log().Contains(">>Init"));
}

}  // namespace
