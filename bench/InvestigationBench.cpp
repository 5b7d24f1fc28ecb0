// The investigation game's own costs outside the level frame: showing the chapter list again after a
// level (its art kept by MgrSprite, or only the last atlas kept, as before the cache), and finding a
// screen by class through MgrFrame beside the walk over the screen root it replaced.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "BenchFolders.h"
#include "app/runs/AppSession.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSprite.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"

using namespace investigation;

namespace {

// A headless session on the investigation home screen.
class InvestigationSession {
public:
    explicit InvestigationSession(const std::string& name)
        : previous_(platform::Debug::SetSink([](platform::LogLevel, std::string_view) {})),
          dir_(bench::FreshDataDir(name)),
          session_(Options(dir_), haptics_) {
        session_.Start();
        for (int i = 0; i < 30 * 30 && !Ready(); ++i) Tick();
    }
    ~InvestigationSession() {
        platform::Debug::SetSink(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    InvestigationSession(const InvestigationSession&) = delete;
    InvestigationSession& operator=(const InvestigationSession&) = delete;

    static bool Ready() {
        return MgrFrame::ins && MgrSprite::ins && MgrGame::ins &&
               MgrFrame::Get<FrameHome>().gameObject().activeInHierarchy();
    }
    void Tick() { session_.engine().Tick(session_.FrameMicros()); }

private:
    static app::AppOptions Options(const std::filesystem::path& dir) {
        app::AppOptions options;
        options.headless = true;
        options.game = "investigation";
        options.dataDir = dir.string();
        return options;
    }

    platform::Debug::Sink previous_;
    std::filesystem::path dir_;
    platform::RecordingHaptics haptics_{false};
    app::AppSession session_;
};

// One visit: the list shown from home, every chapter's picture read as a window drawing it would,
// back home, and what the end of a level does (the resources let go of what nothing holds).
void BM_InvestigationChapterListVisit(benchmark::State& state) {
    InvestigationSession session("investigation-chapters");
    if (!InvestigationSession::Ready()) {
        state.SkipWithError("the investigation home screen did not show");
        return;
    }
    const bool kept = state.range(0) != 0;
    // Keeping only the atlas used last is what the game did before it kept a budget of them.
    if (!kept) MgrSprite::ins->atlases.budgetBytes(0);
    const int64_t paintedBefore = platform::Sprite::PaintedCount();
    for (auto _ : state) {
        FrameChapterList& list = MgrFrame::Get<FrameChapterList>();
        list.bookIndex = 0;
        MgrFrame::Transition(MgrFrame::Get<FrameHome>(), list, 0, 0);
        session.Tick();
        session.Tick();
        for (const auto& cell : list.cellList) {
            if (cell && cell->ImageChaper && cell->ImageChaper->sprite()) {
                benchmark::DoNotOptimize(cell->ImageChaper->sprite()->Pixels().data());
            }
        }
        MgrFrame::Transition(list, MgrFrame::Get<FrameHome>(), 0, 0);
        session.Tick();
        session.Tick();
        platform::Resources::UnloadUnusedAssets();
    }
    state.counters["painted_per_visit"] = static_cast<double>(platform::Sprite::PaintedCount() - paintedBefore) /
                                          static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["kept_MB"] = static_cast<double>(MgrSprite::ins->atlases.heldBytes()) / (1 << 20);
}
BENCHMARK(BM_InvestigationChapterListVisit)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InvestigationScreenLookup(benchmark::State& state) {
    InvestigationSession session("investigation-lookup");
    if (!InvestigationSession::Ready()) {
        state.SkipWithError("the investigation home screen did not show");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(&MgrFrame::Get<FrameGame>());
}
BENCHMARK(BM_InvestigationScreenLookup);

// What every lookup cost before: a walk over everything below the screen root.
void BM_InvestigationScreenWalk(benchmark::State& state) {
    InvestigationSession session("investigation-walk");
    if (!InvestigationSession::Ready()) {
        state.SkipWithError("the investigation home screen did not show");
        return;
    }
    for (auto _ : state) {
        FrameGame* found = nullptr;
        for (FrameBase* screen : MgrFrame::ins->GetComponentsInChildren<FrameBase>(true)) {
            if ((found = dynamic_cast<FrameGame*>(screen)) != nullptr) break;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_InvestigationScreenWalk);

}  // namespace
