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
    // Draws, over both pictures, every point's tap rectangle with its name and the object and
    // change the picture program drew there (its own choice where the book leaves them out).
    bool showPoints = false;

    // Puts a preview of that level into the scene being built.
    static void AddToScene(const investigation::MgrGame::LevelRef& level, bool showPoints = false);

    // On the first frame, after every component of the scene has started (the manager has then
    // copied the player's last position into the selection, which this overrides): selects the
    // level, shows the game screen (with the points drawn over it when asked) and removes itself.
    void Update() override;
};

}  // namespace scenes
