// LevelPreview: opens one investigation level as soon as the investigation scene is up, so an author
// can look at a level without playing up to it.
#pragma once

#include "investigation/play/MgrGame.h"
#include "platform/core/Component.h"

namespace scenes {

class LevelPreview : public platform::ComponentOf<LevelPreview> {
public:
    // Zero-based book, chapter and level.
    investigation::MgrGame::LevelRef level;

    // Puts a preview of that level into the scene being built.
    static void AddToScene(const investigation::MgrGame::LevelRef& level);

    // On the first frame, after every component of the scene has started (the manager has then
    // copied the player's last position into the selection, which this overrides): selects the
    // level, shows the game screen and removes itself.
    void Update() override;
};

}  // namespace scenes
