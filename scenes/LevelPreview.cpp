/*
 * Jumps from a freshly started investigation scene straight into one chosen level. AddToScene
 * leaves a one-shot component behind, and its first Update checks the indexes against the loaded
 * books, writes them into the game manager's selection and then switches from the home screen to
 * the game screen. If points are wanted, the level's description is read from a text resource and
 * the same frames and labels are laid over both pictures. A failed check is logged and costs
 * either the jump or just the overlay, depending on how far Update has come.
 */
#include "scenes/LevelPreview.h"

#include <memory>
#include <optional>
#include <string>

#include "investigation/art/ArtDescription.h"
#include "investigation/art/LevelArt.h"
#include "investigation/play/GameImageArea.h"

#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

namespace {

using investigation::ArtDescription;
using investigation::LevelArt;

const platform::Color kMarkColour{1.0f, 0.85f, 0.1f, 1.0f};
const platform::Color kLabelBack{0.0f, 0.0f, 0.0f, 0.65f};
// Thickness of a frame's edges, in the same units as the tap rectangle. The label's size and
// position below allow for it.
constexpr float kLine = 4;

// The level as the picture program drew it: the book's points with the objects and changes it chose.
std::optional<ArtDescription::Level> DrawnLevel(const investigation::MgrGame& mgr,
                                                const investigation::MgrGame::LevelRef& ref) {
    // Folder names count books from one while LevelRef counts from zero, so book 0 is read from
    // "book1/book".
    const std::string path = "book" + std::to_string(ref.book + 1) + "/book";
    std::shared_ptr<platform::TextAsset> text = platform::Resources::Load<platform::TextAsset>(path);
    // The order matters: the range tests must come before books[ref.book] is indexed, and the null
    // test before the entry is dereferenced for Read.
    if (!text || ref.book < 0 || ref.book >= mgr.BookCount() || !mgr.books[ref.book]) {
        return std::nullopt;
    }
    std::optional<ArtDescription> art = ArtDescription::Read(ref.book + 1, *mgr.books[ref.book], text->text);
    // The description has its own chapter and level lists, apart from the book's, so a level found
    // in the book is still checked against these before indexing.
    if (!art || ref.chapter >= static_cast<int>(art->chapters.size())) return std::nullopt;
    const std::vector<ArtDescription::Level>& levels = art->chapters[static_cast<size_t>(ref.chapter)].levels;
    if (ref.level >= static_cast<int>(levels.size())) return std::nullopt;
    // The level is returned by value because the list it comes from belongs to the local
    // description, which is gone once this function returns.
    return levels[static_cast<size_t>(ref.level)];
}

// A frame round each tap rectangle and a label inside its top, laid over one picture area (whose
// local units are picture pixels from its centre, y up).
void AddPointOverlay(investigation::GameImageArea& area, const ArtDescription::Level& level) {
    platform::GameObject& overlay = CreateStretched(area.transform(), "PointOverlay");
    const float side = static_cast<float>(LevelArt::kTapSize);
    for (const ArtDescription::Point& p : level.points) {
        // tapX and tapY give the square's top left corner, counted from the picture's top left
        // with y down; the overlay wants the square's centre, counted from the picture's centre
        // with y up. With tapX 0 the centre lands half a side in from the left border, so the
        // square's left edge touches it.
        const float cx = static_cast<float>(p.tapX) + side / 2 - LevelArt::kPictureWidth / 2.0f;
        const float cy = LevelArt::kPictureHeight / 2.0f - (static_cast<float>(p.tapY) + side / 2);
        platform::GameObject& mark = CreateWidget(overlay.transform(), "Point_" + p.name, {{0.5f, 0.5f}, {cx, cy}, {side, side}});
        // Each strip is anchored to the middle of one side and pulled inwards by half its
        // thickness, 2 units, so the frame stays inside the tap rectangle and shows its true
        // extent.
        const Place edges[] = {{{0.5f, 1}, {0, -kLine / 2}, {side, kLine}},
                               {{0.5f, 0}, {0, kLine / 2}, {side, kLine}},
                               {{0, 0.5f}, {kLine / 2, 0}, {kLine, side}},
                               {{1, 0.5f}, {-kLine / 2, 0}, {kLine, side}}};
        for (const Place& edge : edges) AddImage(CreateWidget(mark.transform(), "Edge", edge), {}, kMarkColour, false);
        // Centred 30 units below the top and 52 high, the label runs from 4 to 56 units down,
        // starting right under the top edge; its width leaves out both side edges.
        platform::GameObject& label = CreateWidget(mark.transform(), "Label", {{0.5f, 1}, {0, -30}, {side - 2 * kLine, 52}});
        AddImage(label, {}, kLabelBack, false);
        platform::Text& text = AddText(label, p.name + "\n" + p.object + " " + ArtDescription::ChangeName(p.change), 20,
                                       platform::TextAnchor::MiddleCenter, kMarkColour);
        // Long point or object names shrink from size 20 down to 10 to fit the label.
        text.bestFit = true;
        text.resizeTextMinSize = 10;
        text.resizeTextMaxSize = 20;
        // The label lies over the very spot a player taps, so its text must not take the tap.
        text.raycastTarget = false;
    }
}

}  // namespace

// The fields are filled in after the component is added, which is early enough because nothing
// reads them before Update.
void LevelPreview::AddToScene(const investigation::MgrGame::LevelRef& level, bool showPoints) {
    auto& preview = platform::GameObject::Create("LevelPreview").AddComponent<LevelPreview>();
    preview.level = level;
    preview.showPoints = showPoints;
}

void LevelPreview::Update() {
    // Asked for first so that each early return below still leaves a preview that runs once. The
    // rest of the method goes on reading level and showPoints, so it relies on the removal taking
    // effect only after Update has returned.
    platform::Destroy(*this);
    investigation::MgrGame* mgr = investigation::MgrGame::ins.get();
    if (!mgr || !investigation::MgrFrame::ins) {
        platform::Debug::LogError(
            "level preview: the investigation manager or screen root is missing; no level opened");
        return;
    }
    // The name in the log counts from one: book 0, chapter 2, level 4 reads "1.3.5".
    const std::string name = std::to_string(level.book + 1) + "." + std::to_string(level.chapter + 1) + "." +
                             std::to_string(level.level + 1);
    const investigation::InfoChapter* chapter = mgr->Chapter(level.book, level.chapter);
    if (!chapter || level.level < 0 || level.level >= static_cast<int>(chapter->infoLevelList.size())) {
        platform::Debug::LogError("level preview: no level " + name + " in the books; staying on the home screen");
        return;
    }
    // All three indexes are written only after the level is known to exist, and before the game
    // screen is shown; a bad level leaves the player's own selection untouched.
    mgr->selectBookIndex = level.book;
    mgr->selectChapterIndex = level.chapter;
    mgr->selectLevelIndex = level.level;
    platform::Debug::Log("level preview: opening level " + name);
    // The day's gift belongs to the home screen the preview passes by; it would cover the level.
    auto& gift = investigation::MgrFrame::Get<investigation::FrameFirstOfDay>();
    if (gift.gameObject().activeSelf()) gift.gameObject().SetActive(false);
    auto& game = investigation::MgrFrame::Get<investigation::FrameGame>();
    investigation::MgrFrame::Transition(investigation::MgrFrame::Get<investigation::FrameHome>(), game, 0.0f, 0.6f);
    if (!showPoints) return;
    // The level is already open at this point, so a failure from here on loses only the overlay.
    std::optional<ArtDescription::Level> drawn = DrawnLevel(*mgr, level);
    if (!drawn) {
        platform::Debug::LogError("level preview: the points of level " + name + " could not be read; none drawn");
        return;
    }
    for (investigation::GameImageArea* area : {game.top.get(), game.bottom.get()}) {
        if (area) AddPointOverlay(*area, *drawn);
    }
}

}  // namespace scenes
