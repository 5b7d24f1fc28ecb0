// The desktop's events: the mouse as the finger (y flipped to the engine's bottom-left origin),
// keys, focus as pause and resume, and the ad overlay taking the presses while an ad covers the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Input.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/AdMediationSettings.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/support/Harness.h"

using namespace platform;

namespace {

// Feeds made-up SDL events through the real queue and checks what reaches the engine, the key
// callback and the ad overlay. The Push helpers only queue an event; nothing happens until
// events.Pump hands it on, and the tests then step a frame before they read Input. The ad test
// also hooks the overlay in through interceptPress, which sees a press before the game does.
class DesktopInputTest : public ::testing::Test {
protected:
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    harness::Harness h;
    // Headless, so no display is needed. It is declared before events, which is built on it and so
    // must also be destroyed first.
    SdlWindow window{SdlWindowOptions{540, 960, true, "test"}};
    SdlEvents events{window};
};

TEST_F(DesktopInputTest, TheMouseIsTheFingerFromTheBottomLeft) {
    ASSERT_TRUE(window.ok()) << window.error();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ASSERT_TRUE(events.Pump(h.engine()));
    h.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top and the game from the bottom: 960 - 200 = 760.
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 760));
    // The release goes through its own pump and step, so the press and the release are each seen
    // in a separate frame.
    PushMouse(SDL_MOUSEBUTTONUP, 100, 200);
    events.Pump(h.engine());
    h.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DesktopInputTest, KeysAndFocus) {
    ASSERT_TRUE(window.ok()) << window.error();
    std::string frontEndKey;
    events.onKey = [&](const std::string& k) { frontEndKey = k; };
    PushKey(SDL_KEYDOWN, SDLK_p);
    // Press and release arrive in one pump, and the press must still show as a key-down in the
    // next frame. The callback gets the same key without taking it from the game.
    PushKey(SDL_KEYUP, SDLK_p);
    events.Pump(h.engine());
    h.Step(1);
    EXPECT_TRUE(Input::GetKeyDown("p"));
    EXPECT_EQ(frontEndKey, "p");

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    events.Pump(h.engine());
    // Pausing takes effect within the pump itself, so no step comes between.
    EXPECT_TRUE(h.engine().paused());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    events.Pump(h.engine());
    EXPECT_FALSE(h.engine().paused());
}

TEST_F(DesktopInputTest, TheAdOverlayTakesPressesAndItsCloseButtonEndsTheAd) {
    ASSERT_TRUE(window.ok()) << window.error();
    AdMediationSdk& sdk = h.ads();
    sdk.Configure(*AdMediationSettings::Preset("always"));
    sdk.Initialise(0);
    // An interstitial is not ready straight after Initialise, so frames are run until it is; only
    // then can it be shown.
    ASSERT_TRUE(h.RunUntil([&] { return sdk.IsInterstitialReady("Interstitial_end"); }, 10));
    sdk.ShowInterstitial("Interstitial_end");
    ASSERT_TRUE(sdk.Running());

    SdlAdOverlay overlay;
    DrawList drawn = overlay.Build(sdk, 540, 960);
    ASSERT_NE(drawn.Find("AdClose"), nullptr);
    EXPECT_NE(drawn.Find("AdCountdown"), nullptr);
    // Uses the same 540 x 960 as Build, so that the press is tested against the layout that was
    // drawn.
    events.interceptPress = [&](Vector2 at) { return overlay.HandlePress(sdk, at, 540, 960); };

    // A press on the card is the overlay's, not the game's.
    PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    PushMouse(SDL_MOUSEBUTTONUP, 270, 480);
    events.Pump(h.engine());
    h.Step(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(sdk.Running());

    // The close button sits in the top-right corner.
    const Vector2 close = drawn.Find("AdClose")->Bounds().center();
    // Turns the bottom-left position of the drawn button back into SDL's top-left one; a centre at
    // y = 900 would be pushed as 60.
    PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(close.x), 960 - static_cast<int>(close.y));
    events.Pump(h.engine());
    // The ad ends during the pump, with no frame stepped, and the next Build has no close button
    // left to draw.
    EXPECT_FALSE(sdk.Running());
    EXPECT_EQ(overlay.Build(sdk, 540, 960).Find("AdClose"), nullptr);
}

}  // namespace
