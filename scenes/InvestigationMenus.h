// The investigation game's menu screens on the 1080 x 1920 canvas: home with the coin and lives
// counters, the book, chapter and level lists with their template cells, and the loading screen.
#pragma once

namespace platform {
class Transform;
}
namespace investigation {
class FrameBookList;
class FrameChapterList;
class FrameHome;
class FrameLevelList;
class FrameLevelLoading;
}  // namespace investigation

namespace scenes {

// The placeholder sprites of the menu screens, registered once per engine.
void RegisterMenuArt();
// The first screen: built active.
investigation::FrameHome& BuildHomeScreen(platform::Transform& screenRoot);
// One cell per book the game holds, then a "ComingSoon" placeholder.
investigation::FrameBookList& BuildBookListScreen(platform::Transform& screenRoot);
investigation::FrameChapterList& BuildChapterListScreen(platform::Transform& screenRoot);
investigation::FrameLevelList& BuildLevelListScreen(platform::Transform& screenRoot);
investigation::FrameLevelLoading& BuildLevelLoadingScreen(platform::Transform& screenRoot);

}  // namespace scenes
