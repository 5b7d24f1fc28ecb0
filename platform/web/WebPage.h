// The page around the game in a browser build: its address, its size, its console, its visibility,
// the frames it asks for, and the folder it keeps in IndexedDB. Only the browser build compiles
// platform/web/.
#pragma once

#include <functional>
#include <string>

namespace platform::web {

// The page's query string with its '?', or empty.
std::string QueryString();
// The page's visible size in CSS pixels.
void InnerSize(int& width, int& height);
// Device pixels per CSS pixel (window.devicePixelRatio: 3 on many phones; it changes with the
// browser's zoom and from one screen to another).
double PixelRatio();

void ConsoleLog(const std::string& line);
void ConsoleError(const std::string& line);

// Calls `changed(hidden)` whenever the page is hidden (another tab, the phone locked) or shown again.
void OnVisibilityChange(std::function<void(bool hidden)> changed);

// The browser calls `frame` once per animation frame from now on (the function returns at once);
// `frame` returns false to stop.
void RunAnimationFrames(std::function<bool()> frame);
// Milliseconds since the page started, from the browser's monotonic clock.
double NowMillis();

// Tells the page that the first frame is drawn: the loading bar goes, and window.fingertip.firstFrame
// holds the time (performance.now()) for the page's tests and figures.
void FirstFrameDrawn();
// Publishes one number under window.fingertip (frames, gameMicros, ...) for the page's tests.
void Publish(const char* name, double value);

// A folder kept in IndexedDB: mounted and read once, then copied back on request.
class PersistentFolder {
public:
    // Mounts the folder and reads its copy from IndexedDB; `ready(ok, error)` runs once that is done
    // (ok false: IndexedDB cannot be used here, the folder is memory only).
    static void Mount(const std::string& path, std::function<void(bool ok, const std::string& error)> ready);
    // Copies the folder to IndexedDB after the frame. Requests made while a copy runs are batched into
    // one more copy when it ends.
    static void RequestSync();
    // Runs `done` once everything requested so far is in IndexedDB (or has failed, logged).
    static void AfterSync(std::function<void()> done);
};

}  // namespace platform::web
