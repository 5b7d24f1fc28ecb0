// The investigation level as a window shows it, in the software renderer at 540 x 960, beside its
// bare anchor in the same run: SDL2 alone drawing the same frame carefully (what covers its pixels
// without blending, the pictures copied from display-size textures). And the longest frame of a
// level start as a player sees it: from the level list through the loading screen into play,
// each frame ticked, drawn when it changed and paced in real time, as the window's loop does.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/runs/AppSession.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelLoading.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/services/Haptics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/DrawList.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool LevelPlaying() {
    auto* game = investigation::MgrGame::ins.get();
    auto* model = game ? game->gameModel.get() : nullptr;
    return model && model->state == investigation::GameModel::State::Play;
}

// A headless investigation session in a fresh data folder, and a software window of the game's size.
struct Session {
    explicit Session(bool openLevel) {
        previous = Debug::SetSink([](LogLevel, std::string_view) {});
        dir = std::filesystem::temp_directory_path() /
              ("ft-level-draw-" + std::to_string(Clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(dir);
        app::AppOptions options;
        options.headless = true;
        options.game = "investigation";
        options.splash = "native";
        if (openLevel) options.level = investigation::MgrGame::LevelRef{0, 0, 0};
        options.dataDir = dir.string();
        session = std::make_unique<app::AppSession>(options, haptics);
        session->Start();
    }
    ~Session() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        Debug::SetSink(previous);
    }
    Engine& engine() { return session->engine(); }

    std::function<void(LogLevel, std::string_view)> previous;
    std::filesystem::path dir;
    RecordingHaptics haptics{false};
    std::unique_ptr<app::AppSession> session;
};

// Opens the level and plays two seconds more, so the frame is the still level a player looks at,
// not the screen's fade-in over it.
bool OpenLevel(Session& s) {
    for (int i = 0; i < 60 * 30 && !LevelPlaying(); ++i) s.engine().Tick(s.session->FrameMicros());
    const int settle = static_cast<int>(2'000'000 / std::max<int64_t>(1, s.session->FrameMicros()));
    for (int i = 0; i < settle && LevelPlaying(); ++i) s.engine().Tick(s.session->FrameMicros());
    return LevelPlaying();
}

void BM_InvestigationLevelDrawn(benchmark::State& state) {
    Session s(true);
    if (!OpenLevel(s)) {
        state.SkipWithError("the level did not open");
        return;
    }
    SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
    SdlRenderer renderer(window);
    const auto first = Clock::now();
    renderer.DrawFrame();
    const double cold = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    for (auto _ : state) {
        if (auto* model = investigation::MgrGame::ins->gameModel.get()) model->timeGame = 10;
        renderer.DrawFrame();
    }
    state.counters["first_frame_ms"] = cold;
}
BENCHMARK(BM_InvestigationLevelDrawn)->Unit(benchmark::kMillisecond);

// SDL2 alone, drawing what the level's frame holds, carefully: the canvases' items as rectangles,
// opaque ones without blending, the pictures from display-size textures made once, the texts from
// textures of the game's font made once. The frame's content is taken from the game once; the
// loop is SDL calls only.
void BM_BareLevelPicture(benchmark::State& state) {
    Session s(true);
    if (!OpenLevel(s)) {
        state.SkipWithError("the level did not open");
        return;
    }
    SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
    SDL_Renderer* r = window.renderer();
    Input::SetScreenSize(kWidth, kHeight);
    const DrawList list = UIDrawList::Build();
    struct Blit {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
        SDL_Color color{};
        bool blend = false;
    };
    std::vector<Blit> blits;
    // A game frame of the same items, read back once: each text and small image is cut from it
    // into a texture of its own, as a program with its texts and icons baked would hold them.
    SdlRenderer game(window);
    game.DrawFrame();
    std::vector<uint8_t> shot = window.ReadPixels();
    for (const DrawItem& item : list.items) {
        const Rect b = item.Bounds();
        SDL_Rect rect{static_cast<int>(b.x), kHeight - static_cast<int>(b.yMax()), static_cast<int>(b.width),
                      static_cast<int>(b.height)};
        if (item.clip) {
            SDL_Rect clip{static_cast<int>(item.clip->x), kHeight - static_cast<int>(item.clip->yMax()),
                          static_cast<int>(item.clip->width), static_cast<int>(item.clip->height)};
            SDL_Rect cut;
            if (!SDL_IntersectRect(&rect, &clip, &cut)) continue;
            rect = cut;
        }
        SDL_Rect screen{0, 0, kWidth, kHeight}, on;
        if (!SDL_IntersectRect(&rect, &screen, &on) || on.w < 1 || on.h < 1) continue;
        rect = on;
        Blit blit;
        blit.rect = rect;
        const Color c = item.color;
        blit.color = SDL_Color{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                               static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(c.a * 255)};
        const bool picture = item.sprite && item.sprite->width * item.sprite->height >= 256 * 256 &&
                             item.sprite->Pixels().size() ==
                                 static_cast<size_t>(item.sprite->width) * static_cast<size_t>(item.sprite->height) * 4;
        if (item.kind == DrawItem::Kind::Mesh && !item.sprite && !item.renderTexture) {
            blit.blend = blit.color.a != 255;  // a plain fill
        } else if (picture) {
            // The picture scaled once to the size it shows at, copied without blending.
            const std::vector<uint8_t>& px = item.sprite->Pixels();
            SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), item.sprite->width,
                                                                   item.sprite->height, 32, item.sprite->width * 4,
                                                                   SDL_PIXELFORMAT_RGBA32);
            SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(from, nullptr, to, nullptr);
            blit.texture = SDL_CreateTextureFromSurface(r, to);
            SDL_SetTextureBlendMode(blit.texture, SDL_BLENDMODE_NONE);
            SDL_FreeSurface(from);
            SDL_FreeSurface(to);
        } else {
            // Text and icons: baked, blended over what is below.
            SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
            for (int y = 0; y < rect.h; ++y) {
                std::copy_n(shot.data() + (static_cast<size_t>(rect.y + y) * kWidth + static_cast<size_t>(rect.x)) * 4,
                            static_cast<size_t>(rect.w) * 4, static_cast<uint8_t*>(to->pixels) + y * to->pitch);
            }
            blit.texture = SDL_CreateTextureFromSurface(r, to);
            SDL_SetTextureBlendMode(blit.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(to);
            blit.blend = true;
        }
        blits.push_back(blit);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Blit& b : blits) {
            if (b.texture) {
                SDL_RenderCopy(r, b.texture, nullptr, &b.rect);
            } else {
                SDL_SetRenderDrawBlendMode(r, b.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, b.color.r, b.color.g, b.color.b, b.color.a);
                SDL_RenderFillRect(r, &b.rect);
            }
        }
        SDL_RenderFlush(r);
    }
    for (Blit& b : blits) {
        if (b.texture) SDL_DestroyTexture(b.texture);
    }
    state.counters["items"] = static_cast<double>(blits.size());
}
BENCHMARK(BM_BareLevelPicture)->Unit(benchmark::kMillisecond);

// A level started from the home screen as a player starts one: the loading screen, then the game
// screen until play has run a second. Every frame is ticked and drawn when it changed, paced to the
// game's rate in real time (the pictures are painted on a worker meanwhile, as in a window); the
// figure is the longest frame of the game's own work (tick and draw, not the wait).
void BM_LevelStartLongestFrame(benchmark::State& state) {
    investigation::MgrSprite::paintAhead = state.range(0) != 0;
    // Beside the wall time, the frame thread's CPU time: on a loaded machine the wall time of a
    // frame also holds the time other work took the core away (and the wait for the painter).
    auto cpuMillis = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    double longest = 0, longestCpu = 0, drawnFrames = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Session s(false);
        SdlWindow window(SdlWindowOptions{kWidth, kHeight, true, "bench"});
        SdlRenderer renderer(window);
        Engine& engine = s.engine();
        // Past the launch splash, settled on the home screen.
        auto home = [] {
            return investigation::MgrFrame::ins &&
                   investigation::MgrFrame::Get<investigation::FrameHome>().gameObject().activeInHierarchy();
        };
        for (int i = 0; i < 60 * 30 && !home(); ++i) engine.Tick(s.session->FrameMicros());
        for (int i = 0; i < 60 * 2; ++i) {
            engine.Tick(s.session->FrameMicros());
            renderer.DrawFrameIfChanged();
        }
        auto* mgr = investigation::MgrGame::ins.get();
        if (!mgr || !investigation::MgrFrame::ins) {
            state.SkipWithError("no investigation screens");
            return;
        }
        // The day's gift, collected or not, is not over the level list a level starts from; with
        // gift set it stays up over the screens that follow, as for a player who leaves it open.
        auto& gift = investigation::MgrFrame::Get<investigation::FrameFirstOfDay>();
        if (state.range(1) == 0 && gift.gameObject().activeSelf()) gift.gameObject().SetActive(false);
        if (state.range(1) != 0 && !gift.gameObject().activeSelf()) {
            state.SkipWithError("the day's gift is not showing");
            return;
        }
        for (int i = 0; i < 60; ++i) {
            engine.Tick(s.session->FrameMicros());
            renderer.DrawFrameIfChanged();
        }
        mgr->selectBookIndex = 0;
        mgr->selectChapterIndex = 0;
        mgr->selectLevelIndex = 1;
        investigation::MgrFrame::Transition(investigation::MgrFrame::Get<investigation::FrameHome>(),
                                            investigation::MgrFrame::Get<investigation::FrameLevelLoading>(), 0, 0.6f);
        state.ResumeTiming();
        const int64_t frame = s.session->FrameMicros();
        int afterPlay = 0;
        for (int i = 0; i < 60 * 8 && afterPlay < 60; ++i) {
            const auto start = Clock::now();
            const double cpuStart = cpuMillis();
            engine.Tick(frame);
            const auto ticked = Clock::now();
            drawnFrames += renderer.DrawFrameIfChanged() ? 1 : 0;
            const auto end = Clock::now();
            longestCpu = std::max(longestCpu, cpuMillis() - cpuStart);
            if (std::getenv("FT_BENCH_FRAMES")) {
                std::fprintf(stderr, "frame %d: tick %.2f ms, draw %.2f ms\n", i,
                             std::chrono::duration<double, std::milli>(ticked - start).count(),
                             std::chrono::duration<double, std::milli>(end - ticked).count());
            }
            longest = std::max(longest, std::chrono::duration<double, std::milli>(end - start).count());
            ++frames;
            if (LevelPlaying()) ++afterPlay;
            std::this_thread::sleep_until(start + std::chrono::microseconds(frame));
        }
    }
    investigation::MgrSprite::paintAhead = false;
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["frames"] = frames;
    state.counters["drawn"] = drawnFrames;
}
BENCHMARK(BM_LevelStartLongestFrame)->ArgNames({"paint_ahead", "gift"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
