// Reaching the finish board: the camera move, the celebration of the level kind, the board lit, the
// next level stored and the scene reloaded.
#include <gtest/gtest.h>

#include <cmath>

#include "knife/CamMove.h"
#include "knife/EffectGold.h"
#include "knife/FruitEffects.h"
#include "knife/GameData.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "scenes/BoardLights.h"
#include "scenes/KnifeLook.h"
#include "tests/knife/KnifeWorldFixture.h"

using namespace knife;
using platform::GameObject;
using platform::HapticPulse;

namespace {

class FinishTest : public knifetest::KnifeWorld {
protected:
    // Plays `level` up to the moment the raised knife runs into a board put just ahead.
    float ReachBoard(int level) {
        // The level is stored before the run starts, because the celebration depends on it: 7 ends
        // in the fruit show, 5 in the gold.
        GameData::setCurrentLevel(level);
        StartRun();
        // Something pooled, to see the pool emptied.
        ObjectPool::Return(Place("fruit_2", -5.0f));
        Place("Board", 0.6f);
        // The success pulse marks the hit, and the time returned is that of the frame in which it
        // was seen, the zero point for the time limits in the tests. EXPECT is used because a
        // gtest ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(h.RunUntil([&] { return Pulses(HapticPulse::Success) > 0; }, 2.0f)) << "the board is reached";
        return platform::Time::time();
    }
    CamMove& Mover() { return *root().camc; }
    // The camera at the end of the move shows the whole board that stopped the knife, and the
    // celebration in front of it, inside the portrait picture.
    void ExpectTheBoardFramed() {
        platform::Camera* camera = platform::Camera::main();
        // A failed ASSERT in here leaves only this helper; the calling test goes on with its next
        // line.
        ASSERT_NE(camera, nullptr);
        GameObject* board = nullptr;
        platform::Transform& fruits = FruitsParent();
        for (int i = 0; i < fruits.childCount(); ++i) {
            GameObject& o = fruits.GetChild(i).gameObject();
            // Boards that are switched off are passed over. If several are active, the last in
            // child order is taken.
            if (o.name() == "Board(Clone)" && o.activeSelf()) board = &o;
        }
        ASSERT_NE(board, nullptr) << "the board stays where the knife met it";
        const platform::Vector3 at = board->transform().position();
        // Width over height of an upright 9:16 picture, 0.5625, passed in explicitly so that the
        // result does not depend on the size of a window.
        const float aspect = 9.0f / 16.0f;
        // The offsets are added to the board's position without turning them, so they describe a
        // board 3.2 wide and 2.4 high that stands on its origin and faces along the world's z
        // axis.
        for (const platform::Vector3& corner : {platform::Vector3{-1.6f, 0, 0}, platform::Vector3{1.6f, 0, 0},
                                                platform::Vector3{-1.6f, 2.4f, 0}, platform::Vector3{1.6f, 2.4f, 0}}) {
            const platform::Vector3 v = camera->WorldToViewportPoint(at + corner, aspect);
            // Depth is checked as well as x and y, because a point behind the camera can still
            // project to values between 0 and 1. Those two run from 0 to 1 across the picture, and
            // the limits keep a margin of 2% at each edge.
            EXPECT_GT(v.z, 0) << "in front of the camera";
            EXPECT_GT(v.x, 0.02f) << corner.x << "," << corner.y;
            EXPECT_LT(v.x, 0.98f) << corner.x << "," << corner.y;
            EXPECT_GT(v.y, 0.02f) << corner.x << "," << corner.y;
            EXPECT_LT(v.y, 0.98f) << corner.x << "," << corner.y;
        }
        // Large enough to read: the board spans a good part of the picture's width.
        const float left = camera->WorldToViewportPoint(at + platform::Vector3{-1.6f, 1.2f, 0}, aspect).x;
        const float right = camera->WorldToViewportPoint(at + platform::Vector3{1.6f, 1.2f, 0}, aspect).x;
        // The points lie at half the board's height, 1.2. The absolute value is taken because the
        // side that is left in the world may be right in the picture, depending on which way the
        // camera looks.
        EXPECT_GT(std::fabs(right - left), 0.4f);
        // Only the origin of the celebration is tested, so this shows that it is placed in view,
        // not that all of its parts fit.
        const platform::Vector3 party =
            camera->WorldToViewportPoint(Celebration("FruitEffects").transform().position(), aspect);
        EXPECT_GT(party.z, 0);
        EXPECT_GT(party.x, 0.0f);
        EXPECT_LT(party.x, 1.0f);
        EXPECT_GT(party.y, 0.0f);
        EXPECT_LT(party.y, 1.0f);
    }
    GameObject& Celebration(const char* name) {
        // The path is followed from the rig's transform, which also finds inactive children; the
        // tests ask for the celebration that is not shown as well as for the one that is.
        return GameObject::Find("CameraRig")->transform().Find(std::string("Celebration/") + name)->gameObject();
    }
};

TEST_F(FinishTest, AFruitLevelIsWonFourSecondsAfterTheBoard) {
    const float hitAt = ReachBoard(7);
    // A handle to the old controller: it reads null once the scene has been reloaded.
    platform::Ref<GameRoot> scene = GameRoot::ins;
    EXPECT_FALSE(root().GameStart());
    EXPECT_FALSE(root().player->GameStart());
    EXPECT_TRUE(Mover().Moving());
    EXPECT_TRUE(ObjectPool::pool.empty()) << "the pool forgets its objects before the reload";
    GameObject& fruitShow = Celebration("FruitEffects");
    EXPECT_TRUE(fruitShow.activeSelf());
    EXPECT_FALSE(Celebration("EffectGold").activeSelf());

    // The four seconds are made up of a 2 s camera move, 1 s until the confetti and 1 s until the
    // win. This stop is just past the move, and the next, at about 3.1 s, is just past the
    // confetti.
    h.RunFor(2.1f);
    EXPECT_FALSE(Mover().Moving());
    ExpectTheBoardFramed();
    ASSERT_NE(fruitShow.transform().Find("Confetti"), nullptr);
    GameObject& particles = fruitShow.transform().Find("Confetti")->gameObject();
    EXPECT_FALSE(particles.activeSelf());
    h.RunFor(1.0f);
    EXPECT_TRUE(particles.activeSelf()) << "the particles show a second after the move";
    // The level must not change while the show is still running; it is stored only at the end of
    // the last wait.
    EXPECT_EQ(GameData::getCurrentLevel(), 7);

    ASSERT_TRUE(h.RunUntil([] { return GameData::getCurrentLevel() == 8; }, 2.0f));
    const float wonAfter = platform::Time::time() - hitAt;
    EXPECT_GE(wonAfter, 4.0f - 1e-3f);
    // The move starts at the next physics step, and the move and both waits each end on the first
    // frame past their time.
    EXPECT_LT(wonAfter, 4.0f + 4 * harness::kFrame);
    // The level is stored before the reload takes effect, so one more frame is run. After it the
    // old handle tests false while GameRoot::ins already leads to the new controller.
    h.Step(1);
    EXPECT_FALSE(scene) << "the scene was reloaded";
    EXPECT_TRUE(GameRoot::ins);
    EXPECT_FALSE(root().GameStart()) << "the new scene waits for the panels";
}

TEST_F(FinishTest, AGoldLevelDropsItsGoldOnePieceEvery009Seconds) {
    const float hitAt = ReachBoard(5);
    GameObject& goldObj = Celebration("EffectGold");
    EXPECT_TRUE(goldObj.activeSelf());
    EXPECT_FALSE(Celebration("FruitEffects").activeSelf());
    EffectGold& gold = *goldObj.GetComponent<EffectGold>();
    // At least two pieces are needed, or the loop over the gaps below would check nothing.
    ASSERT_GT(gold.PieceCount(), 1) << "the heap is loaded at once";
    ASSERT_EQ(goldObj.transform().childCount(), 1);
    platform::Transform& heap = goldObj.transform().GetChild(0);
    EXPECT_EQ(heap.gameObject().name(), "effectgold(Clone)");
    EXPECT_EQ(heap.localPosition(), platform::Vector3(0, 0, 0));

    const int n = heap.childCount();
    // -1 stands for a piece that has not fallen yet. The first frame that finds a non-kinematic
    // body on the piece is recorded and never overwritten. A piece may also have no body until
    // then, hence the null check.
    std::vector<float> fellAt(n, -1);
    ASSERT_TRUE(h.RunUntil(
        [&] {
            for (int i = 0; i < n; ++i) {
                auto* body = heap.GetChild(i).gameObject().GetComponent<platform::Rigidbody>();
                if (fellAt[i] < 0 && body && !body->isKinematic) fellAt[i] = platform::Time::time();
            }
            // Waiting for the last child alone is enough when pieces fall in child order. One
            // dropped out of turn would give a gap outside the limits checked below.
            return fellAt[n - 1] >= 0;
        },
        5.0f));
    EXPECT_GE(fellAt[0] - hitAt, 2.0f) << "the gold waits for the camera move";
    EXPECT_LT(fellAt[0] - hitAt, 2.0f + 0.02f + 2 * harness::kFrame);
    for (int i = 1; i < n; ++i) {
        // A wait ends on the first frame at or past its time. At 35 frames a second three frames
        // are 0.086 s, too short, so a piece falls after the fourth, at 0.114 s; that lies between
        // 0.09 and 0.09 plus one frame.
        EXPECT_GE(fellAt[i] - fellAt[i - 1], 0.09f - 1e-4f) << i;
        EXPECT_LT(fellAt[i] - fellAt[i - 1], 0.09f + harness::kFrame) << i;
    }
    ASSERT_TRUE(h.RunUntil([] { return GameData::getCurrentLevel() == 6; }, 2.0f));
    // The 0.09 s wait follows every piece, the last one included, and only then does the closing
    // second begin, so the level changes about 1.09 s after the last piece starts to fall.
    const float after = platform::Time::time() - fellAt[n - 1];
    EXPECT_GE(after, 1.0f + 0.09f - 1e-3f) << "one second after the last piece's wait";
    EXPECT_LT(after, 1.0f + 0.09f + 2 * harness::kFrame);
}

TEST_F(FinishTest, TheFinishMovePlaysOnce) {
    ReachBoard(7);
    int tweens = 0;
    // 70 frames are the 2 s of the move. The count of tweening frames proves that a move took
    // place, and the checks after two more frames prove that it ended; a move begun again at the
    // board would still be running. The scene is not yet reloaded, as that comes only after 4 s.
    for (int frame = 0; frame < 35 * 2; ++frame) {
        h.Step(1);
        if (platform::Tweens::IsTweening(Mover().transform())) ++tweens;
    }
    EXPECT_GT(tweens, 0);
    h.Step(2);
    EXPECT_FALSE(Mover().Moving());
    EXPECT_FALSE(platform::Tweens::IsTweening(Mover().transform()));
    EXPECT_EQ(GameObject::Find("CameraRig")->transform().Find("Celebration/FruitEffects")->gameObject().activeSelf(),
              true);
}

}  // namespace

namespace {

using scenes::BoardLights;

class BoardLightsTest : public knifetest::KnifeWorld {
protected:
    static const scenes::FinishLook& Look() { return scenes::KnifeLook::World().finish; }
    static BoardLights& Lights(GameObject& board) { return *board.GetComponent<BoardLights>(); }
    static std::vector<platform::MeshRenderer*> Parts(GameObject& board, const std::string& name) {
        std::vector<platform::MeshRenderer*> out;
        for (int i = 0; i < board.transform().childCount(); ++i) {
            GameObject& child = board.transform().GetChild(i).gameObject();
            if (child.name() == name) out.push_back(child.GetComponent<platform::MeshRenderer>());
        }
        return out;
    }
    static GameObject& Halo(GameObject& board) { return board.transform().Find("Halo")->gameObject(); }
};

// On the way to the finish the board stands unlit; the knife reaching it lights its own copy's
// bulbs, squares and halo, and the lights go on changing while the celebration plays.
TEST_F(BoardLightsTest, TheBoardTheKnifeReachesLightsUp) {
    GameData::setCurrentLevel(7);
    StartRun();
    GameObject& board = Place("Board", 0.6f);
    GameObject& farBoard = Place("Board", 40.0f);
    h.Step(1);
    EXPECT_FALSE(Lights(board).Lit());
    const std::vector<platform::MeshRenderer*> lamps = Parts(board, "Lamp");
    ASSERT_FALSE(lamps.empty());
    for (platform::MeshRenderer* lamp : lamps) {
        EXPECT_EQ(lamp->color, Look().lampOff);
        EXPECT_TRUE(lamp->lit) << "an unlit bulb is shaded like the rest of the board";
    }
    EXPECT_FALSE(Halo(board).activeSelf());

    ASSERT_TRUE(h.RunUntil([&] { return Pulses(HapticPulse::Success) > 0; }, 2.0f));
    EXPECT_TRUE(Lights(board).Lit());
    EXPECT_FALSE(Lights(farBoard).Lit()) << "only the board the knife reached";
    h.RunFor(1.0f);
    EXPECT_TRUE(Halo(board).activeSelf());
    EXPECT_GT(Halo(board).GetComponent<platform::MeshRenderer>()->color.a, 0.5f);
    std::vector<platform::Color> before;
    int bright = 0;
    for (platform::MeshRenderer* lamp : lamps) {
        EXPECT_FALSE(lamp->lit) << "a lit bulb glows whatever the sun";
        before.push_back(lamp->color);
        bright += lamp->color == Look().lampOn ? 1 : 0;
    }
    EXPECT_GT(bright, 0);
    EXPECT_LT(bright, static_cast<int>(lamps.size())) << "the chase lights some bulbs at a time";
    h.Step(static_cast<int>(BoardLights::kChaseStep / harness::kFrame) + 1);
    std::vector<platform::Color> after;
    for (platform::MeshRenderer* lamp : lamps) after.push_back(lamp->color);
    EXPECT_NE(before, after) << "the chase moves on";
}

// The lights' own timetable: flash, a chase stepping round, a sweep crossing left to right, a
// halo fading in; before the knife arrives all of it reads unlit.
TEST_F(BoardLightsTest, TheLightsFollowTheirTimetable) {
    const scenes::FinishLook& look = Look();
    EXPECT_EQ(BoardLights::LampColor(look, 4, -1), look.lampOff);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(BoardLights::LampColor(look, i, 0.1f), look.lampOn) << "the first flash";
    const float chase = BoardLights::kFlash + 0.01f;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(BoardLights::LampColor(look, i, chase) == look.lampOn, i % 3 == 0) << i;
        // One step later each bright bulb has handed its light to the next one round the ring.
        EXPECT_EQ(BoardLights::LampColor(look, i + 1, chase + BoardLights::kChaseStep), BoardLights::LampColor(look, i, chase))
            << i;
    }
    // The sweep's brightest point crosses the face from left to right, then rests.
    float last = -10;
    for (float t : {0.3f, 0.5f, 0.7f, 0.9f}) {
        float best = -10, peak = 0;
        for (float x = -1.6f; x <= 1.6f; x += 0.05f) {
            if (BoardLights::SweepAt(x, t) > peak) peak = BoardLights::SweepAt(x, t), best = x;
        }
        EXPECT_GT(peak, 0.5f) << t;
        EXPECT_GT(best, last) << t;
        last = best;
    }
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        EXPECT_EQ(BoardLights::SweepAt(x, BoardLights::kSweepCross + 0.1f), 0.0f) << "the pause after a sweep";
        EXPECT_EQ(BoardLights::SweepAt(x, -1), 0.0f);
        EXPECT_EQ(BoardLights::SquareColor(look, true, x, -1), look.checkLight);
        EXPECT_EQ(BoardLights::SquareColor(look, false, x, -1), look.checkDark);
    }
    EXPECT_EQ(BoardLights::HaloShare(-1), 0.0f);
    EXPECT_LT(BoardLights::HaloShare(0.1f), BoardLights::HaloShare(BoardLights::kHaloFadeIn));
    for (float t = BoardLights::kHaloFadeIn; t < 5; t += 0.25f) EXPECT_GE(BoardLights::HaloShare(t), 0.7f) << t;
}

}  // namespace
