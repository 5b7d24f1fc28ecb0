#include "knife/ScreenCut.h"

#include <filesystem>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/OutputFile.h"
#include "platform/render/ScreenCapture.h"

namespace knife {

void ScreenCut::Update() {
    if (!platform::Input::GetKeyDown("p")) return;
    // Beside the application's data folder, i.e. in the user's data folder.
    std::filesystem::path data(platform::Application::persistentDataPath());
    std::filesystem::path dir = data.lexically_normal().parent_path() / "ScreenShot";
    if (data.lexically_normal().filename().empty()) dir = data.lexically_normal().parent_path().parent_path() / "ScreenShot";
    std::string error;
    if (!platform::OutputFile::MakeFolder(dir, error)) {
        platform::Debug::LogWarning("no screenshot: " + error);
        return;
    }
    std::string path = (dir / (std::to_string(platform::Clock::NowTicks()) + ".png")).string();
    platform::Debug::Log("ScreenImage=" + path);
    platform::ScreenCapture::CaptureScreenshot(path);
}

}  // namespace knife
