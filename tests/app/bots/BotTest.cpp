// One bot per game from the factory, and the tallies a simulated player sums over its launches:
// counts by name in the order first seen, runs per level added, plays kept in order.
#include <gtest/gtest.h>

#include "app/bots/BotFactory.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace {

// These tests check two plain parts of the bots without playing a game. The first turns a name
// into a game and the game into a bot, and reads the bot's JSON report to see which game it plays.
// The second fills two tallies by hand and adds both into an empty third.
TEST(Bot, TheFactoryGivesTheBotOfTheGameAskedFor) {
    harness::Harness h;
    h.LoadScene(scenes::kLaunchScene);
    // A name the factory does not know falls back to the knife game.
    for (const auto& [name, game] : {std::pair{"knife", scenes::Game::Knife},
                                     std::pair{"investigation", scenes::Game::Investigation},
                                     std::pair{"anything else", scenes::Game::Knife}}) {
        SCOPED_TRACE(name);
        const scenes::Game asked = app::GameOf(name);
        EXPECT_EQ(asked, game);
        const std::unique_ptr<app::Bot> bot = app::MakeBot(asked);
        ASSERT_TRUE(bot);
        const std::string expected = std::string("\"game\":\"") + scenes::NameOf(game) + "\"";
        EXPECT_NE(bot->ReportJson(1).find(expected), std::string::npos) << bot->ReportJson(1);
    }
}

TEST(Bot, TalliesAddUpByNameAndKeepTheFirstOrder) {
    app::BotTallies first;
    first.Count("runs", 3);
    first.Count("won", 2);
    first.levels[1] = {2, 1, 1};
    first.plays.push_back({0, 0, 1, 30, true});
    app::BotTallies second;
    second.Count("won", 4);
    // The second tally counts won before runs, the reverse of the first. The total must keep runs,
    // won, slices, with runs 3 + 5 = 8 and won 2 + 4 = 6.
    second.Count("runs", 5);
    second.Count("slices", 7);
    second.levels[1] = {1, 0, 0};
    second.levels[2] = {1, 1, 0};
    second.plays.push_back({0, 0, 2, 45, false});

    app::BotTallies total;
    total.Add(first);
    total.Add(second);
    const std::vector<std::pair<std::string, int>> counts = {{"runs", 8}, {"won", 6}, {"slices", 7}};
    EXPECT_EQ(total.counts, counts);
    EXPECT_EQ(total.levels[1].runs, 3);
    EXPECT_EQ(total.levels[1].failed, 1);
    EXPECT_EQ(total.levels[1].greedy, 1);
    // Level 2 is in the second tally alone, so adding must create its entry in the total.
    EXPECT_EQ(total.levels[2].failed, 1);
    ASSERT_EQ(total.plays.size(), 2u);
    EXPECT_EQ(total.plays[0].level, 1);
    EXPECT_EQ(total.plays[1].level, 2);
}

}  // namespace
