/*
 * Plays a haptic pulse as controller rumble and keeps a coloured screen-edge flash going for a
 * short time. Play looks up the pulse's strengths, length and colour, and stores the pulse with an
 * end time. Flash reads those two values later and builds the strips to draw, so it can be called
 * every frame without changing anything.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <string>

#include "platform/core/Debug.h"

namespace platform {
namespace {

struct PulseShape {
    uint16_t low, high;
    uint32_t ms;
    Color flash;
};

PulseShape Shape(HapticPulse p) {
    switch (p) {
        case HapticPulse::Success: return {0x6000, 0xA000, 180, {0.3f, 1, 0.4f, 0.8f}};
        case HapticPulse::Failure: return {0xFFFF, 0x4000, 350, {1, 0.2f, 0.2f, 0.85f}};
        case HapticPulse::Selection: return {0x1000, 0x3000, 25, {1, 1, 1, 0.35f}};
        case HapticPulse::LightImpact: return {0x3000, 0x2000, 60, {1, 0.8f, 0.3f, 0.6f}};
    }
    return {0, 0, 0, Color::Clear()};
}

}  // namespace

SdlHaptics::SdlHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    // A controller that fails to open leaves pad_ null and the search goes on; the first that
    // opens is kept.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) && (pad_ = SDL_GameControllerOpen(i))) break;
    }
}

SdlHaptics::~SdlHaptics() {
    if (pad_) SDL_GameControllerClose(pad_);
}

void SdlHaptics::Play(HapticPulse pulse) {
    PulseShape s = Shape(pulse);
    last_ = pulse;
    // The floor keeps short pulses visible: Selection lasts 25 ms but flashes for 90, while
    // Failure keeps its 350. It is set before the rumble is tried, so the flash shows with or
    // without a controller.
    flashUntilMs_ = SDL_GetTicks64() + std::max<uint32_t>(s.ms, 90);
    // SDL returns 0 when the rumble was accepted; any other result falls through to the log line.
    if (pad_ && SDL_GameControllerRumble(pad_, s.low, s.high, s.ms) == 0) return;
    Debug::Log("haptic pulse: " + std::string(HapticPulseName(pulse)));
}

DrawList SdlHaptics::Flash(int width, int height) const {
    DrawList list;
    list.screenWidth = width;
    list.screenHeight = height;
    if (SDL_GetTicks64() >= flashUntilMs_) return list;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float t = std::min(w, h) * 0.02f;
    Color c = Shape(last_).flash;
    auto edge = [&](const char* name, float x, float y, float ew, float eh) {
        DrawItem item;
        item.objectName = name;
        item.color = c;
        item.corners = {Vector2{x, y}, Vector2{x, y + eh}, Vector2{x + ew, y + eh}, Vector2{x + ew, y}};
        for (const Vector2& p : item.corners) item.vertices.push_back({p, {0, 0}});
        item.indices = {0, 1, 2, 0, 2, 3};
        list.items.push_back(std::move(item));
    };
    edge("HapticTop", 0, h - t, w, t);
    edge("HapticBottom", 0, 0, w, t);
    // The side strips start above the bottom one and are 2t shorter, so the translucent corners
    // are not blended twice.
    edge("HapticLeft", 0, t, t, h - 2 * t);
    edge("HapticRight", w - t, t, t, h - 2 * t);
    return list;
}

}  // namespace platform
