// SdkNet: the root of the ad and analytics layer; keeps the registry and the analytics alive across
// scene loads and creates them, registry first.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ads {

class SdkNetAd;
class SdkNetAn;

class SdkNet : public platform::ComponentOf<SdkNet> {
public:
    static platform::Ref<SdkNet> ins;

    platform::Ref<SdkNetAd> ad;
    platform::Ref<SdkNetAn> an;

    // A second root arriving with a later scene destroys its own object.
    void Awake() override;
};

}  // namespace ads
