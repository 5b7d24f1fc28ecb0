// The investigation scene with the game screen playing a level, for the in-game popups:
// opening a popup and waiting for its slide, tapping its buttons, reading analytics and the store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/prefs/PrefStore.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

namespace popups_test {

// A popup's slide in or out takes 0.6 s; a little more lets the last frame land.
inline constexpr float kSlide = 0.7f;

class InGamePopupsFixture : public ::testing::Test {
protected:
    InGamePopupsFixture() {
        harness::TakeTodaysGift();
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(2);
        // The scene starts on the home screen; during a level only the game screen is up.
        investigation::MgrFrame::Get<investigation::FrameHome>().gameObject().SetActive(false);
    }

    investigation::MgrGame& mgr() { return *investigation::MgrGame::ins; }
    investigation::PlayerModel& player() { return *mgr().playerModel; }

    // Shows the game screen on the selected level (a day level: play starts at once) and returns
    // its play; showing it again starts a new play. The handle reads null once the play is gone.
    platform::Ref<investigation::GameModel> StartLevel(int book = 0, int chapter = 0, int level = 0) {
        mgr().selectBookIndex = book;
        mgr().selectChapterIndex = chapter;
        mgr().selectLevelIndex = level;
        auto& screen = investigation::MgrFrame::Get<investigation::FrameGame>();
        screen.gameObject().SetActive(false);
        screen.Open();
        h.Step(2);
        const platform::Ref<investigation::GameModel> game = mgr().gameModel;
        EXPECT_TRUE(game && game->state == investigation::GameModel::State::Play) << "a day level plays at once";
        return game;
    }

    // Opens the popup and waits until it has slid in.
    template <class F>
    F& Open() {
        F& frame = investigation::MgrFrame::Get<F>();
        frame.Open();
        h.RunFor(kSlide);
        return frame;
    }

    template <class F>
    static bool Shown() {
        return investigation::MgrFrame::Get<F>().gameObject().activeInHierarchy();
    }

    // What a restart would read: the store file on disk, not the values in memory.
    int StoredInt(const std::string& key) {
        h.prefs().WaitForWrites();  // Save hands off; the write lands on the writer thread
        platform::PrefStore onDisk(h.prefs().File());
        return onDisk.GetInt(key, -1);
    }

    harness::Harness h;
};

}  // namespace popups_test
