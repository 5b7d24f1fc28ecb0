// A frame of the investigation game in which the player model saves (a coin, a life, an unlock):
// what the frame pays, with the durable write timed on the store's writer thread beside it, and the
// old durable save for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "bench/BenchFolders.h"
#include "app/runs/AppSession.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/services/Haptics.h"

namespace {

using bench::FreshDataDir;

// The investigation game up to its home screen, its player model loaded from a real store file.
struct InvestigationSession {
    InvestigationSession() {
        dir = FreshDataDir("save-bench");
        options.headless = true;
        options.game = "investigation";
        options.dataDir = dir.string();
        session = std::make_unique<app::AppSession>(options, haptics);
        session->Start();
        for (int i = 0; i < 60 * 10 && !Model(); ++i) Frame();
    }
    ~InvestigationSession() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Frame() { session->engine().Tick(session->FrameMicros()); }
    investigation::PlayerModel* Model() const {
        if (!investigation::MgrGame::ins || !investigation::MgrGame::ins->playerModel) return nullptr;
        return investigation::MgrGame::ins->playerModel.get();
    }
    platform::PrefStore& Store() const { return platform::PlayerPrefs::Current(); }

    std::filesystem::path dir;
    app::AppOptions options;
    platform::RecordingHaptics haptics;
    std::unique_ptr<app::AppSession> session;
};

// Runs `frame(session, model)` as the timed loop of an investigation session up to its home screen,
// with the log silenced, and reports the writer thread's side beside it: microseconds per durable
// write, and how many snapshots it wrote.
template <class Frame>
void TimeWithWriter(benchmark::State& state, Frame frame) {
    auto previous = platform::Debug::SetSink([](platform::LogLevel, std::string_view) {});
    InvestigationSession s;
    investigation::PlayerModel* model = s.Model();
    if (!model) {
        state.SkipWithError("no player model");
        platform::Debug::SetSink(previous);
        return;
    }
    platform::PrefStore& store = s.Store();
    store.Flush();
    const int writesBefore = store.WritesCompleted();
    const int64_t microsBefore = store.WriterMicros();
    for (auto _ : state) frame(s, *model);
    store.WaitForWrites();
    const int writes = store.WritesCompleted() - writesBefore;
    const int64_t micros = store.WriterMicros() - microsBefore;
    state.counters["writer_writes"] = writes;
    state.counters["writer_us_per_write"] = writes > 0 ? static_cast<double>(micros) / writes : 0.0;
    platform::Debug::SetSink(previous);
}

// What a frame pays for a coin change saved by the player model: the fields set, the snapshot handed
// to the writer, the change event, the end-of-frame hand-off (nothing left to hand).
void BM_PlayerModelSave_FramePath(benchmark::State& state) {
    TimeWithWriter(state, [](InvestigationSession& s, investigation::PlayerModel& model) {
        ++model.coin;
        model.Save();
        s.Store().EndOfFrame();
    });
}
BENCHMARK(BM_PlayerModelSave_FramePath)->Unit(benchmark::kMicrosecond);

// A whole frame of the home screen, with and without a save in it (the second argument).
void BM_InvestigationFrame(benchmark::State& state) {
    const bool saves = state.range(0) != 0;
    TimeWithWriter(state, [saves](InvestigationSession& s, investigation::PlayerModel& model) {
        if (saves) {
            ++model.coin;
            model.Save();
        }
        s.Frame();
    });
}
BENCHMARK(BM_InvestigationFrame)->ArgName("saves")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same change saved durably, as every save did before: the frame waits for the disk.
void BM_PlayerModelSave_Durable(benchmark::State& state) {
    TimeWithWriter(state, [](InvestigationSession&, investigation::PlayerModel& model) {
        ++model.coin;
        model.Save();
        platform::PlayerPrefs::Flush();
    });
}
// The frame thread sleeps while the writer works: wall time is what the frame loses.
BENCHMARK(BM_PlayerModelSave_Durable)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
