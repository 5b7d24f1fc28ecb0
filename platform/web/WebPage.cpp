/*
 * Connects the engine to the browser page: small JavaScript functions reach the window, the
 * console and IndexedDB, and the C++ functions wrap them. Callbacks for visibility, frames and
 * syncing are held in file-level variables, because the browser calls back through plain
 * functions. A folder is mounted first, which loads its stored files. Later syncs copy it back,
 * and ft_web_sync_done receives the outcome of both.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

#include <stdexcept>

namespace platform::web {

namespace {

// clang-format off
EM_JS(char*, ft_query_string, (), {
    const text = window.location.search || "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(int, ft_inner_width, (), { return window.innerWidth | 0; });
EM_JS(int, ft_inner_height, (), { return window.innerHeight | 0; });
EM_JS(void, ft_console, (int error, const char* line), {
    (error ? console.error : console.log)(UTF8ToString(line));
});
EM_JS(void, ft_publish, (const char* name, double value), {
    window.fingertip = window.fingertip || {};
    window.fingertip[UTF8ToString(name)] = value;
});
// The time is stored before the page's hook runs, so the hook can read it.
EM_JS(void, ft_first_frame, (), {
    window.fingertip = window.fingertip || {};
    window.fingertip.firstFrame = performance.now();
    if (typeof window.fingertipFirstFrame === "function") window.fingertipFirstFrame();
});
// A failing mkdir is ignored, as the folder may already exist. Passing true to syncfs loads from
// IndexedDB into memory; ft_sync passes false for the other direction.
EM_JS(void, ft_mount, (const char* path), {
    const dir = UTF8ToString(path);
    try { FS.mkdir(dir); } catch (e) {}
    try {
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        _ft_web_sync_done(1, 0);
        return;
    }
    FS.syncfs(true, function(err) { _ft_web_sync_done(1, err ? 0 : 1); });
});
EM_JS(void, ft_sync, (), {
    FS.syncfs(false, function(err) { _ft_web_sync_done(0, err ? 0 : 1); });
});
// clang-format on

std::function<void(bool)> visibility;
std::function<bool()> animationFrame;

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (visibility) visibility(event->hidden != 0);
    return EM_FALSE;
}

void AnimationFrame() {
    if (animationFrame && !animationFrame()) {
        emscripten_cancel_main_loop();
        // Cleared only after the function has returned, so it is not destroyed while running, and
        // what it captured is released.
        animationFrame = {};
    }
}

// The IndexedDB copy: one sync at a time, the requests made meanwhile folded into the next.
struct SyncState {
    std::function<void(bool, const std::string&)> ready;
    bool running = false;
    bool wanted = false;
    bool failureLogged = false;
    // Callbacks waiting for the copy that is running (those that came before it started) or the next.
    std::vector<std::function<void()>> afterRunning;
    std::vector<std::function<void()>> afterNext;
};
SyncState sync;

void StartSync() {
    sync.running = true;
    sync.wanted = false;
    // Callbacks move over before the copy starts; one added from here on waits for the following
    // copy.
    sync.afterRunning.insert(sync.afterRunning.end(), std::make_move_iterator(sync.afterNext.begin()),
                             std::make_move_iterator(sync.afterNext.end()));
    sync.afterNext.clear();
    ft_sync();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ft_web_sync_done(int mounting, int ok) {
    if (mounting) {
        // Moved out before the call, so ready runs once and its captures are freed afterwards.
        auto ready = std::move(sync.ready);
        if (ready) ready(ok != 0, ok ? std::string() : "IndexedDB cannot be read here");
        return;
    }
    sync.running = false;
    // Warns once per run of failures: with fail, fail, success, fail, only the first and the last
    // are logged.
    if (!ok && !sync.failureLogged) {
        Debug::LogWarning("web: the saved game cannot be copied to IndexedDB; it stays in memory and the next save "
                          "tries again");
        sync.failureLogged = true;
    } else if (ok) {
        sync.failureLogged = false;
    }
    // Taken out before StartSync, which fills afterRunning with the next copy's callbacks;
    // otherwise those would run too early.
    auto done = std::move(sync.afterRunning);
    sync.afterRunning.clear();
    // The next copy starts before the callbacks run, so a RequestSync made by one of them is
    // folded into a further copy. The callbacks run after a failed copy as well.
    if (sync.wanted || !sync.afterNext.empty()) StartSync();
    for (auto& f : done) f();
}

// For the page's tests: a callback that throws, run the way the engine runs every callback. 1 when
// the engine caught it and the page goes on (exceptions are on in this build).
extern "C" EMSCRIPTEN_KEEPALIVE int ft_web_throw_in_callback() {
    bool after = false;
    Engine::Guard("web test callback", [] { throw std::runtime_error("thrown on purpose by the page's test"); });
    after = true;
    return after ? 1 : 0;
}

std::string QueryString() {
    // The JavaScript side allocated this string with _malloc, so it is freed here once copied.
    char* text = ft_query_string();
    std::string out(text);
    std::free(text);
    return out;
}

void InnerSize(int& width, int& height) {
    width = ft_inner_width();
    height = ft_inner_height();
}

// Scales InnerSize's CSS pixels to device pixels: a width of 400 at a ratio of 3 covers 1200.
double PixelRatio() { return emscripten_get_device_pixel_ratio(); }

void ConsoleLog(const std::string& line) { ft_console(0, line.c_str()); }
void ConsoleError(const std::string& line) { ft_console(1, line.c_str()); }

void OnVisibilityChange(std::function<void(bool hidden)> changed) {
    // Only one callback is kept; a later call replaces it.
    visibility = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
}

void RunAnimationFrames(std::function<bool()> frame) {
    animationFrame = std::move(frame);
    // 0 frames per second: the browser's animation frames drive the loop; main returns at once.
    emscripten_set_main_loop(AnimationFrame, 0, 0);
}

double NowMillis() { return emscripten_get_now(); }

void FirstFrameDrawn() { ft_first_frame(); }
void Publish(const char* name, double value) { ft_publish(name, value); }

void PersistentFolder::Mount(const std::string& path, std::function<void(bool ok, const std::string& error)> ready) {
    // Stored before mounting, because a failed mount reports back at once, before Mount returns.
    sync.ready = std::move(ready);
    ft_mount(path.c_str());
}

void PersistentFolder::RequestSync() {
    // Three requests during one copy set the same flag and lead to a single further copy.
    if (sync.running) {
        sync.wanted = true;
        return;
    }
    StartSync();
}

void PersistentFolder::AfterSync(std::function<void()> done) {
    // Joins the next copy even while one is running, since that one may have begun before the
    // caller's latest writes.
    sync.afterNext.push_back(std::move(done));
    if (!sync.running) StartSync();
    else sync.wanted = true;
}

}  // namespace platform::web
