// The launch scene (build index 0): the ad and analytics root with its registry, analytics and break
// view, one splash controller, and the debug panels when asked for.
#pragma once

#include "scenes/SceneRegistry.h"

namespace platform {
class Scene;
}

namespace scenes {

void BuildLaunchScene(platform::Scene& scene, const SceneOptions& options);

}  // namespace scenes
