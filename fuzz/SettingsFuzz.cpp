// Any bytes as the deployment settings file: each field is taken or refused, nothing else happens.
#include <filesystem>
#include <fstream>
#include <string>

#include "ads/SdkNetConst.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("fingertip-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    {
        std::ofstream out(folder / "sdk_settings.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ads::SdkNetConst::LoadDeploymentSettings(folder);
    ads::SdkNetConst::ResetDeploymentSettings();
    return 0;
}
