#include "scenes/InvestigationMenus.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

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
#include "platform/render/PixelCanvas.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "scenes/Anchors.h"
#include "scenes/GameSwitch.h"
#include "scenes/InvestigationArt.h"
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

// Shared by the home bar and the back buttons, so the top controls stay at the same height from
// screen to screen.
constexpr float kBarY = -95;

const Color kShade{0.05f, 0.05f, 0.09f, 0.72f};
const Color kDim{0.80f, 0.78f, 0.74f, 1};
const InvestigationLookTable& kLook = kInvLook;

// cos(8a) is positive in eight sectors of 22.5 degrees each, which become the teeth. There the
// edge lies at 0.95 of half the side, between them at 0.75, and the hole inside 0.32 stays clear.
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
        // The shackle is a half ring centred on the middle of the body's top edge, v = 0.45, so it
        // meets the body without a gap. With an outer radius of 0.27 its top is at v = 0.18.
        const float r = std::hypot(u - 0.5f, v - 0.45f);
        const bool shackle = v <= 0.45f && r <= 0.27f && r >= 0.17f;
        // A round hole of radius 0.06 with a slot below it, 0.05 wide and ending at v = 0.8, above
        // the body's lower edge at 0.92.
        const bool keyhole = std::hypot(u - 0.5f, v - 0.63f) < 0.06f || (std::fabs(u - 0.5f) < 0.025f && v > 0.63f && v < 0.8f);
        return (body && !keyhole) || shackle ? Color::White() : kClearPixel;
    });
}

// The bar starts at the image's centre and points up, so turning the square turns the hand about
// the clock's middle. At the 200 units used on the loading screen it is 80 long and 12 wide.
std::vector<uint8_t> ClockHandPixels(int side) {
    return PaintPixels(side, side, [](float u, float v) {
        return std::fabs(u - 0.5f) <= 0.03f && v <= 0.5f && v >= 0.1f ? Color::White() : kClearPixel;
    });
}

platform::SpritePtr Sprite(const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); }

// A screen stretched over the root with its backdrop, inactive until opened.
GameObject& Screen(platform::Transform& root, const std::string& name, Color back) {
    // The backdrop image keeps taking taps, so those that miss a button stop here. The object is
    // inactive before the caller adds its frame component, and a builder that wants it shown has
    // to activate it at the end.
    GameObject& obj = CreateStretched(root, name);
    AddImage(obj, {}, back);
    obj.SetActive(false);
    return obj;
}

// A screen whose backdrop is one of the painted rooms.
GameObject& Screen(platform::Transform& root, const std::string& name, const char* backdrop) {
    GameObject& obj = Screen(root, name, kInvNight);
    AddImage(CreateStretched(obj.transform(), "Backdrop"), backdrop, Color::White(), false);
    return obj;
}

// The screen's title on a plaque of dark wood framed in brass, readable over any backdrop.
platform::Text& Heading(GameObject& screen, const std::string& text, float y = -282, float width = 960,
                        float height = 140) {
    AddImage(CreateWidget(screen.transform(), "Plaque", {kTop, {0, y}, {width, height}}), InvPlaqueSprite({width, height}),
             Color::White(), false);
    platform::Text& title = AddText(CreateWidget(screen.transform(), "Title", {kTop, {0, y + 4}, {width - 110, 150}}), text,
                                    80, platform::TextAnchor::MiddleCenter, kLook.plaqueText);
    title.bestFit = true;
    title.resizeTextMaxSize = 80;
    title.resizeTextMinSize = 40;
    return title;
}

platform::Button& RoundButton(platform::Transform& parent, const std::string& name, Vector2 at,
                              const std::string& caption) {
    return AddRoundButton(parent, name, {kTop, at, {140, 140}}, caption, 72);
}

// The level mode badges: a sun on the day sky, the moon on the night's, in a brass ring.
std::vector<uint8_t> ModeBadgePixels(int side, bool night) {
    platform::PixelCanvas c(side, side);
    const float r = static_cast<float>(side) / 2;
    c.FillEllipse(r, r, r, r, kLook.brass.lip);
    c.FillEllipse(r, r - 1, r * 0.9f, r * 0.9f, kLook.brass.top);
    const Color top = night ? kLook.nightSky : Color{0.45f, 0.72f, 0.95f, 1};
    const Color bottom = night ? kLook.nightGlow : Color{0.75f, 0.9f, 1, 1};
    c.FillEllipse(r, r, r * 0.78f, r * 0.78f, platform::PixelCanvas::Paint::Gradient(top, bottom, r * 0.22f, r * 1.78f));
    if (night) {
        c.FillEllipse(r * 0.92f, r * 0.98f, r * 0.46f, r * 0.46f, kLook.moon);
        c.FillEllipse(r * 1.12f, r * 0.82f, r * 0.38f, r * 0.38f, kLook.nightSky);
        for (Vector2 star : {Vector2{1.38f, 1.3f}, Vector2{1.2f, 1.5f}, Vector2{0.62f, 0.55f}}) {
            c.FillEllipse(r * star.x, r * star.y, r * 0.05f, r * 0.05f, kLook.moon);
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785398f;
            c.DrawLine({r + std::cos(a) * r * 0.42f, r + std::sin(a) * r * 0.42f},
                       {r + std::cos(a) * r * 0.6f, r + std::sin(a) * r * 0.6f}, r * 0.08f, Color{1, 0.85f, 0.3f, 1});
        }
        c.FillEllipse(r, r, r * 0.32f, r * 0.32f, Color{1, 0.85f, 0.3f, 1});
    }
    return c.pixels();
}

platform::Button& BackButton(GameObject& screen) { return RoundButton(screen.transform(), "ButtonBack", {-440, kBarY}, "<"); }

// The padlock on a raised brass disc.
void PadlockBadge(platform::Transform& parent, const Place& place) {
    GameObject& disc = CreateWidget(parent, "Badge", place);
    AddImage(disc, InvRoundSprite(place.size.x), Color::White(), false);
    const float icon = place.size.x * 0.7f;
    AddImage(CreateWidget(disc.transform(), "Icon", {kCentre, {0, place.size.x * 0.03f}, {icon, icon}}),
             "Investigation/menu_lock", kLook.padlock, false);
}

// A locked case: the card greyed under a wash of its own shape, which takes the cell's taps, and the
// padlock in its lower left corner, clear of the number.
GameObject& CaseLockCover(platform::Transform& cell, Vector2 size) {
    GameObject& lock = CreateStretched(cell, "Lock");
    AddImage(lock, InvCaseCardSprite(size), kLook.lockedWash);
    PadlockBadge(lock.transform(), {{0, 0}, {64, 68}, {100, 100}});
    return lock;
}

// A locked chapter: its picture darkened with the padlock over it, the title left readable on the
// card; the cover takes the taps of the whole cell.
GameObject& ChapterLockCover(platform::Transform& cell, const Place& picture) {
    GameObject& lock = CreateStretched(cell, "Lock");
    AddImage(lock, {}, Color::Clear());
    GameObject& shade = CreateWidget(lock.transform(), "Shade", picture);
    AddImage(shade, {}, kShade, false);
    PadlockBadge(shade.transform(), {kCentre, {0, 0}, {150, 150}});
    return lock;
}

// The list's cells sit in a grid inside a view that scrolls when they do not fit.
platform::Transform& CellGrid(GameObject& screen, int columns, Vector2 cellSize, Vector2 spacing) {
    // Builds the view, which clips and scrolls, and inside it the content, which carries the grid.
    // Both are 1060 wide, so the columns with their gaps have to fit that: two chapter cells need
    // 980 and three level cells need 970.
    GameObject& view = CreateWidget(screen.transform(), "Scroll", {kCentre, {0, -150}, {1060, 1460}});
    view.AddComponent<platform::RectMask>();
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    // Only vertical scrolling is left on, and clamping stops the content at its ends.
    scroll.horizontal = false;
    scroll.movementType = platform::ScrollRect::MovementType::Clamped;
    GameObject& content = CreateWidget(view.transform(), "Content", {kTop, {0, 0}, {1060, 1460}});
    // With the pivot on the top edge, a change of height extends the content downwards and the
    // first row stays at the top. The position is set again after the pivot, so that the content's
    // top edge lies on the view's.
    platform::UI::RectOf(content).pivot({0.5f, 1});
    platform::UI::RectOf(content).anchoredPosition({0, 0});
    scroll.content = &platform::UI::RectOf(content);
    auto& grid = content.AddComponent<investigation::UICellGrid>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    // Cells must be parented to the content, not to the view, or the grid would not place them and
    // they would not scroll.
    return content.transform();
}

constexpr Vector2 kBookCell{470, 620};
constexpr Vector2 kBookCover{300, 400};
constexpr Vector2 kBookSelect{500, 650};

// A book's cloth in grey, tinted with the book's colour where it is drawn: a darker spine at the
// left, a gilt frame inset from the edges, light from the upper left.
std::vector<uint8_t> BookCoverPixels(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    return PaintPixels(w, h, [=](float u, float v) {
        const float x = u * fw, y = v * fh;
        if (!InRounded(x, y, fw, fh, 14)) return kClearPixel;
        const float spine = 0.12f * fw;
        if (x < spine) return Color::Gray(x > spine - 4 ? 0.35f : 0.55f);
        const float inset = 18;
        const bool frame = x > spine + inset && x < fw - inset && y > inset && y < fh - inset &&
                           (x < spine + inset + 5 || x > fw - inset - 5 || y < inset + 5 || y > fh - inset - 5);
        if (frame) return Color::White();
        return Color::Gray(0.78f - 0.10f * (u + v) / 2);
    });
}

// A book not reached yet: greyed under a wash of its card's shape, which takes the cell's taps, and a
// large padlock on a raised brass disc on the cover's lower right corner, clear of the emblem or
// number in its middle.
GameObject& BookLock(platform::Transform& cell) {
    GameObject& lock = CreateStretched(cell, "Lock");
    AddImage(lock, InvChapterCardSprite(kBookCell), kLook.lockedWash);
    PadlockBadge(lock.transform(), {kTop, {120, -362}, {130, 130}});
    return lock;
}

// A cell of the book list, mounted on the board as the chapters are: its card is the button, and
// the chosen one shows a brass frame.
investigation::CellBook& MountedBookCell(platform::Transform& parent, const std::string& name) {
    GameObject& obj = CreateWidget(parent, name, {kCentre, {0, 0}, kBookCell});
    auto& cell = obj.AddComponent<investigation::CellBook>();
    GameObject& select = CreateWidget(obj.transform(), "Select", {kCentre, {0, 0}, kBookSelect});
    cell.selectBox = &AddImage(select, InvHighlightSprite(kBookSelect), Color::White(), false);
    select.SetActive(false);
    cell.button =
        &CreateButton(obj.transform(), "Button", {kCentre, {0, 0}, kBookCell}, InvChapterCardSprite(kBookCell));
    return cell;
}

// A book: its cover (painted from the list's colour and emblem when the list is shown) above its title.
investigation::CellBook& BookCell(platform::Transform& parent, int number, const std::string& title) {
    investigation::CellBook& cell = MountedBookCell(parent, "Book" + std::to_string(number));
    GameObject& obj = cell.gameObject();
    platform::Transform& face = cell.button->transform();
    GameObject& cover = CreateWidget(face, "Cover", {kTop, {0, -230}, kBookCover});
    cell.imageCover = &AddImage(cover, "Investigation/book_cover", investigation::CellBook::DefaultCoverColour, false);
    // The emblem or the number stands on a paper label pasted in the middle of the cover.
    GameObject& label = CreateWidget(cover.transform(), "Label", {kCentre, {14, 0}, {230, 260}});
    AddImage(label, InvPaperCardSprite({230, 260}), Color::White(), false);
    GameObject& emblem = CreateWidget(label.transform(), "Emblem", {kCentre, {0, 0}, {210, 230}});
    cell.imageEmblem = &AddImage(emblem, {}, Color::White(), false);
    cell.imageEmblem->preserveAspect = true;
    emblem.SetActive(false);
    cell.textNumber = &AddText(CreateWidget(label.transform(), "Number", {kCentre, {0, 0}, {200, 200}}),
                               std::to_string(number), 130, platform::TextAnchor::MiddleCenter, kInvInk);
    platform::Text& name = AddText(CreateWidget(face, "Title", {kBottom, {0, 95}, {430, 150}}), title, 46,
                                   platform::TextAnchor::MiddleCenter, kInvInk);
    name.wrap = true;
    name.bestFit = true;
    name.resizeTextMaxSize = 46;
    name.resizeTextMinSize = 28;
    cell.goLock = &BookLock(obj.transform());
    cell.goLock->SetActive(false);
    return cell;
}

// The last entry: more books to come. It ignores taps.
investigation::CellBook& ComingSoonCell(platform::Transform& parent) {
    investigation::CellBook& cell = MountedBookCell(parent, investigation::CellBook::ComingSoonName);
    // A blank mount, greyer than a book's, waiting for the next case.
    cell.button->GetComponent<platform::Image>()->color(kDim);
    platform::Transform& face = cell.button->transform();
    AddText(CreateWidget(face, "Heading", {kCentre, {0, 50}, {430, 110}}), "More cases", 56,
            platform::TextAnchor::MiddleCenter, kInvInk);
    AddText(CreateWidget(face, "Line", {kCentre, {0, -60}, {430, 90}}), "Coming soon", 44,
            platform::TextAnchor::MiddleCenter, kInvInk);
    return cell;
}

}  // namespace

void RegisterMenuArt() {
    // The loading clock's face and fill, painted at the size they show at so the fill's rim stays round.
    const auto disc = [](int side, Color color) {
        return [side, color] {
            platform::PixelCanvas c(side, side);
            const float r = static_cast<float>(side) / 2;
            c.FillEllipse(r, r, r, r, color);
            return c.pixels();
        };
    };
    RegisterSprite("Investigation/menu_fill",
                   {"circle", Color::White(), "fill", 100, 100, {}, disc(100, Color{0.45f, 0.75f, 0.95f, 1})});
    RegisterSprite("Investigation/menu_hand",
                   {"hand", Color::White(), "hand", 128, 128, {}, [] { return ClockHandPixels(128); }});
    RegisterSprite("Investigation/menu_cog",
                   {"cog", Color::White(), "settings", 96, 96, {}, [] { return CogPixels(96); }});
    RegisterSprite("Investigation/menu_lock",
                   {"lock", Color::White(), "lock", 96, 96, {}, [] { return PadlockPixels(96); }});
    RegisterInvestigationBackdrops();
    RegisterSprite("Investigation/menu_badge_day",
                   {"badge", Color::White(), "day", 96, 96, {}, [] { return ModeBadgePixels(96, false); }});
    RegisterSprite("Investigation/menu_badge_night",
                   {"badge", Color::White(), "night", 96, 96, {}, [] { return ModeBadgePixels(96, true); }});
    RegisterSprite("Investigation/book_cover",
                   {"rounded", Color::White(), "book", 300, 400, {}, [] { return BookCoverPixels(300, 400); }});
}

investigation::FrameHome& BuildHomeScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameHome", kHomeRoomSprite);
    auto& home = obj.AddComponent<investigation::FrameHome>();
    Heading(obj, "The Detective's Desk", -330, 980, 170);

    GameObject& bar = CreateWidget(obj.transform(), "TopBar", {kTop, {0, kBarY}, {1080, 170}});
    // The counters open the shop and the lives screen themselves; the home screen's handlers only
    // open them again, which changes nothing.
    home.buttonShop = BuildCoinCounter(bar.transform(), kCentre, {-320, 0}).button;
    home.buttonLive = BuildLiveCounter(bar.transform(), kCentre, {90, 0}).button;
    home.buttonSetting = &RoundButton(bar.transform(), "ButtonSetting", {440, -85}, "");
    AddImage(CreateWidget(home.buttonSetting->transform(), "Icon", {kCentre, {0, 6}, {96, 96}}), "Investigation/menu_cog",
             kLook.brass.caption, false);

    home.buttonPlay = &AddFaceButton(obj.transform(), "ButtonPlay", {kCentre, {0, -60}, {640, 210}}, "Play", 88);
    home.buttonBook =
        &AddFaceButton(obj.transform(), "ButtonBook", {kCentre, {0, -320}, {640, 170}}, "Cases", 64, InvFace::Paper);
    platform::Button& knife =
        AddFaceButton(obj.transform(), "ButtonKnife", {kBottom, {0, 220}, {560, 150}}, "Knife game", 56, InvFace::Paper);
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
    GameObject& obj = Screen(screenRoot, "FrameBookList", kCorkWallSprite);
    auto& list = obj.AddComponent<investigation::FrameBookList>();
    Heading(obj, "Cases");
    list.buttonBack = &BackButton(obj);

    // As many cells as the resources list books, with their titles, in a grid that scrolls once
    // they pass the screen.
    platform::Transform& content = CellGrid(obj, 2, kBookCell, {40, 40});
    list.scrollBooks = content.parent()->gameObject().GetComponent<platform::ScrollRect>();
    const std::vector<std::string> titles = investigation::RegisteredBookTitles();
    for (size_t i = 0; i < titles.size(); ++i) {
        list.cellBookList.emplace_back(&BookCell(content, static_cast<int>(i) + 1, titles[i]));
    }
    list.cellBookList.emplace_back(&ComingSoonCell(content));
    return list;
}

investigation::FrameChapterList& BuildChapterListScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameChapterList", kCorkWallSprite);
    auto& list = obj.AddComponent<investigation::FrameChapterList>();
    Heading(obj, "Chapters");
    list.buttonBack = &BackButton(obj);

    platform::Transform& content = CellGrid(obj, 2, {470, 560}, {40, 40});
    GameObject& cellObj = CreateWidget(content, "CellTemplate", {kCentre, {0, 0}, {470, 560}});
    auto& cell = cellObj.AddComponent<investigation::CellChapter>();
    GameObject& selected = CreateWidget(cellObj.transform(), "Selected", {kCentre, {0, 0}, {500, 590}});
    cell.imageSelected = &AddImage(selected, InvHighlightSprite({500, 590}), Color::White(), false);
    cell.button =
        &CreateButton(cellObj.transform(), "Button", {kCentre, {0, 0}, {470, 560}}, InvChapterCardSprite({470, 560}));
    const Place picturePlace{kTop, {0, -185}, {430, 330}};
    GameObject& picture = CreateWidget(cell.button->transform(), "Picture", picturePlace);
    cell.ImageChaper = &AddImage(picture, {}, Color::White(), false);
    cell.ImageChaper->preserveAspect = true;
    cell.textTitle = &AddText(CreateWidget(cell.button->transform(), "Title", {kBottom, {0, 100}, {430, 160}}), "", 44,
                              platform::TextAnchor::MiddleCenter, kInvInk);
    cell.textTitle->bestFit = true;
    cell.textTitle->resizeTextMaxSize = 48;
    cell.textTitle->resizeTextMinSize = 28;
    cell.goLock = &ChapterLockCover(cellObj.transform(), picturePlace);
    cellObj.SetActive(false);
    list.cellTemplate = &cell;
    return list;
}

investigation::FrameLevelList& BuildLevelListScreen(platform::Transform& screenRoot) {
    GameObject& obj = Screen(screenRoot, "FrameLevelList", kCaseDeskSprite);
    auto& list = obj.AddComponent<investigation::FrameLevelList>();
    list.textTitle = &Heading(obj, "");
    list.textTitle->bestFit = true;
    list.textTitle->resizeTextMaxSize = 80;
    list.textTitle->resizeTextMinSize = 40;
    list.buttonBack = &BackButton(obj);

    // Twelve case cards fit the view in four rows of three.
    const Vector2 card{290, 290};
    platform::Transform& content = CellGrid(obj, 3, card, {50, 50});
    GameObject& cellObj = CreateWidget(content, "CellTemplate", {kCentre, {0, 0}, card});
    auto& cell = cellObj.AddComponent<investigation::CellLevel>();
    cell.button = &CreateButton(cellObj.transform(), "Button", {kCentre, {0, 0}, card}, InvCaseCardSprite(card));
    cell.textTitle = &AddText(CreateWidget(cell.button->transform(), "Number", {kCentre, {0, 6}, {250, 170}}), "", 104,
                              platform::TextAnchor::MiddleCenter, kInvInk);
    // A solved case carries the green stamp in its lower right corner.
    GameObject& done = CreateWidget(cellObj.transform(), "Done", {{1, 0}, {-66, 70}, {104, 104}});
    AddImage(done, InvStampSprite(104), Color::White(), false);
    done.SetActive(false);
    cell.goDone = &done;
    // The badge draws over the lock's wash, so a locked night level still shows its moon.
    cell.goLock = &CaseLockCover(cellObj.transform(), card);
    GameObject& badge = CreateWidget(cellObj.transform(), "Mode", {{1, 1}, {-60, -74}, {92, 92}});
    cell.imageMode = &AddImage(badge, {}, Color::White(), false);
    cell.spModes = {Sprite("Investigation/menu_badge_day"), Sprite("Investigation/menu_badge_night")};
    cellObj.SetActive(false);
    list.cellTemplate = &cell;
    return list;
}

investigation::FrameLevelLoading& BuildLevelLoadingScreen(platform::Transform& screenRoot) {
    // The room in the dark while the case is fetched, so the white titles read over it.
    GameObject& obj = Screen(screenRoot, "FrameLevelLoading", kDarkRoomSprite);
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
    AddImage(bar, InvDialSprite(240), Color::White(), false);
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
