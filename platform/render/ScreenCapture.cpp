/*
 * Records each screenshot request in the current RenderSystem, then hands the path to the
 * installed handler or logs it. Results come back separately through Report, and Outcome looks
 * them up by path. Both lists are bounded by dropping their oldest entry before adding a new one.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/Debug.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderSystem& render = RenderSystem::Current();
    // Only the latest are kept: a run that presses P for hours must not grow.
    auto& asked = render.screenshotRequests;
    if (asked.size() >= ScreenCapture::kKeptRequests) asked.erase(asked.begin());
    asked.push_back(path);
    if (render.screenshotHandler) {
        render.screenshotHandler(path);
    } else {
        Debug::Log("screenshot not written (no renderer): " + path);
    }
}

ScreenCapture::Handler ScreenCapture::SetHandler(Handler handler) {
    // The move leaves the stored handler in an unspecified state, so the assignment that follows
    // is needed even when the new handler is empty.
    Handler previous = std::move(RenderSystem::Current().screenshotHandler);
    RenderSystem::Current().screenshotHandler = std::move(handler);
    return previous;
}

void ScreenCapture::Report(const std::string& path, bool written) {
    auto& told = RenderSystem::Current().screenshotOutcomes;
    if (told.size() >= kKeptRequests) told.erase(told.begin());
    told.emplace_back(path, written);
}

std::optional<bool> ScreenCapture::Outcome(const std::string& path) {
    const auto& told = RenderSystem::Current().screenshotOutcomes;
    // Searches from the newest entry, so a path reported twice gives its latest result.
    for (auto it = told.rbegin(); it != told.rend(); ++it) {
        if (it->first == path) return it->second;
    }
    return std::nullopt;
}

const std::vector<std::string>& ScreenCapture::requests() { return RenderSystem::Current().screenshotRequests; }

}  // namespace platform
