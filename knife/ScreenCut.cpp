#include "knife/ScreenCut.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/OutputFile.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Toast.h"

namespace knife {

std::string ScreenCut::FileName(const std::string& folder, int64_t ticks) {
    const std::string stem = "Fingertip " + platform::Clock::FileStamp(ticks);
    repeat_ = stem == lastStem_ ? repeat_ + 1 : 1;
    lastStem_ = stem;
    for (;; ++repeat_) {
        std::string name = stem + (repeat_ > 1 ? " (" + std::to_string(repeat_) + ")" : "") + ".png";
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(folder) / name, ec)) return name;
    }
}

void ScreenCut::Update() {
    if (!platform::Input::GetKeyDown("p")) {
        if (!pending_.empty()) {
            if (std::optional<bool> written = platform::ScreenCapture::Outcome(pending_)) {
                platform::Toast::Show(*written ? kSaved : kNotSaved);
                pending_.clear();
            }
        }
        return;
    }
    // No toast in the picture: the one showing goes before this frame is drawn, and the new shot's
    // toast comes once it is written.
    platform::Toast::Hide();
    pending_.clear();
    const std::string dir = platform::Engine::Current().picturesFolder();
    if (dir.empty()) {
        platform::Debug::LogWarning("no screenshot: the game has no folder for them");
        return;
    }
    // Never into a folder that a link stands in for.
    std::string error;
    if (!platform::OutputFile::MakeFolder(dir, error)) {
        platform::Debug::LogWarning("no screenshot: " + error);
        platform::Toast::Show(kNotSaved);
        return;
    }
    std::string path = (std::filesystem::path(dir) / FileName(dir, platform::Clock::NowTicks())).string();
    platform::Debug::Log("ScreenImage=" + path);
    // The toast waits for the back end to tell, so it is never in the picture itself.
    pending_ = path;
    platform::ScreenCapture::CaptureScreenshot(path);
}

}  // namespace knife
