#include "scenes/SceneRegistry.h"

#include "platform/core/SceneManager.h"
#include "scenes/InvestigationScene.h"
#include "scenes/KnifeScene.h"
#include "scenes/LaunchScene.h"

namespace scenes {

void RegisterScenes(const SceneOptions& options) {
    platform::SceneManager::Register(kLaunchScene, "Launch",
                                     [options](platform::Scene& scene) { BuildLaunchScene(scene, options); });
    platform::SceneManager::Register(kKnifeScene, "KnifeGame", [](platform::Scene& scene) { BuildKnifeScene(scene); });
    platform::SceneManager::Register(kInvestigationScene, "Investigation",
                                     [](platform::Scene& scene) { BuildInvestigationScene(scene); });
}

}  // namespace scenes
