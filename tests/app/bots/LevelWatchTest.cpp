// The page's tests tap what the level line announces: the line comes once the level takes taps,
// so a tap on its first point, made the frame after the line, finds that point.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/bots/LevelWatch.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace {

using namespace investigation;

TEST(LevelWatchTest, TheLevelLineComesWhenATapOnItsPointsFindsThem) {
    harness::Harness h;
    harness::OpenInvestigation(h);
    nlohmann::json level, found;
    app::LevelWatch watch([&](const std::string& kind, const std::string& json) {
        if (kind == "level" && level.is_null()) level = nlohmann::json::parse(json);
        if (kind == "found" && found.is_null()) found = nlohmann::json::parse(json);
    });
    // A level of a chapter already begun: no story before it, only the screens' fade.
    MgrGame& game = *MgrGame::ins;
    game.selectBookIndex = 0;
    game.selectChapterIndex = 0;
    game.selectLevelIndex = 1;
    game.ToFrameGame(MgrFrame::Get<FrameHome>());
    for (int i = 0; i < 1200 && level.is_null(); ++i) {
        h.Step(1);
        watch.AfterFrame();
    }
    ASSERT_FALSE(level.is_null()) << "the level opened";
    ASSERT_FALSE(level["points"].empty());
    const nlohmann::json& at = level["points"][0]["top"];
    h.Tap({at["x"].get<float>(), at["y"].get<float>()});
    watch.AfterFrame();
    ASSERT_FALSE(found.is_null()) << "the first point was found";
    EXPECT_EQ(found["point"], 0);
    EXPECT_EQ(found["found"], 1);
}

}  // namespace
