// The investigation game screen's layout on the 1080 x 1920 canvas: the top bar with pause, clock
// and hint, the two pictures with their point templates and night overlay, the found list, and the
// marks, stars, hint light and pointer templates.
#pragma once

namespace platform {
class Transform;
}
namespace investigation {
class FrameGame;
}

namespace scenes {

// The placeholder sprites of the game screen, registered once per engine.
void RegisterGameScreenArt();
investigation::FrameGame& BuildGameScreen(platform::Transform& screenRoot);

}  // namespace scenes
