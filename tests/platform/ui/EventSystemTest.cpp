// Pointer presses, releases and clicks reach the topmost target; canvas groups, interactable
// flags, selection and drags shape who receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using uitest::UiFixture;

namespace {

// Builds small canvases of buttons and images, sends pointer input through the harness and checks
// who received it. Input is set first and delivered when the harness steps a frame, so most tests
// press, step, release and step again, or use a tap helper. Buttons report through click counters
// passed to AddButton, while PointerLog components write to this one shared list, which keeps the
// order of events across objects. The list outlives each test, so the fixture clears it. Later
// tests cover selection, tint, scrolling, destroyed targets, scene loads and the choice between
// several event systems.
std::vector<std::string> events;

// Records every pointer event it receives, tagged with its object's name.
class PointerLog : public ComponentOf<PointerLog>,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back(name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back(name() + ".up"); }
    void OnPointerClick(PointerEventData& d) override {
        events.push_back(name() + ".click");
        // Keeps a plain pointer to the object hit by the press, which need not be the one that
        // handles it. It is meant for comparing while that object still exists.
        lastPress = d.pointerPressRaycast.get();
    }
    GameObject* lastPress = nullptr;
};

class EventSystemTest : public UiFixture {
protected:
    // The test framework builds a new fixture for every test, so clearing here keeps one test's
    // events out of the next.
    EventSystemTest() { events.clear(); }
};

TEST_F(EventSystemTest, ClickOnOverlappingPairReachesOnlyTheTopmost) {
    int below = 0, above = 0;
    Button& under = AddButton("Under", {0, 0}, {400, 400}, below);
    AddButton("Over", {100, 0}, {400, 400}, above);

    TapOn(under.gameObject());  // centre of Under lies inside Over too
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);

    // Under spans -200 to 200 across and Over spans -100 to 300. The shared point at 0 goes to
    // Over, while -150 lies in Under alone.
    h.Tap(UI::ScreenCenterOf(under.gameObject()) - Vector2(150, 0));  // only Under is there
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    // Moving the lower one to the end of its siblings puts it on top.
    under.transform().SetAsLastSibling();
    TapOn(under.gameObject());
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
    int low = 0, high = 0;
    GameObject& top = UI::CreateCanvas("Popup", 5);
    AddButton("High", {0, 0}, {300, 300}, high, &top.transform());
    // Built after the popup canvas, but on a canvas that sorts below it.
    AddButton("Low", {0, 0}, {300, 300}, low);
    // The centre of the 1080 by 1920 screen, where both buttons lie. Low was created last, so
    // creation order alone would give the wrong winner.
    h.Tap({540, 960});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
}

TEST_F(EventSystemTest, CanvasGroupDecidesWhetherTheOverlayBlocks) {
    struct Case {
        const char* what;
        bool blocksRaycasts;
        bool interactable;
        int expectBelow;
        int expectOverlay;
    };
    const Case cases[] = {
        {"blocking group", true, true, 0, 1},
        {"group that blocks but is not interactable swallows the click", true, false, 0, 0},
        {"pass-through group", false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int below = 0, overlay = 0;
        Button& target = AddButton("Target", {0, 0}, {300, 300}, below);
        GameObject& panel = UI::CreateObject("Panel", Root());
        UI::Stretch(UI::RectOf(panel));
        auto& group = panel.AddComponent<CanvasGroup>();
        group.blocksRaycasts = c.blocksRaycasts;
        group.interactable = c.interactable;
        // At 600 by 600 it covers the whole 300 by 300 target, so a tap on the target's centre
        // reaches the target only if the group lets rays through.
        AddButton("OverlayButton", {0, 0}, {600, 600}, overlay, &panel.transform());
        h.Step();

        TapOn(target.gameObject());
        EXPECT_EQ(below, c.expectBelow);
        EXPECT_EQ(overlay, c.expectOverlay);
        // Both objects go at once, before the next case builds its own; a blocking panel left over
        // would take that case's tap.
        DestroyImmediate(panel);
        DestroyImmediate(target.gameObject());
    }
}

TEST_F(EventSystemTest, NonInteractableButtonNeitherClicksNorLetsTheClickThrough) {
    int below = 0, over = 0;
    AddButton("Below", {0, 0}, {300, 300}, below);
    Button& b = AddButton("Over", {0, 0}, {300, 300}, over);
    // Switching off interaction stops the click but leaves the graphic as a target for the
    // pointer, so the button below stays covered.
    b.interactable(false);
    h.Tap({540, 960});
    EXPECT_EQ(over, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Disabled);
    b.interactable(true);
    h.Tap({540, 960});
    EXPECT_EQ(over, 1);
}

TEST_F(EventSystemTest, ClickGoesToTheFirstHandlerUpTheHierarchy) {
    Image& panel = AddImage("Panel", {0, 0}, {600, 600});
    auto& log = panel.gameObject().AddComponent<PointerLog>();
    // Icon has a graphic but no pointer handler, so it is what the pointer hits, and the events
    // climb to its parent Panel.
    Image& icon = AddImage("Icon", {0, 0}, {100, 100}, &panel.transform());
    h.Tap(UI::ScreenCenterOf(icon.gameObject()));
    EXPECT_EQ(events, (std::vector<std::string>{"Panel.down", "Panel.up", "Panel.click"}));
    EXPECT_EQ(log.lastPress, &icon.gameObject());  // the data still names the graphic that was hit
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectDoesNotClick) {
    Image& a = AddImage("A", {-300, 0}, {200, 200});
    a.gameObject().AddComponent<PointerLog>();
    Image& b = AddImage("B", {300, 0}, {200, 200});
    b.gameObject().AddComponent<PointerLog>();
    h.PointerDown(UI::ScreenCenterOf(a.gameObject()));
    h.Step();
    h.PointerMove(UI::ScreenCenterOf(b.gameObject()));
    h.Step();
    h.PointerUp();
    h.Step();
    // The release goes to A, where the press began, even though the pointer is over B. B has a log
    // of its own and records nothing, and there is no click because press and release ended on
    // different objects.
    EXPECT_EQ(events, (std::vector<std::string>{"A.down", "A.up"}));

    // Back over the pressed object before release: that is a click.
    events.clear();
    h.PointerDown(UI::ScreenCenterOf(a.gameObject()));
    h.Step();
    h.PointerMove(UI::ScreenCenterOf(b.gameObject()));
    h.Step();
    h.PointerMove(UI::ScreenCenterOf(a.gameObject()));
    h.Step();
    h.PointerUp();
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"A.down", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, PressAndReleaseBetweenTwoFramesStillClicks) {
    int clicks = 0;
    Button& b = AddButton("Quick", {0, 0}, {200, 200}, clicks);
    Vector2 at = UI::ScreenCenterOf(b.gameObject());
    // Both changes come before a single frame step. Reading only the latest pointer state each
    // frame would show it up both times and miss the tap.
    Input::SetPointer(true, at);
    Input::SetPointer(false, at);
    h.Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SelectedObjectFollowsTheClick) {
    int a = 0, b = 0;
    Button& first = AddButton("3-lamp", {-300, 0}, {200, 200}, a);
    Button& second = AddButton("5-door", {300, 0}, {200, 200}, b);
    EventSystem* es = EventSystem::current();
    ASSERT_NE(es, nullptr);
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);

    // Handlers read the selection while the click is delivered.
    std::string seenInHandler;
    // Copies the name during the callback, so the check further down proves that the selection had
    // moved before the click was delivered, not just by the end of the frame.
    second.onClick.Add([&] { seenInHandler = EventSystem::current()->currentSelectedGameObject()->name(); });

    TapOn(first.gameObject());
    EXPECT_EQ(es->currentSelectedGameObject(), &first.gameObject());
    EXPECT_EQ(first.currentSelectionState(), Selectable::SelectionState::Selected);
    TapOn(second.gameObject());
    EXPECT_EQ(es->currentSelectedGameObject(), &second.gameObject());
    EXPECT_EQ(seenInHandler, "5-door");
    EXPECT_EQ(first.currentSelectionState(), Selectable::SelectionState::Normal);

    // A tap on empty canvas clears it.
    h.Tap({540, 1800});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, PressedButtonTintsItsTargetGraphic) {
    int clicks = 0;
    Button& b = AddButton("Tinted", {0, 0}, {200, 200}, clicks);
    // Only red is compared below; 0.5 is easy to tell from an untinted 1.
    b.colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    auto* img = b.GetComponent<Image>();
    ASSERT_EQ(b.targetGraphic.get(), img);  // taken from its own object
    h.PointerDown(UI::ScreenCenterOf(b.gameObject()));
    h.Step();
    EXPECT_FLOAT_EQ(img->tint().r, 0.5f);
    EXPECT_EQ(img->color(), Color::White());  // the graphic's own colour is left to game code
    // A quick tap still shows: the tint holds a moment after the release, then lets go.
    h.PointerUp();
    h.Step();
    EXPECT_FLOAT_EQ(img->tint().r, 0.5f);
    for (int i = 0; i < 30; ++i) h.Step();
    // Thirty frames give the hold time to run out. The check asks only that the tint has left the
    // pressed value, not that it has fully returned to normal.
    EXPECT_NE(img->tint().r, 0.5f);
}

TEST_F(EventSystemTest, DraggingAScrollViewDoesNotClickTheButtonUnderThePointer) {
    GameObject& view = UI::CreateObject("View", Root());
    UI::RectOf(view).sizeDelta({600, 400});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = UI::CreateObject("Content", view.transform());
    // Twice as wide as the 600 wide view, so there is something to scroll sideways; vertical
    // movement is switched off.
    UI::RectOf(content).sizeDelta({1200, 400});
    scroll.content = &UI::RectOf(content);
    scroll.vertical = false;
    int clicks = 0;
    Button& cell = AddButton("Cell", {0, 0}, {200, 200}, clicks, &content.transform());
    h.Step();

    Vector2 start = UI::ScreenCenterOf(cell.gameObject());
    h.PointerDown(start);
    h.Step();
    // A move of 60 stays inside the cell, which reaches 100 to each side of its centre. The
    // missing click is therefore due to the drag and not to a release outside the button.
    h.PointerMove(start - Vector2(60, 0));
    h.Step();
    h.PointerUp();
    h.Step();
    EXPECT_EQ(clicks, 0);

    // A tap that stays below the drag threshold is a click.
    h.Tap(UI::ScreenCenterOf(cell.gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectIsSafe) {
    int clicks = 0;
    Button& b = AddButton("Doomed", {0, 0}, {200, 200}, clicks);
    GameObject* obj = &b.gameObject();
    // The button asks for its own object's destruction while its click is still being delivered.
    // The event system must finish that click without relying on the target afterwards.
    b.onClick.Add([obj] { Destroy(*obj); });
    // Taken while the object still exists, since the pointer calls below need only the position.
    Vector2 at = UI::ScreenCenterOf(*obj);
    h.PointerDown(at);
    h.Step();
    h.PointerUp();
    h.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    h.Tap({540, 960});  // nothing left there; no stale target
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PanelsKeptAcrossSceneLoadsStayClickable) {
    int clicks = 0;
    Button& b = AddButton("Play", {0, 0}, {200, 200}, clicks);
    DontDestroyOnLoad(*canvasObject);
    // The new scene's builder is empty, so the button tapped afterwards can only be the one on the
    // kept canvas.
    SceneManager::Register(7, "Elsewhere", [](Scene&) {});
    h.LoadScene(7);
    h.Step(2);
    TapOn(b.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WhenTheCurrentEventSystemGoesThePreviousOneTakesOver) {
    EventSystem* first = EventSystem::current();
    GameObject& second = GameObject::Create("SceneEventSystem");
    EventSystem& es = second.AddComponent<EventSystem>();
    // A newly added event system takes charge at once, without waiting for a frame.
    EXPECT_EQ(EventSystem::current(), &es);
    int clicks = 0;
    Button& b = AddButton("Play", {0, 0}, {200, 200}, clicks);
    TapOn(b.gameObject());
    EXPECT_EQ(clicks, 1);  // one event system delivers, not both
    DestroyImmediate(second);
    // Control returns to the one that was there before, and the count going from 1 to 2 below
    // shows that it really delivers again.
    EXPECT_EQ(EventSystem::current(), first);
    TapOn(b.gameObject());
    EXPECT_EQ(clicks, 2);
}

// Whatever order they go in, the newest event system still there is the one in charge.
TEST_F(EventSystemTest, TheNewestEventSystemLeftIsInCharge) {
    EventSystem* first = EventSystem::current();
    GameObject& middle = GameObject::Create("MiddleEventSystem");
    middle.AddComponent<EventSystem>();
    GameObject& newest = GameObject::Create("NewestEventSystem");
    EventSystem& newestEs = newest.AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &newestEs);
    // Removing one that is not in charge must change nothing now, and must also leave no trace:
    // the next fallback has to skip it and land on the first.
    DestroyImmediate(middle);
    EXPECT_EQ(EventSystem::current(), &newestEs);
    // Switching the object off counts as leaving, just as destroying it does, and switching it on
    // again puts it back in charge.
    newest.SetActive(false);
    EXPECT_EQ(EventSystem::current(), first);
    newest.SetActive(true);
    EXPECT_EQ(EventSystem::current(), &newestEs);
    DestroyImmediate(newest);
    EXPECT_EQ(EventSystem::current(), first);
    int clicks = 0;
    Button& b = AddButton("Play", {0, 0}, {200, 200}, clicks);
    TapOn(b.gameObject());
    // Exactly one click after all the changes shows that the remaining system delivers, and
    // delivers once.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
