// The layout check's judgement of one drawn screen: each kind of fault a player would see is named
// once, and what a screen does on purpose (a popup over the screen below it, a button's own icon, a
// word not yet popped in) is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/runs/LayoutCheck.h"
#include "platform/core/GameObject.h"
#include "tests/support/Harness.h"

namespace {

using platform::DrawItem;
using platform::DrawList;
using platform::Rect;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

DrawItem Box(const std::string& name, Rect r, float alpha = 1) {
    DrawItem item;
    item.objectName = name;
    item.color = {0.5f, 0.5f, 0.5f, alpha};
    item.corners = {platform::Vector2{r.x, r.y}, platform::Vector2{r.x, r.yMax()}, platform::Vector2{r.xMax(), r.yMax()},
                    platform::Vector2{r.xMax(), r.y}};
    return item;
}

DrawItem Label(const std::string& name, Rect r, const std::string& text, float pixels = 20) {
    DrawItem item = Box(name, r);
    item.kind = DrawItem::Kind::Text;
    item.text = text;
    item.fontPixels = pixels;
    return item;
}

DrawItem Tappable(const std::string& name, Rect r) {
    DrawItem item = Box(name, r);
    item.button = true;
    return item;
}

// A font whose letters are half as wide as they are tall, one line, left-aligned at the box's top.
app::TextPlacement Place(const DrawItem& item) {
    const Rect box = item.Bounds();
    const float px = item.fontPixels;
    const float width = static_cast<float>(item.text.size()) * px * 0.5f;
    return {static_cast<int>(px), {Rect{box.x, box.yMax() - px, width, px}}};
}

std::vector<std::string> Problems(std::vector<DrawItem> items, std::vector<DrawItem> overlayItems = {}) {
    DrawList canvases{kWidth, kHeight, std::move(items)};
    DrawList overlay{kWidth, kHeight, std::move(overlayItems)};
    return app::FindLayoutProblems(canvases, overlay, Place, app::LayoutRules{});
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

const Rect kScreen{0, 0, kWidth, kHeight};

TEST(LayoutCheck, NamesEachFaultAPlayerWouldSee) {
    struct Case {
        const char* what;
        std::vector<DrawItem> items;
        std::vector<DrawItem> overlay;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a word wider than its box", {Label("Title", {100, 500, 100, 30}, "LEVEL COMPLETE")}, {}, "wide in a box of 100 px"},
        {"a text too small to read", {Label("Hint", {100, 500, 200, 30}, "tap", 7)}, {}, "below the readable"},
        {"two texts on each other",
         {Label("Caption", {100, 500, 300, 30}, "NEXT LEVEL"), Label("Number", {100, 495, 300, 30}, "2")}, {}, "overlap"},
        {"a text under the banner", {Label("Count", {400, 20, 100, 30}, "(0,5)")}, {Box("AdBanner", {0, 0, 540, 59})},
         "covered by the banner"},
        {"a text with a picture drawn over it",
         {Label("Number", {100, 500, 100, 40}, "2"), Box("Padlock", {90, 490, 60, 60})}, {}, "covered by Padlock"},
        {"a button half off the screen", {Tappable("Close", {510, 900, 80, 80})}, {}, "off the screen"},
        {"two buttons on each other", {Tappable("Detective", {140, 250, 260, 65}), Tappable("Knives", {95, 200, 130, 100})},
         {}, "overlap"},
    };
    for (const Case& c : cases) {
        const std::string found = Joined(Problems(c.items, c.overlay));
        EXPECT_NE(found.find(c.expected), std::string::npos) << c.what << ":\n" << found;
    }
}

TEST(LayoutCheck, LeavesAloneWhatAScreenDoesOnPurpose) {
    // A popup's dimming starts a new layer: the screen below may be cut by the popup's panel.
    std::vector<DrawItem> popupOverScreen = {
        Label("Behind", {10, 500, 300, 30}, "a text of the screen below"),
        Box("Dim", kScreen, 0.6f),
        Box("Panel", {45, 100, 450, 760}),
        Label("Inside", {100, 600, 300, 40}, "Clue found"),
    };
    EXPECT_TRUE(Problems(popupOverScreen).empty()) << Joined(Problems(popupOverScreen));
    // A word scaled to nothing has not popped in yet; a piece wholly off the screen is waiting to slide in.
    std::vector<DrawItem> waiting = {Label("Praise", {270, 480, 0, 0}, "GREAT!"),
                                     Label("Banner", {100, -300, 300, 100}, "The Keeper Is Gone")};
    EXPECT_TRUE(Problems(waiting).empty()) << Joined(Problems(waiting));
    // A running ad covers the whole game on purpose.
    std::vector<DrawItem> underAd = {Label("Title", {100, 500, 300, 30}, "LEVEL 3"),
                                     Label("Fading", {100, 500, 300, 30}, "a count fading out over another")};
    EXPECT_TRUE(Problems(underAd, {Box("AdBackdrop", kScreen)}).empty()) << "nothing under the ad is seen";
    EXPECT_FALSE(Problems(underAd, {Box("AdBanner", {0, 0, 540, 59})}).empty()) << "the banner hides nothing of it";
}

TEST(LayoutCheck, ReadsWhatBelongsToWhatFromTheObjects) {
    harness::Harness h;
    platform::GameObject& popup = platform::GameObject::Create("Popup");
    platform::GameObject& close = platform::GameObject::Create("ButtonClose", popup.transform());
    platform::GameObject& icon = platform::GameObject::Create("Icon", close.transform());

    DrawItem panel = Box("Popup", {45, 100, 450, 760});
    panel.object = &popup;
    panel.sprite = std::make_shared<platform::Sprite>("panel");
    DrawItem button = Tappable("ButtonClose", {420, 800, 100, 100});
    button.object = &close;
    DrawItem cross = Label("Icon", {440, 820, 60, 60}, "X", 40);
    cross.object = &icon;

    const std::string found = Joined(Problems({Box("Dim", kScreen, 0.6f), panel, button, cross}));
    EXPECT_NE(found.find("button ButtonClose sticks 40 px out of Popup"), std::string::npos) << found;
    // The button's own caption lies on it without covering anything, and is not a second button.
    EXPECT_EQ(found.find("covered"), std::string::npos) << found;
}

}  // namespace
