// Asset costs: loading one level's atlas from PNG files (two 1024 x 768 pictures and a few patches),
// the memory it holds and whether unloading gives it back; synthesising the investigation sounds.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "investigation/services/InvestigationSounds.h"
#include "knife/KnifeSoundRecipes.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Engine.h"
#include "platform/sdl/SdlPngAtlases.h"
#include "platform/sdl/SdlPngSprites.h"

namespace {

// Serves twice: as the folder below the root that WriteLevel fills and as the name the atlas is
// loaded by, so both must stay the same text.
constexpr const char* kLevel = "book1/atlas/chapter1/level1";

// Owns a fresh folder and deletes it with its contents at the end. The path stays empty when the
// folder could not be made, which users must test before writing.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place, so it needs a string it may write to.
        std::string pattern = (std::filesystem::temp_directory_path() / "ft-asset-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Soft gradients with some texture, so the files compress like painted pictures rather than flat fills.
platform::Sprite Picture(const std::string& name, int w, int h, int seed) {
    platform::Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    // Four bytes per pixel: a 1024 x 768 picture takes 3,145,728 bytes, or 3 MiB.
    s.Pixels().resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    uint32_t noise = 2463534242u + static_cast<uint32_t>(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // One xorshift step. The same seed gives the same picture in every run, so the files
            // to decode do not vary. The state must not be zero, as it would then stay zero.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            uint8_t* p =
                s.Pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            // The column sets the base and three noise bits add 0 to 7: at x = 512 of 1024 the
            // base is 512 * 255 / 1024 = 127.
            p[0] = static_cast<uint8_t>(x * 255 / w + (noise & 7));
            p[1] = static_cast<uint8_t>(y * 255 / h + ((noise >> 3) & 7));
            p[2] = static_cast<uint8_t>((x + y + seed * 40) & 255);
            p[3] = 255;
        }
    }
    return s;
}

// Writes 6.14 MiB of pixels in all: two pictures of 3 MiB and four patches of 36,864 bytes. After
// a failed write the rest are skipped and the result is false.
bool WriteLevel(const std::filesystem::path& root) {
    const auto level = root / kLevel;
    bool ok = platform::WritePng(level / "1.png", Picture("1", 1024, 768, 1)) &&
              platform::WritePng(level / "2.png", Picture("2", 1024, 768, 2));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "point" + std::to_string(i);
        ok = ok && platform::WritePng(level / "patch" / (name + ".png"), Picture(name, 96, 96, 10 + i));
    }
    return ok;
}

// The second number in statm is the resident size in pages; 256 pages of 4096 bytes make 1 MiB. An
// unreadable file gives 0.
double RssMiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void TrimHeap() {
#if defined(__GLIBC__)
    // Lets freed pixel buffers leave the process, so RSS shows what unloading gave back.
    ::malloc_trim(0);
#endif
}

void BM_LoadLevelAtlas(benchmark::State& state) {
    TempFolder folder;
    if (folder.path.empty() || !WriteLevel(folder.path)) {
        state.SkipWithError("cannot write the level's pictures");
        return;
    }
    platform::Engine engine;
    platform::RegisterPngAtlases(folder.path);
    // Overwritten in each iteration, so the counters show the last one and not a mean.
    double pixelBytes = 0, before = 0, loaded = 0, after = 0, released = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Returns memory freed earlier to the system first, so that it does not count in the
        // figure before loading.
        TrimHeap();
        before = RssMiB();
        state.ResumeTiming();

        // The one step on the clock; measuring and unloading happen while timing is paused.
        auto atlas = platform::Resources::Load<platform::SpriteAtlas>(kLevel);
        benchmark::DoNotOptimize(atlas.get());

        state.PauseTiming();
        loaded = RssMiB();
        pixelBytes = 0;
        if (atlas) {
            for (const auto& s : atlas->sprites()) pixelBytes += static_cast<double>(s->Pixels().size());
        }
        // The handle is dropped before the unloading, since an atlas still held here would be in
        // use.
        atlas.reset();
        released = platform::Resources::UnloadUnusedAssets();
        TrimHeap();
        after = RssMiB();
        state.ResumeTiming();
    }
    state.counters["pixel_MiB"] = pixelBytes / (1024.0 * 1024.0);
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_loaded_MiB"] = loaded;
    state.counters["rss_after_unload_MiB"] = after;
    state.counters["released_assets"] = released;
}
BENCHMARK(BM_LoadLevelAtlas)->Unit(benchmark::kMillisecond);

// Makes and renders every clip of a game's table, each iteration.
template <class Names, class Make>
void SynthesiseAll(benchmark::State& state, const Names& names, Make make) {
    double samples = 0;
    for (auto _ : state) {
        // Starts again each iteration, so the counter tells the length of one pass however many
        // are run.
        samples = 0;
        for (std::string_view name : names) {
            // The clip is freed at the end of each round, so the time includes releasing its
            // samples.
            auto clip = make(name);
            samples += static_cast<double>(clip->Samples().size());
            benchmark::DoNotOptimize(clip.get());
        }
    }
    // Counts 44,100 samples to the second: 441,000 samples are 10 seconds.
    state.counters["seconds_of_sound"] = samples / 44100.0;
}

void BM_SynthesiseInvestigationSounds(benchmark::State& state) {
    SynthesiseAll(state, investigation::kInvestigationSoundNames, investigation::MakeInvestigationSound);
}
BENCHMARK(BM_SynthesiseInvestigationSounds)->Unit(benchmark::kMillisecond);

// What synthesising the knife game's sounds costs (the music loop is most of it); a run pays it
// for a clip on its first play.
void BM_SynthesiseKnifeSounds(benchmark::State& state) {
    SynthesiseAll(state, knife::kKnifeSoundNames, knife::MakeKnifeSound);
}
BENCHMARK(BM_SynthesiseKnifeSounds)->Unit(benchmark::kMillisecond);

void BM_SynthesiseOneSound(benchmark::State& state) {
    // The benchmark's argument is an index into the name table; the label below shows the name in
    // its place.
    const std::string_view name = investigation::kInvestigationSoundNames[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(name));
    for (auto _ : state) {
        auto clip = investigation::MakeInvestigationSound(name);
        benchmark::DoNotOptimize(clip.get());
    }
}
// DenseRange includes its upper end, hence the size minus one; a name added to the table gets a
// run without a change here.
BENCHMARK(BM_SynthesiseOneSound)
    ->DenseRange(0, static_cast<int>(investigation::kInvestigationSoundNames.size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
