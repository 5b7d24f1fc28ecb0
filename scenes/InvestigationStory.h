// The investigation game's story screens on the 1080 x 1920 canvas: the chapter's story animation
// with its title banner and text dialog, the win ending with its clue slots, coin counter and award,
// the failure ending with the lost life, and the report popup.
#pragma once

namespace platform {
class Transform;
}
namespace investigation {
class FrameAnimation;
class FrameEndingFail;
class FrameEndingWin;
class FrameReport;
}  // namespace investigation

namespace scenes {

// The placeholder sprites of the story screens, registered once per engine.
void RegisterStoryArt();
investigation::FrameAnimation& BuildAnimationScreen(platform::Transform& screenRoot);
investigation::FrameEndingWin& BuildEndingWinPopup(platform::Transform& screenRoot);
investigation::FrameEndingFail& BuildEndingFailPopup(platform::Transform& screenRoot);
investigation::FrameReport& BuildReportPopup(platform::Transform& screenRoot);

}  // namespace scenes
