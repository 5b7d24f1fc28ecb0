// Registers every scene of the application with its build index and the values set on it.
#pragma once

#include <optional>
#include <string>

#include "investigation/play/MgrGame.h"

namespace scenes {

inline constexpr int kLaunchScene = 0;
inline constexpr int kKnifeScene = 1;
inline constexpr int kInvestigationScene = 2;

struct SceneOptions {
    // Which splash controller the launch scene uses: "interstitial" or "native" ("none": the ad root
    // alone, for tests of the ad layer).
    std::string splash = "interstitial";
    // The debug panels exist only when asked for.
    bool debugPanels = false;
    // The game the splash loads: kKnifeScene or kInvestigationScene.
    int gameScene = kKnifeScene;
    // A level (zero-based) to open directly once the investigation scene is up, or none.
    std::optional<investigation::MgrGame::LevelRef> previewLevel;
    // The preview draws every point's tap rectangle, name, object and change over both pictures.
    bool showPoints = false;
};

void RegisterScenes(const SceneOptions& options);

}  // namespace scenes
