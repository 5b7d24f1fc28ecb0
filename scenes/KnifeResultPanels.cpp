// Sections: shared pieces (the coin bar and coin flight, background, title banner, grid, two-page scroll
// view and its dots, exit button, labels, a knife cell); the panels: failure, knife shop, fruit
// album, reward.
#include "scenes/KnifeResultPanels.h"

#include <array>
#include <string>

#include "knife/GameData.h"
#include "knife/KnifeSounds.h"
#include "knife/KnifeTuning.h"
#include "knife/screens/CoinGainEffect.h"
#include "knife/screens/FaileUI.h"
#include "knife/screens/FruitUI.h"
#include "knife/screens/KinefItem.h"
#include "knife/screens/KnivesUI.h"
#include "knife/screens/RewardItem.h"
#include "knife/screens/RewardUI.h"
#include "knife/screens/ShopPager.h"
#include "knife/screens/SucceedUI.h"
#include "platform/assets/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "scenes/CoinIcon.h"
#include "scenes/KnifeLook.h"
#include "scenes/KnifeScreenPixels.h"
#include "scenes/Anchors.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/PriceRefusal.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

const Color kResultInk = KnifeLook::Screens().cardInk;
constexpr int kGrid = 3;

// Plain pointers into the widget tree. The panel's objects own what they point to, so they are
// good only as long as the panel lives.
struct CoinBar {
    platform::Text* money;
    platform::RectTransform* icon;
};

// The balance at the top of a panel: the coin icon the flights end in, and the number beside it.
CoinBar BuildCoinBar(platform::Transform& panel) {
    GameObject& bar = CreateWidget(panel, "CoinBar", {kTop, {60, -110}, {420, 110}});
    AddImage(CreateWidget(bar.transform(), "Pill", {kCentre, {10, 0}, {320, 76}}), "Common/coinPill", Color::White(),
             false);
    GameObject& icon = CreateWidget(bar.transform(), "CoinIcon", {kCentre, {-150, 0}, {80, 80}});
    AddImage(icon, "ShopUI/coin", Color::White(), false);
    auto& money = AddText(CreateWidget(bar.transform(), "MoneyText", {kCentre, {50, 0}, {300, 100}}),
                          std::to_string(knife::GameData::getCurrentMoney()), 64, platform::TextAnchor::MiddleLeft);
    return {&money, &platform::UI::RectOf(icon)};
}

// The one coin at the left of a raised badge and, returned, an object over the rest of its face for
// the amount: both lifted off the badge's lip.
GameObject& AddBadgeCoin(GameObject& badge, float side, const std::string& amountName = "Amount") {
    const float lift = KnifeScreenPixels::CaptionLift(platform::UI::RectOf(badge).sizeDelta().y);
    return AddCoinIcon(badge, side, CoinLook{"ShopUI/coin"}, amountName, lift);
}

// Built last, so the coins draw over everything else on the panel.
knife::CoinGainEffect& BuildCoinEffect(platform::Transform& panel, const CoinBar& bar) {
    GameObject& obj = CreateStretched(panel, "CoinEffect");
    auto& effect = obj.AddComponent<knife::CoinGainEffect>();
    // The template is loaded by the path that RegisterKnifeShopArt registers it under, so a
    // builder must call that function before it gets here.
    effect.coinTemplate = platform::Resources::Load<GameObject>(kCoinTemplatePath);
    effect.Text = bar.money;
    effect.coinIconPos = bar.icon;
    return effect;
}

void BuildBackground(platform::Transform& panel, const std::string& sprite) {
    // Call this before adding anything else to the panel: as the first child it lies beneath all
    // the rest.
    AddImage(CreateStretched(panel, "Background"), sprite);
}

// A result's title on its banner: dark words on the gold of a win, light ones on the red of a loss.
void BuildBannerTitle(platform::Transform& panel, const std::string& text, const std::string& banner, Color ink) {
    AddImage(CreateWidget(panel, "TitleBanner", {kTop, {0, -262}, {1000, 170}}), banner, Color::White(), false);
    AddText(CreateWidget(panel, "Title", {kTop, {0, -250}, {820, 110}}), text, 80, platform::TextAnchor::MiddleCenter,
            ink);
}

// Turns a zero-based index into an offset from the grid's centre, filling rows left to right from
// the top. With spacing 300, index 0 gives (-300, 300), index 5 is column 2 of row 1 and gives
// (300, 0), and index 8 gives (300, -300). Index 9 would start a fourth row at y -600, outside the
// 900-unit holders.
Vector2 GridPosition(int index, float spacing) {
    int col = index % kGrid;
    int row = index / kGrid;
    return {spacing * static_cast<float>(col - 1), spacing * static_cast<float>(1 - row)};
}

// The parts of a paged view its callers still need: the scroll and the cells' parent go to the
// panel's component, the pager to the dots.
struct Pages {
    platform::ScrollRect* scroll;
    platform::Transform* cells;
    knife::ShopPager* pager;
};

// A two-page horizontal scroll view: the cells on the first page, a note of skins to come on the second.
Pages BuildPages(platform::Transform& panel, const std::string& comingText) {
    GameObject& view = CreateWidget(panel, "ScrollView", {kCentre, {0, 120}, {1000, 1000}});
    // The faint image lets a drag that starts between the cells still move the pages.
    AddImage(view, "ShopUI/view");
    // Clips the content to the view. Without it the second page would show to the right of the
    // first.
    view.AddComponent<platform::RectMask>();
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Stops a drag at the outer edges of the two pages, so the content cannot be pulled past them.
    scroll.movementType = platform::ScrollRect::MovementType::Clamped;
    auto& pager = view.AddComponent<knife::ShopPager>();
    pager.scroll = &scroll;

    // Twice as wide as the view. Anchored at the view's left edge with its centre 1000 to the
    // right, it spans 0 to 2000, so the view starts on the first page.
    GameObject& content = CreateWidget(view.transform(), "Content", {{0, 0.5f}, {1000, 0}, {2000, 1000}});
    scroll.content = &platform::UI::RectOf(content);
    // A quarter of 2000 is 500, the middle of the first 1000-unit page, and three quarters is
    // 1500, the middle of the second. A third page would need a wider content and new anchors
    // here.
    GameObject& page1 = CreateWidget(content.transform(), "Page1", {{0.25f, 0.5f}, {0, 0}, {1000, 1000}});
    GameObject& page2 = CreateWidget(content.transform(), "Page2", {{0.75f, 0.5f}, {0, 0}, {1000, 1000}});
    AddText(CreateWidget(page2.transform(), "More", {kCentre, {0, 0}, {900, 200}}), comingText, 64);
    // Three 260-unit cells at a spacing of 300 reach from -430 to 430, which leaves 20 units free
    // on each side of this 900-unit square.
    GameObject& cells = CreateWidget(page1.transform(), "Cells", {kCentre, {0, 0}, {900, 900}});
    return {&scroll, &cells.transform(), &pager};
}

// Each dot is a button to its page; a clear square around it takes taps a finger can hit.
void BuildDots(platform::Transform& panel, std::array<platform::Ref<platform::Image>, 2>& points,
               knife::ShopPager& pager) {
    GameObject& dots = CreateWidget(panel, "Dots", {kCentre, {0, -420}, {200, 90}});
    for (int i = 0; i < 2; ++i) {
        // The dots sit 90 apart because their tap squares are 88 wide: these cover -89 to -1 and 1
        // to 89, so they do not overlap. Moving the dots closer would make one square take the
        // other's taps.
        GameObject& dot = CreateWidget(dots.transform(), "Dot_" + std::to_string(i + 1),
                                       {kCentre, {i == 0 ? -45.0f : 45.0f, 0}, {32, 32}});
        // The array index is the page index. The first dot starts blue to match the page the view
        // opens on.
        points[i] = &AddImage(dot, i == 0 ? "ShopUI/Progress/bluepoint" : "ShopUI/Progress/graypoint");
        AddImage(CreateWidget(dot.transform(), "Hit", {kCentre, {0, 0}, {88, 88}}), "", Color::Clear());
        auto& button = dot.AddComponent<platform::Button>();
        // The handler keeps a Ref and tests it, so a tap after the pager is gone does nothing,
        // where a plain pointer would dangle. The page number is copied, as the loop variable does
        // not outlive the loop.
        platform::Ref<knife::ShopPager> to = &pager;
        button.onClick.Add([to, i] {
            if (to) to->GoToPage(i);
        });
    }
}

// A shop's name on its banner, riding the upper edge of the tray.
void BuildShopTitle(platform::Transform& panel, const std::string& text, const std::string& banner) {
    AddImage(CreateWidget(panel, "TitleBanner", {kTop, {0, -250}, {760, 150}}), banner, Color::White(), false);
    AddText(CreateWidget(panel, "Title", {kTop, {0, -240}, {560, 100}}), text, 68);
}

platform::Button& BuildExitButton(platform::Transform& panel) {
    return CreateRaisedButton(panel, "ExitButton", {kTopLeft, {130, -110}, {200, 110}}, "ShopUI/back", "BACK", 48);
}

// A caption over a decoration, dark on the light badges.
void AddLabel(GameObject& obj, const std::string& text, int fontSize, Color color = kResultInk) {
    AddText(CreateStretched(obj.transform(), "Label"), text, fontSize, platform::TextAnchor::MiddleCenter, color);
}

knife::KinefItem& BuildKnifeCell(platform::Transform& cells, int id) {
    GameObject& cell =
        CreateWidget(cells, "kinef_" + std::to_string(id), {kCentre, GridPosition(id - 1, 300), {260, 260}});
    auto& item = cell.AddComponent<knife::KinefItem>();
    // The frame lies under the card and shows as a border around it.
    GameObject& frame = CreateWidget(cell.transform(), "Select", {kCentre, {0, 0}, {286, 286}});
    item.selectImg = &AddImage(frame, "ShopUI/select", Color::White(), false);
    frame.SetActive(false);
    item.btns = &CreateButton(cell.transform(), "Button", {kCentre, {0, 0}, {260, 260}}, "ShopUI/cell");
    AddImage(CreateWidget(item.btns->transform(), "Knife", {kCentre, {0, 4}, {110, 220}}),
             "GameUI/Kinef/" + std::to_string(id), Color::White(), false);
    // A sibling over the button, not its child: its taps reach no button, so a locked knife
    // cannot be picked. It shows the knife's own outline, dark, under a padlock.
    GameObject& lock = CreateStretched(cell.transform(), "Lock");
    item.mask = &AddImage(lock, "ShopUI/lock/" + std::to_string(id));
    return item;
}

}  // namespace

GameObject& BuildSucceedPanel(platform::Transform& parent,
                              std::vector<platform::Ref<platform::Button>>& /*adButtons*/) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "Succeed", false);
    auto& ui = panel.AddComponent<knife::SucceedUI>();
    platform::Transform& t = panel.transform();
    BuildBackground(t, "ResultUI/shade");

    GameObject& particles = CreateWidget(t, "Particles", {kCentre, {0, 420}, {10, 10}});
    auto& burst = particles.AddComponent<platform::ParticleSystem>();
    burst.main.loop = false;
    burst.main.duration = 1;
    burst.main.startLifetime = 1.2f;
    burst.main.startSpeed = 6;
    burst.main.startColor = {1.0f, 0.85f, 0.3f, 1};
    burst.main.playOnAwake = false;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{0, 40}};
    burst.shape.shape = platform::ParticleEmitShape::Sphere;
    ui._particleSystem = &burst;

    BuildBannerTitle(t, "LEVEL COMPLETE", "ResultUI/won", kResultInk);
    // The level and the score side by side on one card, each under its caption.
    const Color label = KnifeLook::Screens().label;
    AddImage(CreateWidget(t, "ResultCard", {kCentre, {0, 395}, {860, 270}}), "ResultUI/card", Color::White(), false);
    AddImage(CreateWidget(t, "CardDivider", {kCentre, {0, 400}, {4, 170}}), "", KnifeLook::Screens().cardEdge, false);
    // The stored level has already moved on: the number is the level the next run plays.
    AddText(CreateWidget(t, "LevelCaption", {kCentre, {-215, 465}, {380, 60}}), "NEXT LEVEL", 44,
            platform::TextAnchor::MiddleCenter, label);
    ui.level = &AddText(CreateWidget(t, "LevelText", {kCentre, {-215, 370}, {380, 110}}), "1", 88,
                        platform::TextAnchor::MiddleCenter, kResultInk);
    AddText(CreateWidget(t, "ScoreCaption", {kCentre, {215, 465}, {380, 60}}), "SCORE", 44,
            platform::TextAnchor::MiddleCenter, label);
    ui.score = &AddText(CreateWidget(t, "ScoreText", {kCentre, {215, 370}, {380, 110}}), "0", 88,
                        platform::TextAnchor::MiddleCenter, kResultInk);

    GameObject& badge = CreateWidget(t, "MoneyBg", {kCentre, {0, 120}, {360, 150}});
    ui.moneyBg = &AddImage(badge, "ResultUI/badge", Color::White(), false);
    GameObject& money = AddBadgeCoin(badge, 88, "RandomeMoney");
    ui.randomeMoney = &AddText(money, "0", 80, platform::TextAnchor::MiddleCenter, kResultInk);

    // The marks are keys in their sockets, and the chest they open stands at the end of the row.
    GameObject& marks = CreateWidget(t, "Marks", {kCentre, {0, -140}, {620, 150}});
    AddImage(marks, "ResultUI/keyRow", Color::White(), false);
    for (int i = 0; i < 3; ++i) {
        GameObject& slot = CreateWidget(marks.transform(), "Mark_" + std::to_string(i + 1),
                                        {kCentre, {-220.0f + 140.0f * static_cast<float>(i), 0}, {120, 120}});
        AddImage(slot, "ResultUI/markSlot", Color::White(), false);
        GameObject& mark = CreateWidget(slot.transform(), "Mark", {kCentre, {0, 0}, {104, 104}});
        ui.imgs[i] = &AddImage(mark, "ResultUI/mark", Color::White(), false);
        mark.SetActive(false);
    }
    AddImage(CreateWidget(marks.transform(), "Chest", {kCentre, {230, 4}, {136, 136}}), "ResultUI/chest",
             Color::White(), false);

    ui.continueBtns = &CreateRaisedButton(t, "ContinueButton", {kCentre, {0, -420}, {520, 170}}, "ResultUI/collect",
                                          "COLLECT", 72);
    CoinBar bar = BuildCoinBar(t);
    ui.money = bar.money;
    ui.effect = &BuildCoinEffect(t, bar);
    return panel;
}

GameObject& BuildFailePanel(platform::Transform& parent, std::vector<platform::Ref<platform::Button>>& adButtons) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "Faile", false);
    auto& ui = panel.AddComponent<knife::FaileUI>();
    platform::Transform& t = panel.transform();
    BuildBackground(t, "ResultUI/shade");
    BuildBannerTitle(t, "LEVEL FAILED", "ResultUI/lost", Color::White());
    ui.money = BuildCoinBar(t).money;

    GameObject& group = CreateWidget(t, "AdsObject", {kCentre, {0, 60}, {700, 800}});
    ui.adsObject = &group;
    // The offer on one card: the question, the time left and the button that takes it.
    AddImage(CreateWidget(group.transform(), "Card", {kCentre, {0, 40}, {760, 760}}), "ResultUI/reviveCard",
             Color::White(), false);
    AddImage(CreateWidget(group.transform(), "CountdownBg", {kCentre, {0, 150}, {300, 300}}), "ResultUI/countdownFace",
             Color::White(), false);
    auto& countdown = AddImage(CreateWidget(group.transform(), "Countdown", {kCentre, {0, 150}, {300, 300}}),
                               "ResultUI/countdown", Color::White(), false);
    countdown.type = platform::Image::Type::Filled;
    countdown.fillMethod = platform::Image::FillMethod::Radial360;
    countdown.fillOrigin = platform::Image::Top360;
    countdown.fillAmount(0);
    ui.image = &countdown;
    // Named, and its seconds written over it, the pie reads as the time left to take the offer.
    AddText(CreateWidget(group.transform(), "CountdownCaption", {kCentre, {0, 350}, {700, 80}}), "CONTINUE?", 64,
            platform::TextAnchor::MiddleCenter, kResultInk);
    ui.seconds = &AddText(CreateWidget(group.transform(), "Seconds", {kCentre, {0, 150}, {200, 160}}), "5", 120,
                          platform::TextAnchor::MiddleCenter, kResultInk);
    ui.reward = &CreateRaisedButton(group.transform(), "RewardButton", {kCentre, {0, -200}, {520, 170}},
                                    "ResultUI/revive", "REVIVE", 72);
    // The revive costs a video: the tag says so before the tap.
    GameObject& adTag = CreateWidget(ui.reward->transform(), "AdTag", {{0, 1}, {40, -10}, {110, 64}});
    AddImage(adTag, "ResultUI/badge", Color::White(), false);
    AddLabel(adTag, "AD", 44);
    LiftOntoFace(adTag.transform().Find("Label")->gameObject(), 64);
    ui.reward->gameObject().SetActive(false);
    adButtons.push_back(ui.reward);

    // The decline and the leave button share a place: one shows with a video on offer, the other without.
    ui.thanksBtn =
        &CreateRaisedButton(t, "ThanksButton", {kCentre, {0, -480}, {420, 130}}, "ResultUI/thanks", "NO THANKS", 52);
    ui.thanksBtn->gameObject().SetActive(false);
    ui.exitBtns =
        &CreateRaisedButton(t, "ExitButton", {kCentre, {0, -480}, {420, 130}}, "ResultUI/exit", "CONTINUE", 52);
    return panel;
}

GameObject& BuildKnivesPanel(platform::Transform& parent, std::vector<platform::Ref<platform::Button>>& adButtons) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "KnivesShop", false);
    auto& ui = panel.AddComponent<knife::KnivesUI>();
    platform::Transform& t = panel.transform();
    BuildBackground(t, "ShopUI/bg");
    ui.exiBtn = &BuildExitButton(t);
    CoinBar bar = BuildCoinBar(t);
    ui.Money = bar.money;

    Pages pages = BuildPages(t, "MORE KNIVES COMING SOON");
    BuildShopTitle(t, "KNIVES", "ShopUI/knivesTitle");
    ui.scrollRect = pages.scroll;
    ui.parents = pages.cells;
    for (int id = 1; id <= knife::GameData::MaxKnivesSkin; ++id) BuildKnifeCell(*pages.cells, id);
    BuildDots(t, ui.points, *pages.pager);

    ui.unLokcBtn = &CreateRaisedButton(t, "UnlockButton", {kBottom, {-220, 330}, {360, 140}}, "ShopUI/BuyBtn/500gray",
                                       "500", 64);
    // The price with its coin: the caption moves over for the icon.
    const float lift = KnifeScreenPixels::CaptionLift(140);
    platform::UI::RectOf(ui.unLokcBtn->transform().Find("Caption")->gameObject()).offsetMin({110, lift});
    AddImage(CreateWidget(ui.unLokcBtn->transform(), "CoinIcon", {kCentre, {-75, lift / 2}, {76, 76}}), "ShopUI/coin",
             Color::White(), false);
    AddPriceRefusal(
        ui.unLokcBtn->gameObject(),
        [] { return knife::GameData::getCurrentMoney() >= knife::KnifeTuning::Current().roulettePrice; },
        [] { knife::KnifeSounds::Play(knife::KnifeCue::Refused); });
    ui.watchAdBtn =
        &CreateRaisedButton(t, "WatchAdButton", {kBottom, {220, 330}, {360, 140}}, "ShopUI/watchAd", "AD", 64);
    adButtons.push_back(ui.watchAdBtn);
    // The reward of the watch button rides on it, a tag over its top right corner, clear of the page
    // dots, so it leaves with the button on the second page.
    GameObject& badge = CreateWidget(ui.watchAdBtn->transform(), "MoneyBg", {kCentre, {110, 112}, {220, 80}});
    ui.moneyBg = &AddImage(badge, "ShopUI/moneyBg", Color::White(), false);
    AddText(AddBadgeCoin(badge, 46, "Label"), "+" + std::to_string(knife::KnivesUI::kVideoReward), 46,
            platform::TextAnchor::MiddleCenter, kResultInk);
    GameObject& coming = CreateWidget(t, "ComingSoon", {kBottom, {0, 330}, {700, 140}});
    ui.comingSoon = &AddImage(coming, "ShopUI/comingSoon", Color::White(), false);
    AddLabel(coming, "COMING SOON", 60, Color::White());
    LiftOntoFace(coming.transform().Find("Label")->gameObject(), 140);
    coming.SetActive(false);

    ui.effect = &BuildCoinEffect(t, bar);
    return panel;
}

GameObject& BuildFruitPanel(platform::Transform& parent, std::vector<platform::Ref<platform::Button>>& /*adButtons*/) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "FruitShop", false);
    auto& ui = panel.AddComponent<knife::FruitUI>();
    platform::Transform& t = panel.transform();
    BuildBackground(t, "ShopUI/bg");
    ui.exiBtn = &BuildExitButton(t);
    ui.textMoney = BuildCoinBar(t).money;

    Pages pages = BuildPages(t, "MORE FRUITS COMING SOON");
    BuildShopTitle(t, "FRUITS", "ShopUI/fruitsTitle");
    ui.scrollRect = pages.scroll;
    ui.Parent = pages.cells;
    for (int i = 1; i <= knife::GameData::MaxFruitSkin; ++i) {
        GameObject& cell =
            CreateWidget(*pages.cells, "Fruit_" + std::to_string(i), {kCentre, GridPosition(i - 1, 300), {260, 260}});
        AddImage(cell, "ShopUI/fruitCell", Color::White(), false);
        AddImage(CreateWidget(cell.transform(), "Fruit", {kCentre, {0, 0}, {160, 160}}),
                 "GameUI/Fruit/fruit_" + std::to_string(i), Color::White(), false);
        // The album switches the lock's image on and off, so the picture carries the whole lock: the
        // fruit's outline, dark, under a padlock.
        AddImage(CreateStretched(cell.transform(), "lock"), "ShopUI/fruitLock/fruit_" + std::to_string(i),
                 Color::White(), false);
    }
    BuildDots(t, ui.points, *pages.pager);

    GameObject& champion = CreateWidget(t, "Champion", {kBottom, {0, 330}, {700, 140}});
    ui.champion = &AddImage(champion, "ShopUI/champion", Color::White(), false);
    AddLabel(champion, "CHAMPION", 60);
    GameObject& coming = CreateWidget(t, "ComSoon", {kBottom, {0, 330}, {700, 140}});
    ui.comSoon = &AddImage(coming, "ShopUI/comingSoon", Color::White(), false);
    AddLabel(coming, "COMING SOON", 60, Color::White());
    LiftOntoFace(coming.transform().Find("Label")->gameObject(), 140);
    coming.SetActive(false);
    return panel;
}

GameObject& BuildRewardPanel(platform::Transform& parent, std::vector<platform::Ref<platform::Button>>& adButtons) {
    RegisterKnifeShopArt();
    GameObject& panel = CreatePanel(parent, "Reward", false);
    auto& ui = panel.AddComponent<knife::RewardUI>();
    platform::Transform& t = panel.transform();
    BuildBackground(t, "ShopUI/bg");
    BuildBannerTitle(t, "OPEN THE BOXES", "ResultUI/won", kResultInk);
    CoinBar bar = BuildCoinBar(t);
    ui.money = bar.money;

    GameObject& boxes = CreateWidget(t, "Boxes", {kCentre, {0, 130}, {900, 900}});
    ui.parent = &boxes.transform();
    std::vector<knife::RewardItem*> items;
    for (int i = 1; i <= knife::GameData::MaxKnivesSkin; ++i) {
        platform::Button& select = CreateButton(boxes.transform(), "Box_" + std::to_string(i),
                                                {kCentre, GridPosition(i - 1, 290), {240, 240}}, "RewardUI/box");
        GameObject& box = select.gameObject();
        auto& item = box.AddComponent<knife::RewardItem>();
        item.select = &select;
        // The prize comes up out of the open chest: the coins on a badge, or the knife.
        GameObject& badge = CreateWidget(box.transform(), "MoneyBadge", {kCentre, {0, -45}, {190, 96}});
        item.money = &AddImage(badge, "RewardUI/badge", Color::White(), false);
        item.text = &AddText(AddBadgeCoin(badge, 60), "0", 56, platform::TextAnchor::MiddleCenter, kResultInk);
        badge.SetActive(false);
        GameObject& knifePicture = CreateWidget(box.transform(), "Knife", {kCentre, {0, 0}, {100, 200}});
        item.knivef = &AddImage(knifePicture, "", Color::White(), false);
        knifePicture.SetActive(false);
        // The cover lies over the box's own button, so its taps open the box.
        GameObject& coverObj = CreateStretched(box.transform(), "Cover");
        auto& cover = coverObj.AddComponent<platform::RawImage>();
        cover.texture(platform::Resources::Load<platform::Sprite>("RewardUI/cover"));
        item.rawImage = &cover;
        items.push_back(&item);
    }

    // A try is a key: each box opened takes one.
    GameObject& tries = CreateWidget(t, "Tries", {kCentre, {0, -420}, {380, 110}});
    for (int i = 0; i < 3; ++i) {
        ui.flowers[i] = &AddImage(CreateWidget(tries.transform(), "Try_" + std::to_string(i + 1),
                                               {kCentre, {-120.0f + 120.0f * static_cast<float>(i), 0}, {104, 104}}),
                                  "ResultUI/mark", Color::White(), false);
    }
    ui.adsBtns = &CreateRaisedButton(t, "AdsButton", {kCentre, {0, -600}, {520, 160}}, "RewardUI/ads", "AD: 3 MORE", 60);
    ui.adsBtns->gameObject().SetActive(false);
    adButtons.push_back(ui.adsBtns);
    ui.btns = &CreateRaisedButton(t, "ExitButton", {kCentre, {0, -780}, {420, 130}}, "RewardUI/exit", "CONTINUE", 52);
    ui.btns->gameObject().SetActive(false);

    knife::CoinGainEffect& effect = BuildCoinEffect(t, bar);
    for (knife::RewardItem* item : items) item->effect = &effect;
    return panel;
}

}  // namespace scenes
