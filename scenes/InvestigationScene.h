// The investigation game scene (build index 2): the manager with the player model, the screen root
// with its twenty screens on a 1080 x 1920 canvas, the sound service with its two sources and ten
// clips, and the sprite service.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

// Registers the "FadeBg" and "PopupBg" image templates when nothing is registered there yet.
void RegisterInvestigationTemplates();
void BuildInvestigationScene(platform::Scene& scene);

}  // namespace scenes
