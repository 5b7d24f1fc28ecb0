// The ad registry and its root: one placement per name, kinds by name, load-all, callbacks queued
// until the SDK is ready, the break view on pause, survival across scene loads, deployment settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdReward.h"
#include "ads/SdkNet.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "ads/UpltvBanner.h"
#include "ads/UpltvInterstitial.h"
#include "ads/UpltvReward.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/ads/AdTestSupport.h"

using ads::AdElement;
using ads::AdState;
using ads::AdType;
using ads::SdkNetAd;
using ads::SdkNetConst;

namespace {

// The name alone decides both the kind and the class, and a placement is created once and then
// shared by everyone who asks for that name.
TEST(AdRegistryTest, OnePlacementPerNameOfTheKindItsNameGives) {
    struct Case {
        const char* name;
        AdType kind;
        // The class is checked apart from the kind, because a plain AdElement can also report a
        // kind, as the splash case shows.
        bool (*isClass)(AdElement&);
    };
    // The two typeid cases demand exactly AdElement. A dynamic_cast to the base would also accept
    // every subclass and so prove nothing.
    const Case cases[] = {
        {"Banner", AdType::Banner, [](AdElement& a) { return dynamic_cast<ads::UpltvBanner*>(&a) != nullptr; }},
        {"Interstitial_end", AdType::Interstitial,
         [](AdElement& a) { return dynamic_cast<ads::UpltvInterstitial*>(&a) != nullptr; }},
        {"Rewarded", AdType::Rewarded, [](AdElement& a) { return dynamic_cast<ads::UpltvReward*>(&a) != nullptr; }},
        {"Interstitial_splash", AdType::NativeSplash, [](AdElement& a) { return typeid(a) == typeid(AdElement); }},
        {"no_such_unit", AdType::None, [](AdElement& a) { return typeid(a) == typeid(AdElement); }},
    };
    adtest::AdLayer layer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdElement& first = SdkNetAd::GetAd(c.name);
        // Compares addresses: the second lookup must return the same object, or handlers and state
        // set through the first reference would be lost to later callers.
        EXPECT_EQ(&first, &SdkNetAd::GetAd(c.name));
        EXPECT_EQ(first.id, c.name);
        EXPECT_EQ(first.GetAdType(), c.kind);
        EXPECT_EQ(SdkNetConst::GetAdType(c.name), c.kind);
        EXPECT_TRUE(c.isClass(first));
        EXPECT_EQ(first.GetAdState(), AdState::None);
    }
}

// The name still yields a usable object, so callers need no null check. Load takes it to Loading,
// but nothing ever reports it loaded, and Show is ignored in that state.
TEST(AdRegistryTest, AnUnknownNameNeverShows) {
    adtest::AdLayer layer;
    AdElement& unknown = SdkNetAd::GetAd("no_such_unit");
    unknown.Load();
    layer.h.RunFor(5.0f);
    unknown.Show();
    EXPECT_EQ(unknown.GetAdState(), AdState::Loading);
    // Neither full screen kind may have reached the ad service; the sum is zero only when both
    // counts are.
    EXPECT_EQ(layer.h.ads().counters().interstitialShows + layer.h.ads().counters().rewardedShows, 0);
}

TEST(AdRegistryTest, LoadAllLoadsTheRegularPlacementsButNeverTheSplash) {
    adtest::AdLayer layer;
    EXPECT_EQ(SdkNetConst::GetAdIds(), (std::vector<std::string>{"Banner", "Interstitial_end", "Rewarded"}));
    SdkNetAd::LoadAll();
    for (const char* name : {"Banner", "Interstitial_end", "Rewarded"}) {
        // Uses the base getter on purpose: a subclass getter may move Loading on to Loaded, which
        // would make this check depend on timing.
        EXPECT_EQ(SdkNetAd::GetAd(name).AdElement::GetAdState(), AdState::Loading) << name;
    }
    EXPECT_EQ(SdkNetAd::GetAd("Interstitial_splash").GetAdState(), AdState::None);
}

// The end of initialisation releases the queue, not its success. Callbacks waiting for the SDK
// must therefore not take being called as proof that it succeeded.
TEST(AdRegistryTest, QueuedCallbacksRunOnceWhenInitialisationEndsWhateverItsFlag) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "false flag");
        harness::Harness h(adtest::WithSplash("none"));
        auto s = *platform::AdMediationSettings::Preset("always");
        s.initSuccess = success;
        s.initDelay = 1.0f;
        // Set before the launch scene is loaded, so the delay and the flag are in place when the
        // ad root starts up.
        h.ads().Configure(s);
        h.LoadScene(0);
        std::vector<std::string> ran;
        SdkNetAd::ins->InitFinishedCallback([&] { ran.push_back("a"); });
        SdkNetAd::ins->InitFinishedCallback([&] {
            ran.push_back("b");
            // Queued from inside the release: the adapter already reports ready, so it runs at once.
            SdkNetAd::ins->InitFinishedCallback([&] { ran.push_back("c"); });
        });
        // At 0.9 seconds the one second initialisation is still running, so nothing may have been
        // released; the next step ends at 1.2.
        h.RunFor(0.9f);
        EXPECT_TRUE(ran.empty());
        h.RunFor(0.3f);
        // The order queued is the order run. "c" comes last because it is queued while "b" is
        // already running, after "b" has been recorded.
        EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_TRUE(SdkNetAd::ins->adapter()->InitFinished());
        // More time must not release the queue a second time.
        h.RunFor(2.0f);
        EXPECT_EQ(ran.size(), 3u);
        // Once the SDK is ready there is no queue: the callback runs inside this call, so the next
        // line can check it without advancing the clock.
        SdkNetAd::ins->InitFinishedCallback([&] { ran.push_back("d"); });
        EXPECT_EQ(ran.back(), "d");
        EXPECT_TRUE(h.log().Contains("InitFinished AdSdk UpltvSdk"));
    }
}

// Each direction gets its own layer, so the pause case cannot hide a resume that leaves the view
// up.
TEST(AdRegistryTest, TheBreakViewFallsOnPauseAndOnResume) {
    for (bool paused : {true, false}) {
        adtest::AdLayer layer;
        AdElement& interstitial = SdkNetAd::GetAd("Interstitial_end");
        interstitial.Load();
        // Loading takes simulated time, and Show is ignored until it ends. The test stops here if
        // the ad is not loaded within 5 seconds, because the view would never come up.
        ASSERT_TRUE(layer.h.RunUntil([&] { return interstitial.GetAdState() == AdState::Loaded; }, 5));
        interstitial.Show();
        ASSERT_TRUE(layer.breakView().activeSelf());
        if (!paused) {
            // A resume needs a pause before it, and that pause lowers the view. It is raised again
            // by hand so that only the resume can take it down.
            layer.h.engine().SetPaused(true);
            layer.breakView().SetActive(true);
        }
        layer.h.engine().SetPaused(paused);
        EXPECT_FALSE(layer.breakView().activeSelf()) << (paused ? "pause" : "resume");
    }
}

// Raising the view depends on the kind of placement, lowering it does not: an interstitial puts it
// up and a banner can take it down.
TEST(AdRegistryTest, ShowBreakIgnoresNullAndOtherKinds) {
    adtest::AdLayer layer;
    layer.registry().ShowBreak(nullptr);
    layer.registry().ShowBreak(&SdkNetAd::GetAd("Banner"));
    layer.registry().ShowBreak(&SdkNetAd::GetAd("Rewarded"));
    EXPECT_FALSE(layer.breakView().activeSelf());
    layer.registry().ShowBreak(&SdkNetAd::GetAd("Interstitial_end"));
    EXPECT_TRUE(layer.breakView().activeSelf());
    layer.registry().HideBreak(&SdkNetAd::GetAd("Banner"));
    EXPECT_FALSE(layer.breakView().activeSelf());
}

// The root is a singleton that outlives its scene. Placements held by reference or pointer stay
// valid when the launch scene is visited again.
TEST(AdRegistryTest, TheRootSurvivesSceneLoadsAndASecondRootRemovesItself) {
    adtest::AdLayer layer;
    AdElement* rewarded = &SdkNetAd::GetAd("Rewarded");
    ads::SdkNet* first = ads::SdkNet::ins.get();
    // The launch scene loaded again brings a second root with it.
    layer.h.LoadScene(0);
    // One step lets the second root's removal take effect before the roots are counted.
    layer.h.Step(1);
    EXPECT_EQ(ads::SdkNet::ins.get(), first);
    EXPECT_EQ(&SdkNetAd::GetAd("Rewarded"), rewarded);
    int roots = 0;
    // Looks through every loaded scene, since a root that survives loads need not belong to the
    // launch scene.
    for (auto* scene : platform::SceneManager::LoadedScenes()) {
        for (auto* r : scene->GetRootGameObjects()) roots += r->name() == "SdkNet" ? 1 : 0;
    }
    EXPECT_EQ(roots, 1);
    // The second root must go away without starting the SDK again.
    EXPECT_EQ(layer.h.ads().counters().initialiseCalls, 1);
}

// No scene is loaded, so there is no registry. GetAd still returns a placement, and Load, Show and
// LoadAll do nothing worse than write to the log.
TEST(AdRegistryTest, WithoutARegistryPlacementsAreInertAndSaySo) {
    harness::Harness h;
    AdElement& ad = SdkNetAd::GetAd("Rewarded");
    ad.Load();
    ad.Show();
    SdkNetAd::LoadAll();
    EXPECT_NE(ad.GetAdState(), AdState::Show);
    EXPECT_TRUE(h.log().Contains("before the ad registry exists"));
}

// The settings are static and environment variables belong to the whole process, so both outlive a
// test. TearDown clears them, or a later test would start with these values.
class DeploymentSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* v : {"FT_APP_NAME", "FT_APP_BUNDLE_ID", "FT_ADMOB_APP_ID", "FT_FACEBOOK_APP_ID", "FT_UMENG_APP_KEY"}) {
            ::unsetenv(v);
        }
        SdkNetConst::ResetDeploymentSettings();
    }
    // A new harness for each test supplies the data folder for the settings file and the log that
    // is searched.
    harness::Harness h;
};

TEST_F(DeploymentSettingsTest, PlaceholdersHaveTheDocumentedForms) {
    SdkNetConst::LoadDeploymentSettings(h.dataFolder());
    EXPECT_EQ(SdkNetConst::NativeSplashColor, "#F89520");
    // The expected form is "ca-app-pub-" (11 characters), 16 digits, "~" and 10 digits: 11 + 16 +
    // 1 + 10 = 38. The "~" therefore sits at index 11 + 16 = 27.
    EXPECT_EQ(SdkNetConst::AdMobAppId.size(), 38u);
    EXPECT_EQ(SdkNetConst::AdMobAppId[27], '~');
    EXPECT_EQ(SdkNetConst::FacebookAppId.size(), 16u);
    EXPECT_EQ(SdkNetConst::UmengAppKey.size(), 24u);
    EXPECT_NE(SdkNetConst::AppBundleId.find('.'), std::string::npos);
}

// Covers every source at once: AppName is in both places and the environment wins, UmengAppKey
// comes from the file alone and AdMobAppId from the environment alone. FacebookAppId has the wrong
// form and AppBundleId is a number, so both keep their placeholders.
TEST_F(DeploymentSettingsTest, FileThenEnvironmentAndWrongFormsAreRefusedWithoutShowingTheValue) {
    const std::string goodKey = "0123456789abcdef01234567";
    const std::string badAppId = "SECRET-not-a-valid-id";
    {
        // The inner block closes the stream, so the text is on disk before the settings are
        // loaded.
        std::ofstream out(h.dataFolder() / "sdk_settings.json");
        out << R"({"AppName": "From File", "UmengAppKey": ")" << goodKey << R"(", "FacebookAppId": ")" << badAppId
            << R"(", "AppBundleId": 42})";
    }
    ::setenv("FT_APP_NAME", "From Env", 1);
    ::setenv("FT_ADMOB_APP_ID", "ca-app-pub-1234567890123456~1234567890", 1);
    SdkNetConst::LoadDeploymentSettings(h.dataFolder());
    EXPECT_EQ(SdkNetConst::AppName, "From Env");
    EXPECT_EQ(SdkNetConst::UmengAppKey, goodKey);
    EXPECT_EQ(SdkNetConst::AdMobAppId, "ca-app-pub-1234567890123456~1234567890");
    EXPECT_EQ(SdkNetConst::FacebookAppId, "0000000000000000");
    EXPECT_EQ(SdkNetConst::AppBundleId, "org.example.casualgames");
    EXPECT_TRUE(h.log().Contains("FacebookAppId from sdk_settings.json is not of the expected form"));
    EXPECT_TRUE(h.log().Contains("AppBundleId in sdk_settings.json is not a string"));
    // Searches the whole log, not just the warnings: neither the refused value nor the accepted
    // key may appear in it.
    for (const auto& line : h.log().Lines()) {
        EXPECT_EQ(line.text.find(badAppId), std::string::npos);
        EXPECT_EQ(line.text.find(goodKey), std::string::npos);
    }
}

// A file that cannot be parsed is reported and then passed over; loading carries on with the
// placeholders.
TEST_F(DeploymentSettingsTest, ABrokenSettingsFileKeepsThePlaceholders) {
    {
        std::ofstream out(h.dataFolder() / "sdk_settings.json");
        out << "{ not json";
    }
    SdkNetConst::LoadDeploymentSettings(h.dataFolder());
    EXPECT_EQ(SdkNetConst::AppName, "Casual Games");
    EXPECT_TRUE(h.log().Contains("sdk_settings.json is not a JSON object"));
}

}  // namespace
