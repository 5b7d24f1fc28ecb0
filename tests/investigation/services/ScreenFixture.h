// A small investigation screen scene for tests: a canvas with a screen root (MgrFrame), three test
// screens (one a popup with a "Popup" panel), the "FadeBg" and "PopupBg" templates, MgrGame with
// its player model, MgrSound with a music and a sound source and its ten clips, and MgrSprite.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "investigation/play/MgrGame.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/FrameBase.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "investigation/services/PlayerModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace screens_test {

// Test screens: full screens that only show and hide, and a popup.
class FrameFirst : public investigation::FrameOf<FrameFirst> {};
class FrameSecond : public investigation::FrameOf<FrameSecond> {};
class FramePopup : public investigation::FrameOf<FramePopup> {};

inline constexpr float kPopupBgAlpha = 0.75f;
// Frames in these tests are 0.05 s, so 0.6 s is exactly 12 of them.
inline constexpr float kStep = 0.05f;

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture();

    // Runs whole frames of kStep for about this many seconds.
    void Run(float seconds);
    // A button of the given size at pos (canvas units from the centre) under parent (the canvas
    // when null).
    platform::Button& AddButton(const std::string& name, platform::Vector2 pos, platform::Transform* parent = nullptr);
    float FadeAlpha() const;
    bool FadeShown() const;

    harness::Harness h;
    platform::GameObject* canvas = nullptr;
    investigation::MgrGame* game = nullptr;
    investigation::PlayerModel* model = nullptr;
    investigation::MgrSound* sound = nullptr;
    platform::AudioSource* musicSource = nullptr;
    platform::AudioSource* soundSource = nullptr;
    investigation::MgrSprite* sprites = nullptr;
    investigation::MgrFrame* root = nullptr;
    // Root children in this order: first (active), a "Group" holding second (inactive), a later
    // FrameSecond (inactive), popup (inactive, its ComPopFrame disabled as a hidden popup's is).
    FrameFirst* first = nullptr;
    FrameSecond* second = nullptr;
    FrameSecond* secondLater = nullptr;
    FramePopup* popup = nullptr;
    investigation::ComPopFrame* pop = nullptr;
};

}  // namespace screens_test
