/*
 * Compares the screen after each frame with what the last call saw and passes each change to
 * line_. AfterFrame looks at the scene first, then the knife run, then the investigation level;
 * only that last part returns early, so the first two are checked on each call. A level is
 * announced when its points stayed the same over two calls, and from then on newly found points
 * are told.
 */
#include "app/bots/LevelWatch.h"

#include <nlohmann/json.hpp>

#include "investigation/play/FrameGame.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"

namespace app {

namespace {

using investigation::GameModel;

// Gives JSON null for a missing picture or point, so the entries keep their places in the level's
// order.
nlohmann::json ScreenPoint(const investigation::GameImageArea* area, size_t point) {
    if (!area || point >= area->pointList.size() || !area->pointList[point]) return nullptr;
    const platform::Vector2 at = platform::UI::ScreenCenterOf(area->pointList[point]->gameObject());
    return {{"x", at.x}, {"y", at.y}};
}

}  // namespace

void LevelWatch::AfterFrame() {
    const std::string& scene = platform::SceneManager::GetActiveScene().name();
    if (scene != scene_) {
        scene_ = scene;
        line_("scene", nlohmann::json{{"name", scene}}.dump());
    }

    knife::GameRoot* root = knife::GameRoot::ins.get();
    const bool running = root && root->player && root->player->GameStart();
    if (running && !knifeRunning_) {
        line_("level", nlohmann::json{{"game", "knife"}, {"level", knife::GameData::getCurrentLevel()}}.dump());
    }
    knifeRunning_ = running;

    GameModel* game = investigation::MgrGame::ins ? investigation::MgrGame::ins->gameModel.get() : nullptr;
    if (!game || !game->HasLevel()) {
        // Once forgotten, the level gets a new level line when it opens again.
        level_ = nullptr;
        return;
    }
    if (game == level_.get()) {
        // Each point the player finds, in the order found.
        for (size_t i = found_; i < game->findPoints.size(); ++i) {
            // With found_ at 1 and three entries in findPoints, this writes the second and third,
            // numbered 2 and 3.
            line_("found", nlohmann::json{{"point", game->findPoints[i]},
                                          {"found", i + 1},
                                          {"of", game->level->pointList.size()}}
                               .dump());
        }
        found_ = game->findPoints.size();
        return;
    }
    if (game->state != GameModel::State::Play || !investigation::MgrFrame::ins) return;
    auto& frame = investigation::MgrFrame::Get<investigation::FrameGame>();
    if (!frame.gameObject().activeInHierarchy()) return;
    // The screens' fade takes every tap while it shows: the level takes none until it has gone.
    const platform::Image* fade = investigation::MgrFrame::fadeBg.get();
    if (fade && fade->gameObject().activeInHierarchy()) return;
    nlohmann::json points = nlohmann::json::array();
    for (size_t i = 0; i < game->level->pointList.size(); ++i) {
        points.push_back({{"top", ScreenPoint(frame.top.get(), i)}, {"bottom", ScreenPoint(frame.bottom.get(), i)}});
    }
    // The pictures slide into place as the level opens: the points count once they stand still.
    if (points != settling_) {
        // settling_ is null before a first look, which differs from any list, so a level takes at
        // least two calls to be announced.
        settling_ = std::move(points);
        return;
    }
    level_ = game;
    settling_ = nullptr;
    // Points found before the level line count as known and get no line of their own.
    found_ = game->findPoints.size();
    // The model counts book, chapter and level from 0, the line from 1.
    line_("level", nlohmann::json{{"game", "investigation"},
                                  {"book", game->bookIndex + 1},
                                  {"chapter", game->chapterIndex + 1},
                                  {"level", game->levelIndex + 1},
                                  {"points", points}}
                       .dump());
}

}  // namespace app
