// The whole story, played through the real screens by a quick-eyed bot from a fresh store: every
// level of every book is won, and the book and game clears are logged once each.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/bots/InvestigationBot.h"
#include "investigation/play/MgrGame.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace {

using Level = std::tuple<int, int, int>;

int Count(harness::Harness& h, const std::string& name) {
    int n = 0;
    for (const auto& e : h.appEvents().events()) n += e.name == name ? 1 : 0;
    return n;
}

TEST(StoryPlayThroughTest, EveryLevelOfEveryBookIsWonAndTheStoryEnds) {
    harness::HarnessOptions options;
    options.sceneOptions.gameScene = scenes::kInvestigationScene;
    harness::Harness h(options);
    h.LoadScene(scenes::kLaunchScene);
    app::InvestigationBot bot(7);
    bot.skill.wrongTapChance = 0;
    bot.skill.missChance = 0;
    bot.skill.stuckChance = 0;
    bot.skill.lookMin = 0.3f;
    bot.skill.lookMax = 0.6f;
    const float frame = 1.0f / 60.0f;
    const bool finished = h.RunUntil(
        [&] {
            bot.AfterFrame();
            bot.BeforeFrame();
            return Count(h, "clear_game") > 0;
        },
        1500, frame);
    ASSERT_TRUE(finished) << bot.ReportJson(0);
    // The last level is decided before its last star lands and its result is logged.
    h.RunUntil(
        [&] {
            bot.AfterFrame();
            bot.BeforeFrame();
            return false;
        },
        4, frame);

    std::set<Level> won;
    for (const auto& e : h.appEvents().events()) {
        if (e.name != "level_end" || std::get<int>(e.parameters->at("win")) != 1) continue;
        won.insert({std::get<int>(e.parameters->at("book")), std::get<int>(e.parameters->at("chapter")),
                    std::get<int>(e.parameters->at("level"))});
    }
    const auto& books = investigation::MgrGame::ins->books;
    for (int b = 0; b < investigation::MgrGame::ins->BookCount(); ++b) {
        for (size_t c = 0; c < books[b]->chapterList.size(); ++c) {
            for (int l = 0; l < books[b]->chapterList[c].levelCount; ++l) {
                EXPECT_TRUE(won.count({b + 1, static_cast<int>(c) + 1, l + 1})) << b + 1 << "." << c + 1 << "." << l + 1;
            }
        }
    }
    EXPECT_EQ(Count(h, "clear_book"), investigation::MgrGame::ins->BookCount());
    EXPECT_EQ(Count(h, "clear_game"), 1);
}

}  // namespace
