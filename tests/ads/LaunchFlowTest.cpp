// The application's start: the launch scene with its default splash hands over to the knife game
// scene, and the data folder's traces tell what happened.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "ads/SdkNetAd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

namespace {

// Looks through all loaded scenes, not just the active one, since the game scene can be loaded
// while the splash is still up.
bool SceneLoaded(const std::string& name) {
    for (auto* s : platform::SceneManager::LoadedScenes()) {
        if (s->name() == name) return true;
    }
    return false;
}

// Collects the values of one key from a file with one JSON object per line. The set drops order
// and repeats, so callers can test only that a value occurred. A missing file gives an empty set,
// while a line without a string under the key throws and fails the test.
std::set<std::string> Field(const std::filesystem::path& file, const char* key) {
    std::set<std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.insert(nlohmann::json::parse(line)[key].get<std::string>());
    return out;
}

TEST(LaunchFlowTest, TheLaunchSceneShowsTheSplashAndReachesTheKnifeGame) {
    harness::Harness h;
    h.LoadScene(scenes::kLaunchScene);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Launch");
    EXPECT_TRUE(platform::GameObject::Find("Splash"));
    // Both conditions are needed: a splash can stay up over a game scene that is already loaded,
    // so waiting for the scene alone could stop too early.
    ASSERT_TRUE(h.RunUntil([] { return SceneLoaded("KnifeGame") && !platform::GameObject::Find("Splash"); }, 15));
    EXPECT_TRUE(ads::SdkNetAd::ins);

    auto ads = Field(h.dataFolder() / "ads_trace.jsonl", "event");
    for (const char* e : {"initialise", "init_done", "load_filled", "show", "close", "banner_show"}) {
        EXPECT_TRUE(ads.count(e)) << e;
    }
    h.appEvents().Flush();
    auto analytics = Field(h.dataFolder() / "analytics.jsonl", "kind");
    EXPECT_TRUE(analytics.count("activate"));
}

// The first start in the window asks about analytics over the splash; nothing is written until the
// player answers, and the answer decides what is.
TEST(LaunchFlowTest, TheFirstStartAsksAboutAnalyticsOnceAndWritesOnlyAfterAYes) {
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "declined");
        harness::Harness h;
        // Set before the scene loads, because the question has to be up within the first three
        // frames.
        h.appEvents().AskWhenUnanswered();
        h.LoadScene(scenes::kLaunchScene);
        h.Step(3);
        platform::GameObject* window = platform::GameObject::Find("AnalyticsConsent");
        // From here on window is the inner "Window" child, whose active state tells whether the
        // question is showing.
        if (window) window = &window->transform().Find("Window")->gameObject();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->activeInHierarchy());
        // Flushing first gives the check below its meaning: otherwise lines still held in memory
        // would look the same as nothing written.
        h.appEvents().Flush();
        const std::filesystem::path log = h.dataFolder() / "analytics.jsonl";
        EXPECT_FALSE(std::filesystem::exists(log));
        platform::Transform* button = window->transform().Find(allow ? "Box/ButtonAllow" : "Box/ButtonDecline");
        ASSERT_TRUE(button);
        h.Tap(platform::UI::ScreenCenterOf(button->gameObject()));
        EXPECT_FALSE(window->activeInHierarchy());
        EXPECT_EQ(h.appEvents().consent(), allow ? platform::AnalyticsConsent::On : platform::AnalyticsConsent::Off);
        // Leaves time after the answer, so that a declined run would show any late write as well.
        h.RunFor(2);
        h.appEvents().Flush();
        if (allow) {
            EXPECT_TRUE(Field(log, "kind").count("activate")) << "what came before the answer is written after a yes";
        } else {
            EXPECT_FALSE(std::filesystem::exists(log));
        }
    }
}

}  // namespace
