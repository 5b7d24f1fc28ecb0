// The picture areas on the real investigation scene: the conversions between texture, rect and
// screen space, the point buttons of two-picture and single-picture levels, taps on them, clearing,
// and the opening of a night level.
#include "investigation/play/GameImageArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "investigation/play/AniMove.h"
#include "investigation/play/AniNight.h"
#include "investigation/play/AniSystem.h"
#include "investigation/play/AniTime.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/art/LevelArt.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UI.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kPicture{1000, 800};
// Half the picture's size on both axes, so a mix-up of picture pixels and rect units shows up as a
// wrong position.
constexpr Vector2 kShown{500, 400};
// Differs from kPatch in width, so a size check tells whether a button took the template's size or
// its patch's.
constexpr Vector2 kButton{60, 60};
constexpr Vector2 kPatch{80, 60};
// A power of two, so the checked times of the night opening are frame ends.
constexpr float kDt = 1.0f / 32;

// The size matters here: point positions are given in picture pixels, and a patch button takes its
// size from its sprite.
platform::SpritePtr MakeSprite(const std::string& name, Vector2 size) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    s->width = static_cast<int>(size.x);
    s->height = static_cast<int>(size.y);
    return s;
}

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class GameImageAreaTest : public testing::Test {
protected:
    // The scene must be loaded and run for a frame before MgrGame::ins is used. The three zero
    // indices select the level whose atlas path the Register helpers fill and whose data Level()
    // reads.
    GameImageAreaTest() {
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(1);
        MgrGame::ins->selectBookIndex = 0;
        MgrGame::ins->selectChapterIndex = 0;
        MgrGame::ins->selectLevelIndex = 0;
        // Above the scene's own screens, so taps reach these areas.
        canvas = &platform::UI::CreateCanvas("AreaCanvas", 50);
        // Each area is 400 high and centred 300 above or below the middle, so they cover 100 to
        // 500 and -500 to -100. They don't overlap, and a tap can hit one area at most.
        top = &MakeArea("top", true, {0, 300});
        bottom = &MakeArea("bottom", false, {0, -300});
    }

    // Builds an area by hand with the parts Create needs: a picture, a parent for the buttons and
    // a button template. The night parts stay unset; the night test adds them itself.
    GameImageArea& MakeArea(const std::string& name, bool isTop, Vector2 at) {
        GameObject& obj = platform::UI::CreateObject(name, canvas->transform());
        platform::RectTransform& rect = platform::UI::RectOf(obj);
        rect.sizeDelta(kShown);
        rect.anchoredPosition(at);
        GameImageArea& area = obj.AddComponent<GameImageArea>();
        area.isTop = isTop;

        GameObject& picture = platform::UI::CreateObject("picture", obj.transform());
        platform::UI::Stretch(platform::UI::RectOf(picture));
        area.image = &picture.AddComponent<platform::Image>();

        GameObject& items = platform::UI::CreateObject("items", obj.transform());
        // Stretched like the picture, so a button's anchored position under items can be compared
        // directly with a position in the picture's rect.
        platform::UI::Stretch(platform::UI::RectOf(items));
        area.items = &items.transform();

        GameObject& point = platform::UI::CreateObject("point", obj.transform());
        platform::UI::RectOf(point).sizeDelta(kButton);
        area.pImagePoint = &point.AddComponent<platform::Image>();
        point.AddComponent<platform::Button>();
        // The template stays hidden, so Create has to activate the copies; the two-picture test
        // checks that they are active.
        point.SetActive(false);
        return area;
    }

    const InfoLevel& Level() const { return MgrGame::ins->books[0]->chapterList[0].infoLevelList[0]; }

    // Call this before CreateBoth, since the areas take their sprites while they are created. The
    // top area shows "1" and the bottom one "2".
    void RegisterTwoPictures() {
        auto atlas = std::make_shared<platform::SpriteAtlas>();
        atlas->Add(MakeSprite("1", kPicture));
        atlas->Add(MakeSprite("2", kPicture));
        platform::Resources::Register(LevelArt::LevelAtlasPath(0, 0, 0), atlas);
    }
    // Each point gets two patches: the plain name for the top area and the name with "b" for the
    // bottom one. The selected level is the same as in the two-picture tests, so the registered
    // art alone makes it a single-picture level.
    void RegisterSinglePicture() {
        auto atlas = std::make_shared<platform::SpriteAtlas>();
        atlas->Add(MakeSprite("pic", kPicture));
        for (const InfoPoint& p : Level().pointList) {
            atlas->Add(MakeSprite("patch/" + p.name, kPatch));
            atlas->Add(MakeSprite("patch/" + p.name + "b", kPatch));
        }
        platform::Resources::Register(LevelArt::LevelAtlasPath(0, 0, 0), atlas);
    }

    // Both areas build from the same game, so their buttons share point indices. MgrGame keeps the
    // game; the reference is good only until another one replaces it.
    GameModel& CreateBoth() {
        GameModel& game = MgrGame::ins->NewGame();
        top->Create(game);
        bottom->Create(game);
        return game;
    }

    // Where a point's centre lies in an area, from its picture pixels (origin top-left, y down).
    static Vector2 ExpectedCentre(Vector2 pixels) {
        // Scales to the shown size, flips y and moves the origin to the centre. Pixel (250, 200)
        // gives 0.25 * 500 - 250 = -125 and 0.75 * 400 - 200 = 100.
        return {pixels.x / kPicture.x * kShown.x - kShown.x / 2, (1 - pixels.y / kPicture.y) * kShown.y - kShown.y / 2};
    }

    harness::Harness h;
    GameObject* canvas = nullptr;
    GameImageArea* top = nullptr;
    GameImageArea* bottom = nullptr;
};

TEST_F(GameImageAreaTest, TextureAndRectPositionsConvertBothWays) {
    const platform::RectTransform& rect = *top->image->rectTransform();
    struct Case {
        Vector2 uv;
        Vector2 inRect;
    };
    // UV starts at the bottom-left corner and rect positions at the centre. The last case lies
    // outside the picture: 1.2 * 500 - 250 = 350 and -0.1 * 400 - 200 = -240, so neither direction
    // may clamp.
    const Case cases[] = {
        {{0.25f, 0.75f}, {-125, 100}}, {{0.5f, 0.5f}, {0, 0}},       {{0, 0}, {-250, -200}},
        {{1, 1}, {250, 200}},          {{1.2f, -0.1f}, {350, -240}},
    };
    for (const Case& c : cases) {
        const std::string what = "uv (" + std::to_string(c.uv.x) + ", " + std::to_string(c.uv.y) + ")";
        ExpectNear(GameImageArea::TexUVToRect(c.uv, rect), c.inRect, what);
        ExpectNear(GameImageArea::RectToTexUV(c.inRect, rect), c.uv, what);
        ExpectNear(GameImageArea::RectToTexUV(GameImageArea::TexUVToRect(c.uv, rect), rect), c.uv,
                   what + " round trip");
    }

    GameObject& flat = platform::UI::CreateObject("flat", canvas->transform());
    // With no width, x can't be divided and falls back to the middle, 0.5. The height still
    // counts: 100 / 400 + 0.5 = 0.75.
    platform::UI::RectOf(flat).sizeDelta({0, 400});
    ExpectNear(GameImageArea::RectToTexUV({30, 100}, platform::UI::RectOf(flat)), {0.5f, 0.75f}, "no width");
    EXPECT_TRUE(h.log().Contains("has no area"));
}

TEST_F(GameImageAreaTest, ScreenPointsBecomePositionsInTheRect) {
    const platform::RectTransform& rect = *top->image->rectTransform();
    for (Vector2 inRect : {Vector2(0, 0), Vector2(-125, 100), Vector2(240, -190)}) {
        // The screen point comes from the rect's own transform, so the test holds no pixel numbers
        // that depend on the screen's size.
        const Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(
            rect, rect.TransformPoint(platform::Vector3(inRect.x, inRect.y, 0)));
        ExpectNear(GameImageArea::ScreenToRect(screen, rect, nullptr), inRect,
                   "rect point " + std::to_string(inRect.x));
    }
    ExpectNear(GameImageArea::ScreenToRect(platform::UI::ScreenCenterOf(rect), rect), {0, 0}, "screen centre");
}

TEST_F(GameImageAreaTest, TwoPictureLevelsGetInvisibleTemplateSizedButtonsCentredOnThePoints) {
    RegisterTwoPictures();
    GameModel& game = CreateBoth();
    // Fatal, because the checks below make sense only for this kind of level.
    ASSERT_FALSE(game.level->IsSinglePicture());
    EXPECT_EQ(top->image->sprite()->name, "1");
    EXPECT_EQ(bottom->image->sprite()->name, "2");

    const auto& points = game.level->pointList;
    for (GameImageArea* area : {top, bottom}) {
        // Fatal, because the loop below indexes the area's list by the level's points.
        ASSERT_EQ(area->pointList.size(), points.size());
        EXPECT_EQ(area->items->childCount(), static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            const std::string what = area->gameObject().name() + " point " + std::to_string(i);
            const platform::Image& button = *area->pointList[i];
            const platform::RectTransform& rect = platform::UI::RectOf(button.gameObject());
            // The name is more than a label: a tap reads the point's index from it, as the renamed
            // button in the tap test shows.
            EXPECT_EQ(button.gameObject().name(), std::to_string(i) + "-" + points[i].name) << what;
            EXPECT_EQ(button.transform().parent(), &*area->items) << what;
            EXPECT_TRUE(button.gameObject().activeInHierarchy()) << what;
            EXPECT_EQ(button.sprite(), nullptr) << what;
            // The button is made invisible by its alpha and stays active, so it can still be
            // tapped; the tap test uses these same buttons.
            EXPECT_FLOAT_EQ(button.color().a, 0) << what;
            ExpectNear(rect.sizeDelta(), kButton, what + " size");
            ExpectNear(rect.anchoredPosition(), ExpectedCentre(points[i].point), what + " centre");
        }
    }
}

TEST_F(GameImageAreaTest, SinglePictureLevelsShowTheTopPatchOverTheTopPictureAndTheBottomOneBelow) {
    RegisterSinglePicture();
    GameModel& game = CreateBoth();
    ASSERT_TRUE(game.level->IsSinglePicture());
    EXPECT_EQ(top->image->sprite()->name, "pic");
    EXPECT_EQ(bottom->image->sprite()->name, "pic");

    const auto& points = game.level->pointList;
    for (GameImageArea* area : {top, bottom}) {
        ASSERT_EQ(area->pointList.size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const std::string what = area->gameObject().name() + " point " + std::to_string(i);
            const platform::Image& button = *area->pointList[i];
            // Fatal, because the next check reads the sprite's name.
            ASSERT_NE(button.sprite(), nullptr) << what;
            EXPECT_EQ(button.sprite()->name, "patch/" + points[i].name + (area->isTop ? "" : "b")) << what;
            EXPECT_FLOAT_EQ(button.color().a, 1) << what;
            const platform::RectTransform& rect = platform::UI::RectOf(button.gameObject());
            ExpectNear(rect.sizeDelta(), kPatch, what + " native size");
            // The point marks the patch's top-left corner; the button sits on the patch's centre.
            ExpectNear(rect.anchoredPosition(), ExpectedCentre(points[i].point + kPatch / 2.0f), what + " centre");
        }
    }
}

TEST_F(GameImageAreaTest, TappingAPointButtonReportsItsIndexAndClue) {
    RegisterTwoPictures();
    GameModel& game = CreateBoth();
    const auto& points = game.level->pointList;
    std::vector<ClickPoint> reported;
    for (GameImageArea* area : {top, bottom}) {
        // Both areas report into one list, so the size check below also catches a tap that the
        // other area answers as well.
        area->EventClickPoint.Add([&reported](const ClickPoint& p) { reported.push_back(p); });
    }

    struct Case {
        GameImageArea* area;
        int index;
    };
    // Covers both areas, points with and without a clue, and index 4, the last of the level's five
    // points.
    for (Case c : {Case{top, 0}, Case{top, 1}, Case{bottom, 1}, Case{bottom, 4}}) {
        const std::string what = c.area->gameObject().name() + " point " + std::to_string(c.index);
        reported.clear();
        const platform::Image& button = *c.area->pointList[static_cast<size_t>(c.index)];
        h.Tap(platform::UI::ScreenCenterOf(button.gameObject()));
        ASSERT_EQ(reported.size(), 1u) << what;
        const ClickPoint& p = reported[0];
        EXPECT_EQ(p.sourceArea.get(), c.area) << what;
        EXPECT_EQ(p.sourceButton.get(), button.GetComponent<platform::Button>()) << what;
        EXPECT_EQ(p.pointIndex, c.index) << what;
        // A clue index of -1 means that the point has none, and GetClue then returns null.
        EXPECT_EQ(p.clueIndex, game.GetImportClue(c.index)) << what;
        ASSERT_NE(p.GetPoint(), nullptr) << what;
        EXPECT_EQ(p.GetPoint()->name, points[static_cast<size_t>(c.index)].name) << what;
        // The tap hits the button's centre, so the reported position must be the point's centre in
        // the picture's rect, not a screen position or an offset within the button.
        ExpectNear(p.GetClickPosInRect(), ExpectedCentre(points[static_cast<size_t>(c.index)].point), what);
        const InfoClue* clue = p.GetClue();
        if (p.clueIndex == -1) {
            EXPECT_EQ(clue, nullptr) << what;
        } else {
            ASSERT_NE(clue, nullptr) << what;
            // Compares addresses: GetClue must point at the chapter's own entry, not at a copy of
            // it.
            EXPECT_EQ(clue, &game.chapter->infoClueList[static_cast<size_t>(p.clueIndex)]) << what;
        }
    }
    // The level's data gives point 1 a clue and point 0 none, so both kinds were seen above.
    EXPECT_EQ(game.GetImportClue(0), -1);
    EXPECT_NE(game.GetImportClue(1), -1);

    // Beside every point, and on a button whose name carries no index: nothing is reported.
    reported.clear();
    const platform::RectTransform& picture = *top->image->rectTransform();
    // This spot is 10 units in from the picture's left and bottom edges, so the tap still lands on
    // the picture.
    h.Tap(platform::RectTransformUtility::WorldToScreenPoint(picture,
                                                             picture.TransformPoint(platform::Vector3(-240, -190, 0))));
    EXPECT_TRUE(reported.empty()) << "a tap on the picture's corner, away from every point";
    // The button keeps its place in pointList and on the screen; only the index in its name is
    // gone, and that alone must stop the report.
    top->pointList[2]->gameObject().name("lamp");
    h.Tap(platform::UI::ScreenCenterOf(top->pointList[2]->gameObject()));
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(h.log().Contains("names no point of the level"));
}

TEST_F(GameImageAreaTest, ClearDropsThePictureAndEverythingUnderItems) {
    RegisterTwoPictures();
    CreateBoth();
    GameObject& marker = platform::UI::CreateObject("mark", top->items->GetChild(0));
    // An inactive object two levels below a button shows that Clear takes whole subtrees, hidden
    // parts included.
    platform::UI::CreateObject("inner", marker.transform()).SetActive(false);
    // This reference turns false once its object is destroyed, so it can be tested after Clear,
    // when a raw pointer would dangle.
    platform::Ref<GameObject> inner(&marker.transform().GetChild(0).gameObject());

    top->Clear();
    // One frame passes first, so objects whose destruction waits for the end of the frame are gone
    // before the checks.
    h.Step(1);
    EXPECT_EQ(top->image->sprite(), nullptr);
    EXPECT_EQ(top->items->childCount(), 0);
    EXPECT_TRUE(top->pointList.empty());
    EXPECT_FALSE(inner);
    EXPECT_TRUE(top->pImagePoint) << "the template is not under items and stays";
    EXPECT_EQ(bottom->items->childCount(), 5) << "the other area keeps its buttons";

    // The area builds again for the next level.
    top->Create(*MgrGame::ins->gameModel);
    // Five again and not ten: the second Create starts from an empty parent.
    EXPECT_EQ(top->items->childCount(), 5);
}

TEST_F(GameImageAreaTest, NightOpeningFadesTheOverlayInPlaysInPausesPlaysOutThenStartsTheLevel) {
    GameObject& night = platform::UI::CreateObject("night", top->transform());
    // Placed off centre on purpose, so the position check after OpenNight shows that the overlay
    // was moved.
    platform::UI::RectOf(night).anchoredPosition({70, -40});
    platform::Image& overlay = night.AddComponent<platform::Image>();
    top->nightView = &night.AddComponent<AniNight>();

    GameObject& opening = platform::UI::CreateObject("opening", top->transform());
    top->nightOpening = &opening.AddComponent<AniSystem>();
    GameObject& piece = platform::UI::CreateObject("piece", opening.transform());
    // The piece sets the opening's pace: 0.5 s to move in and the same to move back. With the 1 s
    // hold, the callback is due at 2 s.
    piece.AddComponent<AniTime>().duration = 0.5f;
    piece.AddComponent<AniMove>().end = {0, 200};
    opening.SetActive(false);

    RegisterTwoPictures();
    // The night parts must be assigned before this, because Create is what hides the overlay, as
    // the next check shows.
    CreateBoth();
    EXPECT_FALSE(night.activeSelf()) << "a night level shows the overlay only through the opening";

    int completed = 0;
    // The counter shows both that the callback waits for the end of the opening and that it runs
    // just once.
    top->OpenNight([&completed] { ++completed; });
    EXPECT_TRUE(night.activeSelf());
    EXPECT_FALSE(top->nightView->enabled()) << "the light does not wander during the opening";
    ExpectNear(Vector2(night.transform().localPosition()), {0, 0}, "overlay centred");
    EXPECT_FLOAT_EQ(overlay.color().a, 0);
    EXPECT_TRUE(opening.activeSelf());

    struct Check {
        float at;
        float alpha;  // negative: not checked
        bool done;
    };
    // The opening fades in over 0.5 s, holds for 1 s, then fades out over 0.5 s.
    float t = 0;
    // The times fall half-way through the fade, at its end, shortly before the opening ends at 2 s
    // and shortly after. The overlay stays at full alpha in the last two: only the opening goes
    // away.
    for (Check c : {Check{0.25f, -1, false}, Check{0.5f, 1, false}, Check{1.9f, 1, false}, Check{2.2f, 1, true}}) {
        // Time carries on from one check to the next. 1.9 s is no frame end, so the loop stops at
        // the next one, 61 frames or about 1.906 s, still before 2 s. The small margin keeps
        // rounding from adding a frame.
        while (t < c.at - 1e-4f) {
            h.Step(1, kDt);
            t += kDt;
        }
        const std::string what = "at " + std::to_string(c.at);
        if (c.alpha >= 0) {
            // The fade ends exactly at 1, so equality holds there; half-way, the value depends on
            // the shape of the fade, so wide bounds are used.
            EXPECT_FLOAT_EQ(overlay.color().a, c.alpha) << what;
        } else {
            EXPECT_GT(overlay.color().a, 0.3f) << what << " half-way through the fade";
            EXPECT_LT(overlay.color().a, 1) << what << " half-way through the fade";
        }
        EXPECT_EQ(completed, c.done ? 1 : 0) << what;
        EXPECT_EQ(opening.activeSelf(), !c.done) << what;
        EXPECT_EQ(top->nightView->enabled(), c.done) << what;
    }
    EXPECT_NEAR(platform::UI::RectOf(piece).anchoredPosition().y, 0, 1e-3f) << "the piece went back out";

    // An area cleared during its opening (the screen hidden) starts no level later.
    top->OpenNight([&completed] { ++completed; });
    // 0.75 s falls within the hold, which lasts from 0.5 to 1.5 s, so Clear interrupts an opening
    // that is waiting.
    h.RunFor(0.75f, kDt);
    top->Clear();
    // Longer than the 1.25 s the opening had left, so a callback that survived Clear would have
    // raised the count to 2.
    h.RunFor(2, kDt);
    EXPECT_EQ(completed, 1);
}

}  // namespace
