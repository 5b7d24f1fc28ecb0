#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/KnifeScene.h"

namespace scenes {

void RegisterScenes(const SceneOptions& options) {
    (void)options;
    platform::SceneManager::Register(kKnifeScene, "KnifeGame", [](platform::Scene& scene) { BuildKnifeScene(scene); });
}

}  // namespace scenes
