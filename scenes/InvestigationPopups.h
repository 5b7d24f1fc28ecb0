// The investigation game's in-game popups as scene objects: each builder makes the popup screen
// (inactive, its slide disabled) with a "Popup" panel, its buttons, switches, texts and images.
#pragma once

namespace platform {
class Transform;
}

namespace investigation {
class FrameFindClue;
class FramePause;
class FrameQuitLevel;
class FrameTimeIsUp;
class FrameUnlockHint;
}  // namespace investigation

namespace scenes {

investigation::FramePause& BuildPausePopup(platform::Transform& screenRoot);
investigation::FrameQuitLevel& BuildQuitLevelPopup(platform::Transform& screenRoot);
investigation::FrameTimeIsUp& BuildTimeIsUpPopup(platform::Transform& screenRoot);
investigation::FrameUnlockHint& BuildUnlockHintPopup(platform::Transform& screenRoot);
investigation::FrameFindClue& BuildFindCluePopup(platform::Transform& screenRoot);

}  // namespace scenes
