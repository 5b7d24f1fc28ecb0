// ScreenCut: the P key saves a screenshot, named after the local date and time, into the screenshot
// folder (the user's pictures folder, Engine::picturesFolder), and says "Screenshot saved" once the file
// is written.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace knife {

class ScreenCut : public platform::ComponentOf<ScreenCut> {
public:
    static constexpr const char* kSaved = "Screenshot saved";
    static constexpr const char* kNotSaved = "Screenshot not saved";

    void Update() override;

private:
    // The file name for a shot taken at ticks: "Fingertip 2027-01-03 14.05.09.png", with " (2)" and so
    // on after a name already given or already on disk.
    std::string FileName(const std::string& folder, int64_t ticks);

    std::string lastStem_;
    int repeat_ = 0;
    // The shot asked for whose outcome the back end has not told yet.
    std::string pending_;
};

}  // namespace knife
