// SystemInfo: what the device supports, as image effects check it. Both are true unless a test or
// the back end says otherwise for the running engine.
#pragma once

namespace platform {

class SystemInfo {
public:
    static bool supportsImageEffects();
    static void supportsImageEffects(bool value);
    static bool supportsRenderTextures();
    static void supportsRenderTextures(bool value);
};

}  // namespace platform
