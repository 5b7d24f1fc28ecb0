// The investigation screens' painted art, all of it from the look table (InvestigationLook.h):
// raised buttons, round buttons, popup panels, the title plaque, case cards and the solved stamp,
// each at the size it is shown at, and the backdrops of the home screen and the lists. Every
// sprite is registered on the first ask and painted on its first draw, the same for the same size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/KnifeWidgets.h"

namespace scenes {

enum class InvFace { Brass, Paper, Green };

// The path of a sprite of that look at that size in canvas units.
std::string InvButtonSprite(platform::Vector2 size, InvFace face = InvFace::Brass);
std::string InvRoundSprite(float side, InvFace face = InvFace::Brass);
std::string InvPanelSprite(platform::Vector2 size);
std::string InvPlaqueSprite(platform::Vector2 size);
std::string InvCaseCardSprite(platform::Vector2 size);
std::string InvChapterCardSprite(platform::Vector2 size);
std::string InvStampSprite(float side);
// A card of the popups' paper with its ruled border, lying on what is behind it (the story's text,
// the closing question's case note, the label on a book's cover).
std::string InvPaperCardSprite(platform::Vector2 size);
// A rounded pill of dark wood framed in brass, for a count (coins) or a badge's worth.
std::string InvPillSprite(platform::Vector2 size);
// A clock's dial: paper in a brass bezel, centred in its square (a fill or hands go over its middle).
std::string InvDialSprite(float side);
// The moon of a night level's opening: the look's moon with its craters in a soft halo.
std::string InvMoonSprite(float side);
// A small ribbon badge in the thread's red, with a brass edge.
std::string InvBadgeSprite(platform::Vector2 size);
// A brass frame shown round a chosen card, behind it.
std::string InvHighlightSprite(platform::Vector2 size);

// Full-screen backdrops: the detective's room at night, the cork board of the chapters and the
// desk on which a chapter's case cards lie.
inline constexpr const char* kHomeRoomSprite = "Investigation/home_room";
inline constexpr const char* kCorkWallSprite = "Investigation/cork_wall";
inline constexpr const char* kCaseDeskSprite = "Investigation/case_desk";
// The room in the dark, behind the loading screen's white titles (opaque, so it draws unblended).
inline constexpr const char* kDarkRoomSprite = "Investigation/dark_room";
void RegisterInvestigationBackdrops();
// The home screen's room as RGBA pixels of that size (the ad that shows the game paints it too).
std::vector<uint8_t> HomeRoomPixels(int width, int height);

// On a popup's panel: keeps its painted paper the size the panel shows at, for a screen that
// resizes its panel (the lives popup grows and shrinks with what it offers).
class PanelFace : public platform::ComponentOf<PanelFace> {
public:
    platform::Ref<platform::Image> image;

    void LateUpdate() override;

private:
    platform::Vector2 shown_{0, 0};
};

// A captioned button with a raised face of that look, its caption in the face's ink.
platform::Button& AddFaceButton(platform::Transform& parent, const std::string& name, const Place& place,
                                const std::string& caption, int fontSize, InvFace face = InvFace::Brass);
// A round button with a raised face; the caption may be empty (an icon goes on it instead).
platform::Button& AddRoundButton(platform::Transform& parent, const std::string& name, const Place& place,
                                 const std::string& caption, int fontSize, InvFace face = InvFace::Brass);

}  // namespace scenes
