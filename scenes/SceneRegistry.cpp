#include "scenes/SceneRegistry.h"

#include <memory>

#include "platform/core/SceneManager.h"
#include "scenes/InvestigationScene.h"
#include "scenes/KnifeScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/LevelPreview.h"

namespace scenes {

void RegisterScenes(const SceneOptions& options) {
    // The preview opens its level on the first visit only: coming back from the other game later
    // finds the home screen as usual.
    auto previewPending = std::make_shared<bool>(options.previewLevel.has_value());
    platform::SceneManager::Register(kLaunchScene, "Launch",
                                     [options](platform::Scene& scene) { BuildLaunchScene(scene, options); });
    platform::SceneManager::Register(kKnifeScene, "KnifeGame", [](platform::Scene& scene) { BuildKnifeScene(scene); });
    platform::SceneManager::Register(kInvestigationScene, "Investigation",
                                     [options, previewPending](platform::Scene& scene) {
                                         BuildInvestigationScene(scene);
                                         if (*previewPending) LevelPreview::AddToScene(*options.previewLevel, options.showPoints);
                                         *previewPending = false;
                                     });
}

}  // namespace scenes
