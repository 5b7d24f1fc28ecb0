// ScreenCapture: asks for the screen to be written to an image file. The back end installs the
// handler that writes the file once the frame is drawn; headless, without one, the request is
// logged and nothing is written.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ScreenCapture {
public:
    using Handler = std::function<void(const std::string& path)>;

    static void CaptureScreenshot(const std::string& path);
    // Installs the running engine's handler and returns the previous one; empty removes it.
    static Handler SetHandler(Handler handler);
    static constexpr size_t kKeptRequests = 64;
    // The last kKeptRequests paths asked for in the running engine, oldest first.
    static const std::vector<std::string>& requests();
    // The back end tells whether the file at path was written; the last kKeptRequests outcomes are kept.
    static void Report(const std::string& path, bool written);
    // Whether the file asked for at path was written; none until the back end has told.
    static std::optional<bool> Outcome(const std::string& path);
};

}  // namespace platform
