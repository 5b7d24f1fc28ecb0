// The track: the first fill, placement spacing and obstacle intervals, the finish board, road
// recycling, and the placement point held to a bounded lead on long runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "knife/GameData.h"
#include "knife/RoadManager.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::GameObject;

namespace {

struct Placement {
    std::string name;
    platform::Vector3 at;
};

class TrackTest : public knifetest::KnifeWorld {
protected:
    // Every object the placer puts down from now on, in order: a pooled object taken again shows up
    // at a new position.
    void Watch() {
        seen.clear();
        for (int i = 0; i < FruitsParent().childCount(); ++i) Seen(FruitsParent().GetChild(i));
        placed.clear();
    }
    void StepWatching(float seconds) {
        for (int64_t f = 0, n = static_cast<int64_t>(seconds * 35); f < n; ++f) {
            h.Step(1);
            for (int i = 0; i < FruitsParent().childCount(); ++i) {
                platform::Transform& t = FruitsParent().GetChild(i);
                if (t.gameObject().activeSelf() && Seen(t)) placed.push_back({t.gameObject().name(), t.position()});
            }
        }
    }
    // Rig and placer both fast, so a long stretch of track is laid in little simulated time.
    void Fast(float placer, float rig) {
        root().fruitC->speed = placer;
        root().camerF->speed = rig;
    }
    static bool IsObstacle(const std::string& n) { return n.rfind("Bowl", 0) == 0 || n == "Gear(Clone)"; }

    std::vector<Placement> placed;

private:
    bool Seen(platform::Transform& t) {
        auto [it, fresh] = seen.try_emplace(&t, t.position());
        if (fresh) return true;
        if (it->second == t.position()) return false;
        it->second = t.position();
        return true;
    }
    std::map<const platform::Transform*, platform::Vector3> seen;
};

TEST_F(TrackTest, TheFirstFillIsSevenSmallFruitBetweenKnifeAndMarker) {
    // Where the marker stood when the placer started (the rig started at the origin).
    platform::Vector3 marker = GameObject::Find("PlacementMarker")->transform().position() -
                               GameObject::Find("CameraRig")->transform().position();
    std::vector<std::string> names;
    for (int i = 1; i <= 7; ++i) {
        bool found = false;
        for (int c = 0; c < FruitsParent().childCount(); ++c) {
            platform::Transform& t = FruitsParent().GetChild(c);
            if (glm::length(t.position() - (marker - 3.0f * i * Dir())) < 1e-4f) {
                found = true;
                names.push_back(t.gameObject().name());
            }
        }
        EXPECT_TRUE(found) << i;
    }
    for (const auto& n : names) {
        EXPECT_TRUE(n == "fruit_1(Clone)" || n == "fruit_2(Clone)" || n == "fruit_3(Clone)" || n == "fruit_4(Clone)")
            << n;
    }
    // The line is the level alone: a line that merely holds a "1" somewhere does not count.
    const auto& lines = h.log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const platform::LogCapture::Line& l) {
                                return l.level == platform::LogLevel::Info &&
                                       l.text == std::to_string(GameData::getCurrentLevel());
                            }),
              1)
        << "the placer logs the level once";
}

TEST_F(TrackTest, AGoldLevelIsAllGold) {
    GameData::setCurrentLevel(10);
    h.LoadScene(scenes::kKnifeScene);
    h.Step(1);
    Watch();
    int fill = 0;
    for (int c = 0; c < FruitsParent().childCount(); ++c) {
        EXPECT_EQ(FruitsParent().GetChild(c).gameObject().name(), "bullion(Clone)");
        ++fill;
    }
    EXPECT_EQ(fill, 7);
    StartRun();
    Fast(12, 12);
    StepWatching(20);
    ASSERT_GT(placed.size(), 20u);
    for (const auto& p : placed) EXPECT_TRUE(p.name == "bullion(Clone)" || IsObstacle(p.name)) << p.name;
}

TEST_F(TrackTest, PlacementsLieThreeUnitsApartWithObstaclesAfterTwoFiveOrNineFruit) {
    StartRun();
    Fast(15, 15);
    Watch();
    StepWatching(60);
    ASSERT_GT(placed.size(), 200u);
    const float step = 15 * 0.02f;
    for (size_t i = 1; i < placed.size(); ++i) {
        const float gap = glm::dot(placed[i].at - placed[i - 1].at, Dir());
        EXPECT_GE(gap, 3.0f - 1e-3f) << i;
        EXPECT_LE(gap, 3.0f + step + 1e-3f) << i;
    }
    std::map<int, int> runs;
    int fruit = 0;
    bool first = true;
    for (const auto& p : placed) {
        if (!IsObstacle(p.name)) {
            ++fruit;
            continue;
        }
        if (!first) ++runs[fruit];
        EXPECT_TRUE(!first || fruit >= 1) << "the first placement of a scene is a fruit";
        first = false;
        fruit = 0;
    }
    for (auto [n, count] : runs) EXPECT_TRUE(n == 2 || n == 5 || n == 9) << n << " fruit between obstacles";
    EXPECT_EQ(runs.size(), 3u) << "all three intervals turn up";
    EXPECT_GT(runs[2], runs[9]) << "short runs are the likeliest";
}

// Over a long run: a third of the obstacles are gears and the rest the four bowls alike; seven fruit
// in ten are drawn from the unfinished targets and three from the level's six kinds, each list
// uniformly. Fixed seed; the bands are several standard deviations wide.
TEST_F(TrackTest, ObstaclesAreAThirdGearsAndFruitFollowsTheSeventyThirtySplit) {
    StartRun();
    Fast(20, 20);
    Watch();
    StepWatching(150);
    std::map<std::string, int> count;
    int obstacles = 0;
    int fruit = 0;
    for (const auto& p : placed) {
        ++count[p.name];
        if (IsObstacle(p.name)) {
            ++obstacles;
        } else {
            ++fruit;
        }
    }
    ASSERT_GT(obstacles, 150);
    ASSERT_GT(fruit, 700);
    const double gears = static_cast<double>(count["Gear(Clone)"]) / obstacles;
    EXPECT_NEAR(gears, 1.0 / 3.0, 0.08) << count["Gear(Clone)"] << " gears of " << obstacles;
    for (int b = 1; b <= 4; ++b) {
        const std::string bowl = "Bowl" + std::to_string(b) + "(Clone)";
        EXPECT_NEAR(static_cast<double>(count[bowl]) / obstacles, 1.0 / 6.0, 0.07) << bowl;
    }

    // What each kind should get: 0.7 split over the three targets, 0.3 over the six kinds (which
    // hold the targets too).
    std::set<std::string> targets;
    for (const auto& t : root().RandSelectFruits()) targets.insert(t.name);
    ASSERT_EQ(targets.size(), 3u);
    const auto& six = root().RandSixFruits();
    ASSERT_EQ(six.size(), 6u);
    std::map<std::string, double> expected;
    for (const auto& t : targets) expected[t] += 0.7 / 3;
    for (const auto& k : six) expected[k + "(Clone)"] += 0.3 / 6;
    double targetShare = 0;
    double expectedTargetShare = 0;
    for (const auto& [name, p] : expected) {
        const double share = static_cast<double>(count[name]) / fruit;
        EXPECT_NEAR(share, p, 0.05) << name;
        if (targets.count(name)) {
            targetShare += share;
            expectedTargetShare += p;
        }
    }
    EXPECT_NEAR(targetShare, expectedTargetShare, 0.04) << "the targets' share of the fruit";
    for (const auto& [name, n] : count) {
        EXPECT_TRUE(IsObstacle(name) || expected.count(name)) << name << " is neither a target nor a kind of the level";
    }
}

TEST_F(TrackTest, NothingIsPlacedAfterTheBoard) {
    StartRun();
    // The knife stays behind, so the board is placed but never reached.
    Fast(12, 0);
    root().fruitC->maxLead = 0;
    for (const auto& t : root().getUnCompleteFruit()) root().setFruitsComplete(t + "(Clone)");
    Watch();
    StepWatching(15);
    ASSERT_FALSE(placed.empty());
    auto board =
        std::find_if(placed.begin(), placed.end(), [](const Placement& p) { return p.name == "Board(Clone)"; });
    ASSERT_NE(board, placed.end());
    EXPECT_EQ(board + 1, placed.end()) << "the board is the last thing placed";
    EXPECT_TRUE(root().fruitC->Complete1());
}

TEST_F(TrackTest, RoadSegmentsRecycleInTheOrderTwoOneZero) {
    RoadManager& road = *root().road;
    std::vector<int> order;
    std::array<platform::Vector3, 3> last;
    for (int i = 0; i < 3; ++i) last[i] = road.roads[i]->transform().position();
    // Along the track the segments lie 2, 1, 0.
    EXPECT_NEAR(glm::dot(last[1] - last[2], Dir()), road.road_Length, 1e-3);
    EXPECT_NEAR(glm::dot(last[0] - last[1], Dir()), road.road_Length, 1e-3);
    StartRun();
    Fast(15, 15);
    for (int frame = 0; frame < 35 * 14 && order.size() < 6; ++frame) {
        h.Step(1);
        for (int i = 0; i < 3; ++i) {
            platform::Vector3 now = road.roads[i]->transform().position();
            if (now == last[i]) continue;
            order.push_back(i);
            // It went to the front, one length ahead of the segment that led.
            float lead = -1e9f;
            for (int j = 0; j < 3; ++j) {
                if (j != i) lead = std::max(lead, glm::dot(road.roads[j]->transform().position(), Dir()));
            }
            EXPECT_NEAR(glm::dot(now, Dir()) - lead, road.road_Length, 1e-3);
            last[i] = now;
        }
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 2, 1, 0}));
    EXPECT_EQ(road.ClosedIndex(), 2) << "after whole rounds roads[2] is the rearmost again";
}

TEST_F(TrackTest, ALongRunKeepsTheStretchOfPlacedObjectsBounded) {
    StartRun();
    // The placer outruns the rig at every speed tier; here by far more than any tier does.
    Fast(20, 10);
    FruitCreator& placer = *root().fruitC;
    platform::Transform& marker = *placer.fruit;
    // Warm up until each kind has as many pooled copies as are ever out at once.
    h.RunFor(60);
    const size_t live = h.engine().LiveObjectCount();
    size_t most = live;
    for (int i = 0; i < 6; ++i) {
        h.RunFor(10);
        EXPECT_LE(glm::dot(placer.PlacementPoint() - marker.position(), Dir()), placer.maxLead + 20 * 0.02f + 1e-3f);
        most = std::max(most, h.engine().LiveObjectCount());
    }
    EXPECT_LE(most, live + live / 4) << "objects are reused, not piled up ahead";
}

}  // namespace

// Behind the menu the road scrolls for a while after the menu opens, then slows to a stop with
// the placer and any spinning saw; a run moves at full pace at once, and the next menu scrolls again.
TEST_F(TrackTest, TheRoadBehindAMenuLeftAloneComesToRest) {
    root().setGameStart(false);
    ASSERT_TRUE(root().Attract());
    GameObject& gear = Place("Gear", 60.0f);
    platform::Transform& saw = *gear.transform().Find("Saw");
    platform::Transform& rig = root().camerF->transform();
    const float full = root().camerF->speed;
    auto along = [&] { return glm::dot(rig.position(), Dir()); };

    float from = along();
    h.RunFor(GameRoot::kAttractSeconds - 0.5f);
    EXPECT_TRUE(root().Attract()) << "nothing on the road ends the attract mode";
    EXPECT_NEAR(along() - from, full * (GameRoot::kAttractSeconds - 0.5f), 0.1f) << "full pace at first";
    from = along();
    h.RunFor(0.5f + GameRoot::kAttractRestSeconds + 0.1f);
    const float slowing = along() - from;
    EXPECT_GT(slowing, 0.4f * full);
    EXPECT_LT(slowing, full * (0.5f + GameRoot::kAttractRestSeconds) - 0.5f) << "it slows before it stops";
    EXPECT_EQ(root().WorldPace(), 0.0f);

    const platform::Vector3 rested = rig.position();
    const platform::Vector3 placer = root().fruitC->PlacementPoint();
    const platform::Quaternion turn = saw.localRotation();
    h.RunFor(3.0f);
    EXPECT_EQ(rig.position(), rested);
    EXPECT_EQ(root().fruitC->PlacementPoint(), placer);
    EXPECT_EQ(saw.localRotation(), turn) << "the saw winds down with the road";

    StartRun();
    EXPECT_EQ(root().WorldPace(), 1.0f);
    from = along();
    h.RunFor(1.0f);
    EXPECT_NEAR(along() - from, root().camerF->speed, 0.1f) << "a run moves at once";
    EXPECT_NE(saw.localRotation(), turn);

    root().setGameStart(false);
    from = along();
    h.RunFor(1.0f);
    EXPECT_NEAR(along() - from, root().camerF->speed, 0.1f) << "the next menu scrolls again";
}
