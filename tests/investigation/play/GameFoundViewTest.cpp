// The found list: slots and counter at a level's start, stars flying from found points into the
// slots, a new level dropping stars still in flight, and a level with more points than slots.
#include "investigation/play/GameFoundView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// The last test's log checks spell this 7 out, so they must change with it. A level of 5 leaves
// slots 5 and 6 hidden; kSlots + 1 is the smallest level with a point too many.
constexpr int kSlots = 7;
// A power of two is exact in a float, so 0.5 s is exactly 16 frames and the landing checks can sit
// a frame apart.
constexpr float kDt = 1.0f / 32;

using harness::NoScenes;

// The tests compare slots by sprite pointer, so two sprites without pixels are enough to tell lit
// from dark.
platform::SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}

class GameFoundViewTest : public testing::Test {
protected:
    GameFoundViewTest() : h(NoScenes()) {
        GameObject& canvas = platform::UI::CreateCanvas();
        GameObject& obj = platform::UI::CreateObject("found", canvas.transform());
        view = &obj.AddComponent<GameFoundView>();
        view->spLight = MakeSprite("light");
        view->spDark = MakeSprite("dark");
        view->textNum = &platform::UI::CreateObject("num", obj.transform()).AddComponent<platform::Text>();

        GameObject& slots = platform::UI::CreateObject("slots", obj.transform());
        platform::UI::RectOf(slots).anchoredPosition({0, 800});
        for (int i = 0; i < kSlots; ++i) {
            GameObject& slot = platform::UI::CreateObject("star" + std::to_string(i), slots.transform());
            // Centres run from -300 to 300 in steps of 100, so each slot is a distinct target:
            // slot 0 at -300, slot 3 at 0.
            platform::UI::RectOf(slot).anchoredPosition({-300 + 100.0f * static_cast<float>(i), 0});
            view->starList.emplace_back(&slot.AddComponent<platform::Image>());
        }

        // The stars fly in a layer of their own, placed and scaled unlike the slots.
        layer = &platform::UI::CreateObject("fly", canvas.transform());
        platform::UI::RectOf(*layer).anchoredPosition({-200, -300});
        layer->transform().localScale({2, 2, 1});
        GameObject& star = platform::UI::CreateObject("fxStar", layer->transform());
        star.transform().localPosition({0, 0, -5});
        // The template is child 0 of the layer. FlyingStars takes it off the count and GetChild(1)
        // skips it, so nothing may be put in the layer before it.
        view->fxMoveStar = &star.AddComponent<platform::Image>();
    }

    std::string Counter() const { return view->textNum->text(); }
    int FlyingStars() const { return layer->transform().childCount() - 1; }
    int LitSlots() const {
        int n = 0;
        for (const auto& slot : view->starList) n += slot->sprite() == view->spLight ? 1 : 0;
        return n;
    }
    // Adding 0.5 before the cast rounds to whole frames: 1.1 s is 35.2 frames, so 35 run, about
    // 1.094 s.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) h.Step(1, kDt);
    }

    harness::Harness h;
    GameFoundView* view = nullptr;
    GameObject* layer = nullptr;
};

TEST_F(GameFoundViewTest, StarsFlyFromFoundPointsIntoTheSlotsAndTheCounterCountsThoseSentOff) {
    // Switched on first, so the check below shows that Init hides it.
    view->fxMoveStar->gameObject().SetActive(true);
    view->Init(5);
    EXPECT_EQ(Counter(), "(0,5)");
    EXPECT_FALSE(view->fxMoveStar->gameObject().activeSelf());
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(view->starList[i]->gameObject().activeSelf(), i < 5) << "slot " << i;
        EXPECT_EQ(view->starList[i]->sprite(), view->spDark) << "slot " << i;
    }
    int landed = 0;
    view->EventStarEnd.Add([&landed] { ++landed; });

    view->AddStar({100, 900});
    const platform::Transform& first = layer->transform().GetChild(1);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_NEAR(first.position().x, 100, 1e-3f);
    EXPECT_NEAR(first.position().y, 900, 1e-3f);
    EXPECT_FLOAT_EQ(first.localPosition().z, -5) << "the template's depth";
    Run(0.5f);
    view->AddStar({700, 300});
    // The first star has now flown 16 + 15 = 31 frames, one short of a full second, and the second
    // star 15.
    Run(0.5f - kDt);
    const Vector3 slot0 = view->starList[0]->transform().position();
    EXPECT_NEAR(first.position().x, slot0.x, 1.5f) << "nearly at its slot";
    EXPECT_NEAR(first.position().y, slot0.y, 1.5f);
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(Counter(), "(0,5)") << "the counter changes when a star lands";

    // Two more frames carry the first star past one second, while the second, at 17 frames, is
    // still on its way.
    Run(2 * kDt);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(view->putCount, 1);
    EXPECT_EQ(Counter(), "(2,5)") << "with two stars sent the counter runs ahead of the lit slots";
    EXPECT_EQ(view->starList[0]->sprite(), view->spLight);
    EXPECT_EQ(view->starList[1]->sprite(), view->spDark);

    Run(0.5f);
    EXPECT_EQ(landed, 2);
    // These leave in the same frame. LitSlots reaching 5 shows that they took slots 2, 3 and 4 and
    // did not share one.
    for (Vector2 from : {Vector2(0, 0), Vector2(500, 500), Vector2(1000, 1800)}) view->AddStar(from);
    Run(1.1f);
    EXPECT_EQ(landed, 5);
    EXPECT_EQ(Counter(), "(5,5)");
    EXPECT_TRUE(view->IsPutEnd());
    EXPECT_EQ(LitSlots(), 5);
    EXPECT_EQ(FlyingStars(), 0) << "landed stars are destroyed";
}

TEST_F(GameFoundViewTest, ANewLevelDropsStarsStillInFlight) {
    view->Init(5);
    int landed = 0;
    view->EventStarEnd.Add([&landed] { ++landed; });
    view->AddStar({0, 0});
    Run(1.1f);
    view->AddStar({0, 0});
    view->AddStar({0, 0});
    Run(0.5f);

    // Both stars are half-way here. The 1.5 s that follow would let them land and raise putCount
    // if Init had left them alive.
    view->Init(3);
    Run(1.5f);
    EXPECT_EQ(landed, 1) << "only the star that landed before the new level";
    EXPECT_EQ(view->putCount, 0);
    EXPECT_FALSE(view->IsPutEnd());
    EXPECT_EQ(Counter(), "(0,3)");
    EXPECT_EQ(LitSlots(), 0);
    EXPECT_EQ(FlyingStars(), 0);
}

TEST_F(GameFoundViewTest, AStarWithoutASlotIsLoggedAndStillCountsAsLanded) {
    view->Init(kSlots + 1);
    EXPECT_TRUE(h.log().Contains("only 7 star slots"));
    int landed = 0;
    view->EventStarEnd.Add([&landed] { ++landed; });
    // No frame runs between these calls and the check, so the eighth AddStar must raise
    // EventStarEnd itself, before it returns.
    for (int i = 0; i < kSlots + 1; ++i) view->AddStar({0, 0});
    EXPECT_EQ(landed, 1) << "the eighth star has no slot and lands at once";
    EXPECT_TRUE(h.log().Contains("no star slot 7"));
    Run(1.1f);
    EXPECT_EQ(landed, kSlots + 1);
    // The level waits for 8 landings with 7 slots; if the star without a slot went uncounted,
    // putCount would stop at 7 and IsPutEnd would stay false.
    EXPECT_TRUE(view->IsPutEnd()) << "the level can still show its result";
    EXPECT_EQ(Counter(), "(8,8)");
}

}  // namespace
