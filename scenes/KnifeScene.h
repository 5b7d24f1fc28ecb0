// The knife game scene (build index 1): road, camera rig, knife, controller and the panel manager.
#pragma once

namespace platform {
class Scene;
}

namespace scenes {

void BuildKnifeScene(platform::Scene& scene);

}  // namespace scenes
