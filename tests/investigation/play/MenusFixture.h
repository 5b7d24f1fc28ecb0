// The investigation scene after the launch scene (so the ad placements exist), for the menu
// screens: what is stored before the scene loads, taps on screen objects, which screens show and
// the analytics sent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"
#include "tests/support/Investigation.h"

namespace menus_test {

// A screen switch fades out and in over 0.6 s each; a little more lets the last frame land.
inline constexpr float kFade = 0.7f;
inline constexpr float kSwitch = 1.3f;

class MenusFixture : public ::testing::Test {
public:
    // Public so a table of cases can point at it from a test body.
    template <class T>
    T& Get() {
        return investigation::MgrFrame::Get<T>();
    }
    template <class T>
    bool Shown() {
        return Get<T>().gameObject().activeSelf();
    }

protected:
    // Loads (or reloads) the investigation scene; seed writes the store before the scene reads it. Unless asked, today's daily gift has been
    // taken already, so no popup covers the menus.
    void Load(const std::function<void()>& seed = {}, bool firstStartOfDay = false) {
        harness::OpenInvestigation(h, {.giftTaken = !firstStartOfDay, .beforeLoad = seed});
    }

    investigation::MgrGame& mgr() { return *investigation::MgrGame::ins; }

    // Shows the chapter list of that book in place of the home screen, as the book list would.
    investigation::FrameChapterList& ShowChapters(int book) {
        auto& list = Get<investigation::FrameChapterList>();
        list.bookIndex = book;
        investigation::MgrFrame::Transition(Get<investigation::FrameHome>(), list, 0, 0);
        h.Step(2);
        return list;
    }
    investigation::PlayerModel& player() { return *mgr().playerModel; }

    static int IntParam(const platform::AppEvent& e, const std::string& key) {
        if (!e.parameters || !e.parameters->contains(key)) return -1000;
        const auto* value = std::get_if<int>(&e.parameters->at(key));
        return value ? *value : -1000;
    }

    harness::Harness h;
};

}  // namespace menus_test
