#include "scenes/InvestigationMenus.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "investigation/art/LevelArt.h"
#include "investigation/play/ButtonLive.h"
#include "investigation/play/ButtonShop.h"
#include "investigation/play/CellBook.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/CellLevel.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/MgrGame.h"
#include "investigation/story/StoryBooks.h"
#include "investigation/play/UICellGrid.h"
#include "investigation/services/UIProgessClock.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/GameSwitch.h"
#include "scenes/InvestigationEconomy.h"
#include "scenes/InvestigationLook.h"
#include "scenes/KnifeArt.h"
#include "scenes/KnifeWidgets.h"
#include "scenes/PixelArt.h"

namespace scenes {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr float kBarY = -95;

const Color kShade{0.05f, 0.05f, 0.09f, 0.72f};
const Color kMoon{0.95f, 0.93f, 0.75f, 1};
const Color kDim{0.55f, 0.55f, 0.58f, 1};

std::vector<uint8_t> CogPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::hypot(dx, dy) * 2;
        const float a = std::atan2(dy, dx);
        const float edge = std::cos(8 * a) > 0 ? 0.95f : 0.75f;
        return r <= edge && r >= 0.32f ? Color::White() : kClearPixel;
    });
}

std::vector<uint8_t> PadlockPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const bool body = u >= 0.2f && u <= 0.8f && v >= 0.45f && v <= 0.92f;
        const float r = std::hypot(u - 0.5f, v - 0.45f);
        const bool shackle = v <= 0.45f && r <= 0.27f && r >= 0.17f;
        const bool keyhole = std::hypot(u - 0.5f, v - 0.63f) < 0.06f || (std::fabs(u - 0.5f) < 0.025f && v > 0.63f && v < 0.8f);
        return (body && !keyhole) || shackle ? Color::White() : kClearPixel;
    });
}

std::vector<uint8_t> MoonPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const bool disc = std::hypot(u - 0.5f, v - 0.5f) <= 0.46f;
        const bool bite = std::hypot(u - 0.68f, v - 0.38f) <= 0.38f;
        return disc && !bite ? Color::White() : kClearPixel;
    });
}

std::vector<uint8_t> SunPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float r = std::hypot(dx, dy) * 2;
        const bool ray = r <= 0.95f && r >= 0.7f && std::cos(12 * std::atan2(dy, dx)) > 0.6f;
        return r <= 0.55f || ray ? Color::White() : kClearPixel;
    });
}

std::vector<uint8_t> ClockHandPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        return std::fabs(u - 0.5f) <= 0.03f && v <= 0.5f && v >= 0.1f ? Color::White() : kClearPixel;
    });
}

platform::SpritePtr Sprite(const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); }

// A screen stretched over the root with its backdrop, inactive until opened.
GameObject& Screen(platform::Transform& root, const std::string& name, Color back) {
    GameObject& obj = CreateStretched(root, name);
    AddImage(obj, {}, back);
    obj.SetActive(false);
    return obj;
}

platform::Text& Heading(GameObject& screen, const std::string& text, float y = -300) {
    return AddText(CreateWidget(screen.transform(), "Title", {kTop, {0, y}, {1000, 150}}), text, 80,
                   platform::TextAnchor::MiddleCenter, kInvPaper);
}

platform::Button& RoundButton(platform::Transform& parent, const std::string& name, Vector2 at,
                              const std::string& caption) {
    platform::Button& button = CreateButton(parent, name, {kTop, at, {140, 140}}, "Investigation/menu_round", caption, 72);
    if (auto* text = button.GetComponentInChildren<platform::Text>()) text->color(kInvInk);
    return button;
}

platform::Button& BackButton(GameObject& screen) { return RoundButton(screen.transform(), "ButtonBack", {-440, kBarY}, "<"); }

// A dark cover over a whole cell that takes its taps, with a padlock in its top-left corner, clear of
// the number and of the night badge opposite.
GameObject& LockCover(platform::Transform& cell) {
    GameObject& lock = CreateStretched(cell, "Lock");
    AddImage(lock, "Investigation/menu_cell", kShade);
    // On a brass disc, so the padlock reads on the shade over any picture.
    GameObject& disc = CreateWidget(lock.transform(), "Badge", {{0, 1}, {58, -58}, {104, 104}});
    AddImage(disc, "Investigation/disc", kInvBrass, false);
    AddImage(CreateWidget(disc.transform(), "Icon", {kCentre, {0, 0}, {76, 76}}), "Investigation/menu_lock", kInvInk,
             false);
    return lock;
}

// The list's cells sit in a grid inside a view that scrolls when they do not fit.
platform::Transform& CellGrid(GameObject& screen, int columns, Vector2 cellSize, Vector2 spacing) {
    GameObject& view = CreateWidget(screen.transform(), "Scroll", {kCentre, {0, -150}, {1060, 1460}});
    view.AddComponent<platform::RectMask>();
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = platform::ScrollRect::MovementType::Clamped;
    GameObject& content = CreateWidget(view.transform(), "Content", {kTop, {0, 0}, {1060, 1460}});
    platform::UI::RectOf(content).pivot({0.5f, 1});
    platform::UI::RectOf(content).anchoredPosition({0, 0});
    scroll.content = &platform::UI::RectOf(content);
    auto& grid = content.AddComponent<investigation::UICellGrid>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    return content.transform();
}

investigation::CellBook& BookCell(platform::Transform& parent, const std::string& name, float y,
                                  const std::string& heading, const std::string& line, bool placeholder) {
    GameObject& obj = CreateWidget(parent, name, {kCentre, {0, y}, {880, 330}});
    auto& cell = obj.AddComponent<investigation::CellBook>();
    GameObject& select = CreateWidget(obj.transform(), "Select", {kCentre, {0, 0}, {920, 370}});
    cell.selectBox = &AddImage(select, "Investigation/menu_cell", kInvBrass, false);
    select.SetActive(false);
    cell.button = &CreateButton(obj.transform(), "Button", {kCentre, {0, 0}, {880, 330}}, "Investigation/menu_cell");
    cell.button->GetComponent<platform::Image>()->color(placeholder ? kDim : kInvPaper);
    AddText(CreateWidget(cell.button->transform(), "Heading", {kCentre, {0, 60}, {820, 110}}), heading, 68,
            platform::TextAnchor::MiddleCenter, kInvInk);
    AddText(CreateWidget(cell.button->transform(), "Line", {kCentre, {0, -60}, {820, 90}}), line, 44,
            platform::TextAnchor::MiddleCenter, kInvInk);
    return cell;
}

}  // namespace

void RegisterMenuArt() {
    RegisterSprite("Investigation/menu_round", {"rounded", kInvBrass, "button", 140, 140});
    RegisterSprite("Investigation/menu_cell", {"rounded", Color::White(), "cell", 300, 300});
    RegisterSprite("Investigation/menu_disc", {"circle", Color::White(), "disc", 128, 128});
    RegisterSprite("Investigation/menu_fill", {"circle", Color{0.45f, 0.75f, 0.95f, 1}, "fill", 128, 128});
    RegisterSprite("Investigation/menu_hand",
                   {"hand", Color::White(), "hand", 128, 128, {}, [] { return ClockHandPixels(128); }});
    RegisterSprite("Investigation/menu_cog",
                   {"cog", Color::White(), "settings", 96, 96, {}, [] { return CogPixels(96); }});
    RegisterSprite("Investigation/menu_lock",
                   {"lock", Color::White(), "lock", 96, 96, {}, [] { return PadlockPixels(96); }});
    RegisterSprite("Investigation/menu_moon",
                   {"moon", Color::White(), "night", 96, 96, {}, [] { return MoonPixels(96); }});
    RegisterSprite("Investigation/home_desk", {"home", Color::White(), "desk", 540, 960, {},
                                               [] { return investigation::LevelArt::HomeDeskPixels(540, 960); }});
    RegisterSprite("Investigation/menu_sun", {"sun", Color::White(), "day", 96, 96, {}, [] { return SunPixels(96); }});
}

investigation::FrameHome& BuildHomeScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameHome", kInvNight);
    AddImage(CreateStretched(obj.transform(), "Desk"), "Investigation/home_desk", Color::White(), false);
    auto& home = obj.AddComponent<investigation::FrameHome>();
    Heading(obj, "The Detective's Desk", -330);

    GameObject& bar = CreateWidget(obj.transform(), "TopBar", {kTop, {0, kBarY}, {1080, 170}});
    // The counters open the shop and the lives screen themselves; the home screen's handlers only
    // open them again, which changes nothing.
    home.buttonShop = BuildCoinCounter(bar.transform(), kCentre, {-320, 0}).button;
    home.buttonLive = BuildLiveCounter(bar.transform(), kCentre, {90, 0}).button;
    home.buttonSetting = &RoundButton(bar.transform(), "ButtonSetting", {440, -85}, "");
    AddImage(CreateWidget(home.buttonSetting->transform(), "Icon", {kCentre, {0, 0}, {96, 96}}), "Investigation/menu_cog",
             kInvInk, false);

    home.buttonPlay = &CreateButton(obj.transform(), "ButtonPlay", {kCentre, {0, -60}, {640, 210}}, "Investigation/button",
                                    "Play", 88);
    home.buttonBook = &CreateButton(obj.transform(), "ButtonBook", {kCentre, {0, -320}, {640, 170}},
                                    "Investigation/button", "Cases", 64);
    platform::Button& knife = CreateButton(obj.transform(), "ButtonKnife", {kBottom, {0, 220}, {560, 150}},
                                           "Investigation/button", "Knife game", 56);
    knife.onClick.Add([] { OpenGame(Game::Knife); });

    // Between the buttons and the way back to the knife game; long paths wrap to the width.
    GameObject& notice = CreateWidget(obj.transform(), "Notice", {kCentre, {0, -560}, {980, 260}});
    platform::Text& noticeText = AddText(notice, "", 36, platform::TextAnchor::MiddleCenter, kInvPaper);
    noticeText.wrap = true;
    noticeText.bestFit = true;
    home.textNotice = &noticeText;
    notice.SetActive(false);

    obj.SetActive(true);
    return home;
}

investigation::FrameBookList& BuildBookListScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameBookList", kInvNight);
    auto& list = obj.AddComponent<investigation::FrameBookList>();
    Heading(obj, "Cases");
    list.buttonBack = &BackButton(obj);

    GameObject& books = CreateWidget(obj.transform(), "Books", {kCentre, {0, -120}, {1000, 1300}});
    // As many cells as the resources list books, with their titles.
    const std::vector<std::string> titles = investigation::RegisteredBookTitles();
    const int bookCount = static_cast<int>(titles.size());
    const float first = 190.0f * static_cast<float>(bookCount);
    for (int i = 0; i < bookCount; ++i) {
        const float y = first - 380.0f * static_cast<float>(i);
        const std::string heading = "Book " + std::to_string(i + 1);
        const std::string& name = titles[static_cast<size_t>(i)];
        list.cellBookList.emplace_back(
            &BookCell(books.transform(), "Book" + std::to_string(i + 1), y, heading, name, false));
    }
    list.cellBookList.emplace_back(&BookCell(books.transform(), investigation::CellBook::ComingSoonName,
                                             first - 380.0f * static_cast<float>(bookCount), "More cases",
                                             "Coming soon", true));
    return list;
}

investigation::FrameChapterList& BuildChapterListScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameChapterList", kInvNight);
    auto& list = obj.AddComponent<investigation::FrameChapterList>();
    Heading(obj, "Chapters");
    list.buttonBack = &BackButton(obj);

    platform::Transform& content = CellGrid(obj, 2, {470, 560}, {40, 40});
    GameObject& cellObj = CreateWidget(content, "CellTemplate", {kCentre, {0, 0}, {470, 560}});
    auto& cell = cellObj.AddComponent<investigation::CellChapter>();
    GameObject& selected = CreateWidget(cellObj.transform(), "Selected", {kCentre, {0, 0}, {500, 590}});
    cell.imageSelected = &AddImage(selected, "Investigation/menu_cell", kInvBrass, false);
    cell.button = &CreateButton(cellObj.transform(), "Button", {kCentre, {0, 0}, {470, 560}}, "Investigation/menu_cell");
    cell.button->GetComponent<platform::Image>()->color(kInvPaper);
    GameObject& picture = CreateWidget(cell.button->transform(), "Picture", {kTop, {0, -185}, {430, 330}});
    cell.ImageChaper = &AddImage(picture, {}, Color::White(), false);
    cell.ImageChaper->preserveAspect = true;
    cell.textTitle = &AddText(CreateWidget(cell.button->transform(), "Title", {kBottom, {0, 100}, {430, 160}}), "", 44,
                              platform::TextAnchor::MiddleCenter, kInvInk);
    cell.textTitle->bestFit = true;
    cell.textTitle->resizeTextMaxSize = 48;
    cell.textTitle->resizeTextMinSize = 28;
    cell.goLock = &LockCover(cellObj.transform());
    cellObj.SetActive(false);
    list.cellTemplate = &cell;
    return list;
}

investigation::FrameLevelList& BuildLevelListScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameLevelList", kInvNight);
    auto& list = obj.AddComponent<investigation::FrameLevelList>();
    list.textTitle = &Heading(obj, "");
    list.textTitle->bestFit = true;
    list.textTitle->resizeTextMaxSize = 80;
    list.textTitle->resizeTextMinSize = 40;
    list.buttonBack = &BackButton(obj);

    // Twelve cells fit the view in four rows of three.
    platform::Transform& content = CellGrid(obj, 3, {290, 290}, {50, 50});
    GameObject& cellObj = CreateWidget(content, "CellTemplate", {kCentre, {0, 0}, {290, 290}});
    auto& cell = cellObj.AddComponent<investigation::CellLevel>();
    cell.button = &CreateButton(cellObj.transform(), "Button", {kCentre, {0, 0}, {290, 290}}, "Investigation/menu_cell");
    cell.button->GetComponent<platform::Image>()->color(kInvPaper);
    cell.textTitle = &AddText(CreateStretched(cell.button->transform(), "Number"), "", 110,
                              platform::TextAnchor::MiddleCenter, kInvInk);
    // The badge draws over the lock's shade, so a locked night level still shows its moon.
    cell.goLock = &LockCover(cellObj.transform());
    GameObject& badge = CreateWidget(cellObj.transform(), "Mode", {{1, 1}, {-55, -55}, {90, 90}});
    cell.imageMode = &AddImage(badge, {}, kMoon, false);
    cell.spModes = {Sprite("Investigation/menu_sun"), Sprite("Investigation/menu_moon")};
    cellObj.SetActive(false);
    list.cellTemplate = &cell;
    return list;
}

investigation::FrameLevelLoading& BuildLevelLoadingScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameLevelLoading", kInvDusk);
    auto& loading = obj.AddComponent<investigation::FrameLevelLoading>();
    // White: the screen resets both texts to opaque white on every showing.
    loading.title = &AddText(CreateWidget(obj.transform(), "Title", {kCentre, {0, 260}, {1000, 160}}), "", 80,
                             platform::TextAnchor::MiddleCenter, Color::White());
    loading.title->bestFit = true;
    loading.title->resizeTextMaxSize = 80;
    loading.title->resizeTextMinSize = 40;
    loading.subTitle = &AddText(CreateWidget(obj.transform(), "SubTitle", {kCentre, {0, 110}, {1000, 110}}), "", 64,
                                platform::TextAnchor::MiddleCenter, Color::White());

    GameObject& bar = CreateWidget(obj.transform(), "Progress", {kCentre, {0, -260}, {240, 240}});
    bar.AddComponent<platform::CanvasGroup>();
    AddImage(bar, "Investigation/menu_disc", kInvPaper, false);
    GameObject& fill = CreateWidget(bar.transform(), "Fill", {kCentre, {0, 0}, {200, 200}});
    auto& fillImage = AddImage(fill, "Investigation/menu_fill", Color::White(), false);
    fillImage.type = platform::Image::Type::Filled;
    fillImage.fillMethod = platform::Image::FillMethod::Radial360;
    fillImage.fillOrigin = platform::Image::Top360;
    fillImage.fillAmount(0);
    GameObject& hand = CreateWidget(bar.transform(), "Hand", {kCentre, {0, 0}, {200, 200}});
    AddImage(hand, "Investigation/menu_hand", kInvInk, false);
    auto& clock = bar.AddComponent<investigation::UIProgessClock>();
    clock.pointer = &hand.transform();
    clock.imageCircle = &fillImage;
    loading.progressBar = &bar;
    loading.progessClock = &clock;
    return loading;
}

}  // namespace scenes
