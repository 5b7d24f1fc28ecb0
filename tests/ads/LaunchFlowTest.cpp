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
#include "tests/support/Harness.h"

namespace {

bool SceneLoaded(const std::string& name) {
    for (auto* s : platform::SceneManager::LoadedScenes()) {
        if (s->name() == name) return true;
    }
    return false;
}

// Collects the distinct values of one key from a file with a JSON object on each line. Order and
// repeats are lost. A file that cannot be opened gives an empty set, while a malformed line or one
// without the key throws and fails the test.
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
    // Waits for both conditions, as the game scene can be loaded while the splash still covers it.
    ASSERT_TRUE(h.RunUntil([] { return SceneLoaded("KnifeGame") && !platform::GameObject::Find("Splash"); }, 15));
    EXPECT_TRUE(ads::SdkNetAd::ins);

    auto ads = Field(h.dataFolder() / "ads_trace.jsonl", "event");
    // Checks that each event occurred at least once; the set cannot tell in which order.
    for (const char* e : {"initialise", "init_done", "load_filled", "show", "close", "banner_show"}) {
        EXPECT_TRUE(ads.count(e)) << e;
    }
    auto analytics = Field(h.dataFolder() / "analytics.jsonl", "kind");
    EXPECT_TRUE(analytics.count("activate"));
}

}  // namespace
