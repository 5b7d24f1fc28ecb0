// The browser run: the page's query as the options, the store kept in IndexedDB, the finger from
// touch or the mouse, sound, simulated ads over the canvas, and the browser's animation frames driving
// the loop (a page must not block). With autoplay the game's bot plays.
#pragma once

namespace app {

// Sets everything up and hands the frames to the browser; returns at once (main returns, the page
// goes on).
int RunWeb();

}  // namespace app
