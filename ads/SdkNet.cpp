/*
 * Keeps one root alive, loads the deployment settings and only then switches on the registry and
 * the analytics, so code that starts with them finds the settings loaded.
 */
#include "ads/SdkNet.h"

#include "ads/SdkNetAd.h"
#include "ads/SdkNetAn.h"
#include "ads/SdkNetConst.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ads {

platform::Ref<SdkNet> SdkNet::ins;

void SdkNet::Awake() {
    // If the earlier root has been destroyed, ins reads empty and the newcomer takes over.
    if (ins && ins.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    ins = this;
    platform::DontDestroyOnLoad(gameObject());
    SdkNetConst::LoadDeploymentSettings(platform::Engine::Current().dataFolder());
    if (ad) ad->gameObject().SetActive(true);
    if (an) an->gameObject().SetActive(true);
}

}  // namespace ads
