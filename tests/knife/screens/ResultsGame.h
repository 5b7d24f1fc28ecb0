// The knife game played to its result screens: runs won at the finish board or lost on a gear, the
// balance set as a test needs it, and the rewarded video watched to its end.
#pragma once

#include <string>
#include <vector>

#include "knife/GameData.h"
#include "knife/Kinef.h"
#include "knife/ObjectPool.h"
#include "knife/Player.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/AdMediationSdk.h"
#include "tests/knife/screens/PanelGame.h"

namespace resultstest {

class ResultsGame : public ::testing::Test, public menutest::PanelGame {
protected:
    explicit ResultsGame(const std::string& adPreset = "always") : PanelGame(adPreset) {}

    bool Active(const std::string& path) { return At(path).activeInHierarchy(); }
    bool PanelShown(const std::string& name) { return Panel(name).activeSelf(); }
    std::string TextOf(const std::string& path) { return Get<platform::Text>(path).text(); }

    static void SetMoney(int money) { knife::GameData::setCurrentMoney(money - knife::GameData::getCurrentMoney()); }
    static int Money() { return knife::GameData::getCurrentMoney(); }

    // A finish board or gear on the track `ahead` units in front of the blade, where the knife runs into it.
    void PlaceAhead(const std::string& name, float ahead) {
        const platform::Vector3 blade = root().kinef->transform().position();
        platform::GameObject* fruits = platform::GameObject::Find("Fruits");
        ASSERT_NE(fruits, nullptr);
        ASSERT_NE(knife::ObjectPool::Get(name, {0, 0, blade.z - ahead}, &fruits->transform()), nullptr) << name;
    }

    void ClearTrack() {
        platform::GameObject* fruits = platform::GameObject::Find("Fruits");
        ASSERT_NE(fruits, nullptr);
        std::vector<platform::GameObject*> placed;
        for (int i = 0; i < fruits->transform().childCount(); ++i) {
            platform::GameObject& o = fruits->transform().GetChild(i).gameObject();
            if (o.activeSelf()) placed.push_back(&o);
        }
        for (platform::GameObject* o : placed) knife::ObjectPool::Return(*o);
        EXPECT_TRUE(h.RunUntil([this] { return !root().cut.valid(); }, 2)) << "no cut runs on";
    }

    // From the menu, a run of `level` that ends at the finish board; returns the run's score. The
    // success screen is up (over the reloaded scene) when this returns.
    int Win(int level) {
        WaitForAdToClose();
        Play(level);
        PlaceAhead("Board", 1.5f);
        EXPECT_TRUE(h.RunUntil([this] { return !root().GameStart(); }, 5)) << "the knife reaches the board";
        const int score = root().CurtScore();
        EXPECT_TRUE(h.RunUntil([this] { return PanelShown("Succeed"); }, 20)) << "the success screen opens";
        return score;
    }

    // From the menu, a run that ends on a gear; the failure screen is up when this returns.
    void Lose(int level) {
        WaitForAdToClose();
        Play(level);
        LoseRun();
    }
    // The running run ends on a gear: the chopping knife runs into it. The fruit placed so far is
    // cleared first: a blade busy cutting one would pass the gear unharmed.
    void LoseRun() {
        ClearTrack();
        PlaceAhead("Gear", 1.5f);
        h.PointerDown();
        EXPECT_TRUE(h.RunUntil([this] { return !root().GameStart(); }, 5)) << "the knife hits the gear";
        h.PointerUp();
        EXPECT_TRUE(h.RunUntil([this] { return PanelShown("Faile"); }, 3)) << "the failure screen opens";
    }

    // An ad on screen covers the game: the player taps again once it has closed.
    void WaitForAdToClose() {
        EXPECT_TRUE(h.RunUntil([this] { return !h.ads().Running().has_value(); }, 20));
        h.Step(1);
    }

    // Waits for the rewarded video that a button started to pay (it plays for its full length).
    bool WatchVideo() {
        const int before = h.ads().counters().rewardsGiven;
        return h.RunUntil([&] { return h.ads().counters().rewardsGiven > before; }, 30);
    }
    bool WaitForVideoReady() {
        return h.RunUntil([this] { return pacing().RewardLoaded(); }, 10);
    }
    int InterstitialShows() { return h.ads().counters().interstitialShows; }
};

}  // namespace resultstest
