/*
 * Turns the indexes stored by a tap into the point and clue they stand for, looked up in the level
 * and chapter held by the running game. Nothing is cached: each lookup goes through the current
 * game model, so the same tap can resolve differently once another level is played.
 */
#include "investigation/play/ClickPoint.h"

#include <string>

#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "platform/core/Debug.h"
#include "platform/ui/UI.h"

namespace investigation {

namespace {

// The argument is the calling method's name, used in the log. A model without a level counts as no
// game.
GameModel* PlayedModel(const char* what) {
    GameModel* model = MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr;
    if (!model || !model->level) {
        platform::Debug::LogError(std::string("ClickPoint.") + what + ": no level is being played");
        return nullptr;
    }
    return model;
}

}  // namespace

const InfoPoint* ClickPoint::GetPoint() const {
    GameModel* model = PlayedModel("GetPoint");
    if (!model) return nullptr;
    const auto& points = model->level->pointList;
    if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size())) {
        platform::Debug::LogError("ClickPoint.GetPoint: no point " + std::to_string(pointIndex) + " in a level of " +
                                  std::to_string(points.size()));
        return nullptr;
    }
    // Points into the level's own list, so it must not be kept after that list changes or goes
    // away.
    return &points[static_cast<size_t>(pointIndex)];
}

const InfoClue* ClickPoint::GetClue() const {
    // Tested before the model is looked up, so a point without a clue logs no error.
    if (clueIndex == -1) return nullptr;
    GameModel* model = PlayedModel("GetClue");
    if (!model || !model->chapter) return nullptr;
    const auto& clues = model->chapter->infoClueList;
    if (clueIndex < 0 || clueIndex >= static_cast<int>(clues.size())) {
        platform::Debug::LogError("ClickPoint.GetClue: no clue " + std::to_string(clueIndex) + " in a chapter of " +
                                  std::to_string(clues.size()));
        return nullptr;
    }
    return &clues[static_cast<size_t>(clueIndex)];
}

platform::Vector2 ClickPoint::GetClickPosInRect() const {
    if (!sourceButton) {
        platform::Debug::LogError("ClickPoint.GetClickPosInRect: the tapped button is gone");
        return {0, 0};
    }
    return platform::UI::RectOf(sourceButton->gameObject()).anchoredPosition();
}

}  // namespace investigation
