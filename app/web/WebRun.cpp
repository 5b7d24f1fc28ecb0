#include "app/web/WebRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bots/BotFactory.h"
#include "app/bots/KnifeBot.h"
#include "app/bots/LevelWatch.h"
#include "app/cli/QueryOptions.h"
#include "app/runs/AppSession.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Debug.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/sdl/SdlAdOverlay.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/WebPage.h"

namespace app {

namespace {

namespace web = platform::web;

// The store's folder is kept in IndexedDB; the data folder (analytics, ad traces) lives as long as
// the page, so an event log does not go to IndexedDB on every event.
constexpr const char* kStoreFolder = "/persist";
constexpr const char* kDataFolder = "/data";
// A frame of the browser runs at most this many game frames; time beyond that (a slow phone, a
// debugger stop) is dropped rather than caught up.
constexpr int kMaxTicksPerFrame = 4;

// The canvas draws at most this many pixels per CSS pixel; the page's style stretches it over the
// whole page. A phone at 3 device pixels per CSS pixel then draws 4/9 of its pixels: the pictures
// stay sharp at arm's length and the frame keeps its rate (the browser's compositor and, without a
// graphics chip, its software rasteriser pay for every pixel of every frame).
constexpr double kMaxPixelRatio = 2;

// The canvas's drawing size for the page as it is now.
platform::PixelSize CanvasSize() {
    int width = 0, height = 0;
    web::InnerSize(width, height);
    return platform::CanvasPixels(width, height, web::PixelRatio(), kMaxPixelRatio);
}

platform::SdlWindowOptions PageWindow() {
    platform::SdlWindowOptions o;
    const platform::PixelSize size = CanvasSize();
    o.width = size.width;
    o.height = size.height;
    o.headless = false;
    o.sizeInPixels = true;
    return o;
}

class WebApp {
public:
    explicit WebApp(QueryOptions query)
        : query_(std::move(query)),
          options_(query_.options),
          window_(PageWindow()),
          session_(options_, haptics_, /*inWindow=*/true),
          renderer_(window_),
          events_(window_) {
        platform::Engine& engine = session_.engine();
        if (query_.log) {
            const platform::PrefValues& values = session_.prefs().Values();
            web::ConsoleLog("prefs " + nlohmann::json{{"ints", values.ints}, {"strings", values.strings}}.dump());
            platform::AppEventsSdk::Current().onLine = [](const std::string& line) { web::ConsoleLog("analytics " + line); };
            engine.input().pointerFed = [this](bool down, platform::Vector2 at) {
                if (down == fingerDown_) return;
                fingerDown_ = down;
                web::ConsoleLog("input " + nlohmann::json{{"type", down ? "down" : "up"}, {"x", at.x}, {"y", at.y}}.dump());
            };
        }
        if (query_.log) {
            watch_.emplace([](const std::string& kind, const std::string& json) { web::ConsoleLog(kind + " " + json); });
        }
        if (options_.autoplay) {
            BotSetup setup;
            setup.seed = options_.seed;
            bot_ = MakeBot(GameOf(options_.game), setup);
        } else if (query_.log && GameOf(options_.game) == scenes::Game::Knife) {
            // The player's hands: the bot only counts the slices, for the page's tests.
            auto counter = std::make_unique<KnifeBot>();
            counter->enabled = false;
            slices_ = counter.get();
            bot_ = std::move(counter);
        }
        if (options_.autoplay && GameOf(options_.game) == scenes::Game::Knife) slices_ = static_cast<KnifeBot*>(bot_.get());
        // While a bot plays, the finger only closes ads.
        events_.pointerToGame = !options_.autoplay;
        events_.interceptPress = [this](platform::Vector2 at) {
            const platform::Letterbox area = window_.gameArea();
            return overlay_.HandlePress(platform::AdMediationSdk::Current(), at, area.width, area.height);
        };
        renderer_.overlay = [this](const platform::Letterbox& area) {
            return std::vector<platform::DrawList>{
                haptics_.Flash(area.width, area.height),
                overlay_.Build(platform::AdMediationSdk::Current(), area.width, area.height)};
        };
        // The bars are the page's own colour (its background, the shell's theme colour): the game's
        // edges stretched over them would read the drawn frame back from the graphics card every
        // frame, which a browser pays for with a stall of its whole pipeline.
        renderer_.barArt = false;
        events_.onExposed = [this] { renderer_.Invalidate(); };
        // The page hidden (another tab, the phone locked) is the window losing focus: the game pauses,
        // the store is written (the pause hook) and copied to IndexedDB at once, as the tab may be
        // closed from there.
        web::OnVisibilityChange([this](bool hidden) {
            session_.engine().SetPaused(hidden);
            if (hidden) web::PersistentFolder::RequestSync();
        });
        session_.Start();
        last_ = web::NowMillis();
        pending_ = session_.FrameMicros();
    }

    // One animation frame of the page; false once the run is over.
    bool Frame() {
        platform::Engine& engine = session_.engine();
        const double now = web::NowMillis();
        // A new size (the phone turned, the browser zoomed) resizes the canvas; the same size leaves
        // it alone, as setting a canvas's size clears and reallocates its drawing buffer.
        const platform::PixelSize size = CanvasSize();
        if (size.width != window_.pixelWidth() || size.height != window_.pixelHeight()) {
            window_.Resize(size.width, size.height);
        }
        const int64_t elapsed = std::clamp<int64_t>(static_cast<int64_t>((now - last_) * 1000.0), 0, 1000000);
        last_ = now;
        // The game runs in frames of the length it asked for (35 a second for the knife game), as
        // many as the time since the last animation frame holds: the same frames as a headless run.
        // Input is taken only before a game frame, so a press and its release a browser frame later
        // are two game frames, as on the desktop.
        const int64_t frame = session_.FrameMicros();
        if (!engine.paused()) pending_ += elapsed;
        if (pending_ >= frame || engine.paused()) {
            if (!events_.Pump(engine) || engine.quitRequested()) return Finish();
        }
        if (engine.paused()) return true;
        const double tickStart = web::NowMillis();
        for (int ticks = 0; pending_ >= frame && ticks < kMaxTicksPerFrame && !RunOver(); ++ticks) {
            if (bot_) bot_->BeforeFrame();
            engine.Tick(frame);
            if (bot_) bot_->AfterFrame();
            if (watch_) watch_->AfterFrame();
            pending_ -= frame;
            gameMicros_ += frame;
            ++ticks_;
        }
        pending_ = std::min(pending_, frame);
        const double drawStart = web::NowMillis();
        tickMillis_ += drawStart - tickStart;
        audio_.SetSuspended(platform::AdMediationSdk::Current().Running().has_value());
        audio_.Update();
        renderer_.DrawFrame();
        drawMillis_ += web::NowMillis() - drawStart;
        ++frames_;
        if (frames_ == 1) web::FirstFrameDrawn();
        Publish();
        // What the store wrote into the page's file system goes on to IndexedDB after this frame.
        if (session_.prefs().WritesCompleted() != writesSynced_) {
            writesSynced_ = session_.prefs().WritesCompleted();
            web::PersistentFolder::RequestSync();
        }
        if (RunOver()) return Finish();
        return true;
    }

private:
    bool RunOver() const {
        return options_.seconds > 0 && gameMicros_ >= platform::Time::SecondsToMicros(options_.seconds);
    }

    void Publish() const {
        web::Publish("frames", static_cast<double>(frames_));
        web::Publish("ticks", static_cast<double>(ticks_));
        web::Publish("gameSeconds", static_cast<double>(gameMicros_) / 1e6);
        web::Publish("tickMillis", tickMillis_);
        web::Publish("drawMillis", drawMillis_);
        if (slices_) web::Publish("slices", slices_->stats().slices);
        // The game area in game pixels (those of the input and level lines).
        const platform::Letterbox area = window_.gameArea();
        web::Publish("areaWidth", area.width);
        web::Publish("areaHeight", area.height);
        // Where it sits in the canvas's pixels (the bars' widths); the canvas's own size is its
        // width and height.
        web::Publish("areaX", area.x);
        web::Publish("areaY", area.y);
    }

    // The run is over: the store is written and in IndexedDB before the summary line, so a test that
    // reads the line may reload at once.
    bool Finish() {
        session_.prefs().Flush();
        web::PersistentFolder::AfterSync([this] {
            const float seconds = static_cast<float>(gameMicros_) / 1e6f;
            std::string line;
            if (bot_ && options_.autoplay) line = bot_->ReportJson(seconds);
            if (line.empty()) {
                platform::Debug::Log("web: the run ended after " + std::to_string(seconds) + " s of game time");
            } else if (query_.log) {
                web::ConsoleLog("summary " + line);
            } else {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            }
            web::Publish("finished", 1);
        });
        return false;
    }

    QueryOptions query_;
    const AppOptions& options_;
    platform::SdlWindow window_;
    platform::SdlHaptics haptics_;
    AppSession session_;
    platform::SdlRenderer renderer_;
    platform::SdlAudio audio_;
    platform::SdlAdOverlay overlay_;
    platform::SdlEvents events_;
    std::unique_ptr<Bot> bot_;
    // The knife bot, playing or only counting, whose slices the page publishes.
    KnifeBot* slices_ = nullptr;
    std::optional<LevelWatch> watch_;
    bool fingerDown_ = false;
    double last_ = 0;
    int64_t pending_ = 0;
    int64_t gameMicros_ = 0;
    int64_t frames_ = 0;
    int64_t ticks_ = 0;
    double tickMillis_ = 0;
    double drawMillis_ = 0;
    int writesSynced_ = 0;
};

}  // namespace

int RunWeb() {
    QueryOptions query = ParseQuery(web::QueryString());
    for (const std::string& problem : query.problems) web::ConsoleError("fingertip: " + problem);
    query.options.dataDir = kDataFolder;
    query.options.prefsFile = std::string(kStoreFolder) + "/prefs.json";
    if (!platform::EnsureFolder(kDataFolder)) return 1;
    // The store reads its file once IndexedDB has filled the folder.
    web::PersistentFolder::Mount(kStoreFolder, [query = std::move(query)](bool ok, const std::string& error) mutable {
        if (!ok) platform::Debug::LogWarning("web: " + error + "; the game is kept for this visit only");
        // Lives as long as the page.
        WebApp* app = new WebApp(std::move(query));
        web::RunAnimationFrames([app] { return app->Frame(); });
    });
    return 0;
}

}  // namespace app
