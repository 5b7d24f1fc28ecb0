// NativeSplash: the splash that holds the game scene's background load for 8 seconds, or less when
// the splash placement fails to load.
#pragma once

#include <memory>

#include "ads/AdElement.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"

namespace ads {

class NativeSplash : public platform::ComponentOf<NativeSplash> {
public:
    // Build index of the game scene the splash loads beneath itself.
    int gameScene = 1;
    // Shown when the splash ad reports an impression.
    platform::Ref<platform::GameObject> whiteBlock;

    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine LoadGame();
    void BeginGame();
    void AdNativeSplash_EventAdFailedToLoad(AdElement& ad);
    void AdNativeSplash_EventAdImpression(AdElement& ad);

    AdElement* adNativeSplash = nullptr;
    std::shared_ptr<platform::AsyncOperation> loadScene;
    bool enabledOnce = false;
};

}  // namespace ads
