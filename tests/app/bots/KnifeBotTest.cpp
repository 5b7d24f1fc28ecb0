// The autoplay bot plays the knife game through its screens: it wins levels, and the balance is
// exactly what the success and reward screens showed as paid, less the roulettes it bought.
#include <gtest/gtest.h>

#include "app/bots/KnifeBot.h"
#include "knife/GameData.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace {

TEST(KnifeBotTest, PlaysThroughTheScreensAndTheCoinsAddUp) {
    harness::Harness h;
    h.LoadScene(scenes::kLaunchScene);
    app::KnifeBot bot;
    const int frames = static_cast<int>(300.0f / harness::kFrame);
    for (int i = 0; i < frames; ++i) {
        bot.BeforeFrame();
        h.Step(1);
        bot.AfterFrame();
    }
    const auto& stats = bot.stats();
    EXPECT_GE(stats.won, 3);
    EXPECT_GT(knife::GameData::getCurrentLevel(), 3);
    EXPECT_GE(stats.runs, stats.won + stats.failed);
    EXPECT_GT(stats.slices, 100);
    EXPECT_GT(stats.paid, 0);
    EXPECT_EQ(stats.forcedStarts, 0) << "every run began with a tap on play";
    EXPECT_EQ(knife::GameData::getCurrentMoney(), stats.paid - stats.spent);
    EXPECT_NE(bot.ReportJson(300).find("\"game\":\"knife\""), std::string::npos);
}

}  // namespace
