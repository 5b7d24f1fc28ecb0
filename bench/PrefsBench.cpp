// The preference store's costs: what a frame pays (set + EndOfFrame), a durable flush, encode, decode,
// load, and loading and saving stores of 1,000 and 100,000 keys.
#include "platform/prefs/PrefFile.h"
#include "platform/prefs/PrefStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using platform::PrefFile;
using platform::PrefStore;
using platform::PrefValues;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ft-prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// About what both games keep: the knife game's keys and the investigation game's.
void FillGameKeys(PrefStore& store) {
    for (const char* key : {"LEVEL", "MONEY", "FRUIT_SKIN", "SELECT_SKIN", "FRIST_TIME", "IsOnMusic", "IsOnSound",
                            "UnLockBook", "UnLockChapter", "UnLockLevel", "BookIndex", "ChapterIndex", "LevelIndex",
                            "Coin", "Live", "IsPlayAdUnlockHint"}) {
        store.SetInt(key, 1);
    }
    for (int skin = 1; skin <= 9; ++skin) store.SetInt("KINEF" + std::to_string(skin), skin == 1);
    store.SetString("LiveAddTime", "638412345678901234");
    store.SetString("GameStartTime", "638412339678901234");
}

PrefValues GameValues() {
    PrefValues v;
    for (const char* key : {"LEVEL", "MONEY", "FRUIT_SKIN", "SELECT_SKIN", "FRIST_TIME", "Coin", "Live"})
        v.ints[key] = 1;
    for (int skin = 1; skin <= 9; ++skin) v.ints["KINEF" + std::to_string(skin)] = skin == 1;
    v.strings["LiveAddTime"] = "638412345678901234";
    v.strings["GameStartTime"] = "638412339678901234";
    return v;
}

// The main thread's share of a frame that changed a value: the disk work is on the writer thread.
void BM_SetIntAndEndOfFrame(benchmark::State& state) {
    TempFolder folder;
    PrefStore store(folder.path / "prefs.json");
    FillGameKeys(store);
    int money = 0;
    for (auto _ : state) {
        store.SetInt("MONEY", ++money);
        store.EndOfFrame();
    }
    store.Flush();
    state.counters["writes"] = store.WritesCompleted();
}
BENCHMARK(BM_SetIntAndEndOfFrame);

// A durable write: what Flush, OnPause and OnQuit wait for.
void BM_SetIntAndFlush(benchmark::State& state) {
    TempFolder folder;
    PrefStore store(folder.path / "prefs.json");
    FillGameKeys(store);
    int money = 0;
    for (auto _ : state) {
        store.SetInt("MONEY", ++money);
        store.Flush();
    }
}
BENCHMARK(BM_SetIntAndFlush)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
    const PrefValues values = GameValues();
    for (auto _ : state) benchmark::DoNotOptimize(PrefFile::Encode(values));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    const std::string text = PrefFile::Encode(GameValues());
    std::string reason;
    for (auto _ : state) benchmark::DoNotOptimize(PrefFile::Decode(text, reason));
}
BENCHMARK(BM_Decode);

// Opening the store at start-up.
void BM_Load(benchmark::State& state) {
    TempFolder folder;
    const std::filesystem::path file = folder.path / "prefs.json";
    {
        PrefStore store(file);
        FillGameKeys(store);
    }
    for (auto _ : state) {
        PrefStore store(file);
        benchmark::DoNotOptimize(store.GetInt("LEVEL"));
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// Half ints, half strings, like a store that has grown over a long time.
PrefValues ManyValues(std::int64_t keys) {
    PrefValues v;
    for (std::int64_t i = 0; i < keys; ++i) {
        const std::string key = "key" + std::to_string(1000000 + i);
        if (i % 2 == 0) {
            v.ints.emplace_hint(v.ints.end(), key, static_cast<int>(i));
        } else {
            v.strings.emplace_hint(v.strings.end(), key, "value " + std::to_string(i));
        }
    }
    return v;
}

// Opening a store of that many keys: reading, checking and filling the values.
void BM_LoadKeys(benchmark::State& state) {
    TempFolder folder;
    const std::filesystem::path file = folder.path / "prefs.json";
    std::string error;
    if (!PrefFile(file).Write(ManyValues(state.range(0)), false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        PrefStore store(file);
        benchmark::DoNotOptimize(store.HasKey("key1000000"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One changed value saved durably: the whole file is encoded and written again.
void BM_SaveKeys(benchmark::State& state) {
    TempFolder folder;
    const std::filesystem::path file = folder.path / "prefs.json";
    std::string error;
    if (!PrefFile(file).Write(ManyValues(state.range(0)), false, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    PrefStore store(file);
    int value = 0;
    for (auto _ : state) {
        store.SetInt("key1000000", ++value);  // a key the store holds: a full store takes no new one
        store.Flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The writing happens on the store's writer thread while Flush waits: wall time is what counts.
BENCHMARK(BM_SaveKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeKeys(benchmark::State& state) {
    const PrefValues values = ManyValues(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(PrefFile::Encode(values));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EncodeKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DecodeKeys(benchmark::State& state) {
    const std::string text = PrefFile::Encode(ManyValues(state.range(0)));
    std::string reason;
    for (auto _ : state) benchmark::DoNotOptimize(PrefFile::Decode(text, reason));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DecodeKeys)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
