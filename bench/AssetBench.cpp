// Asset costs: loading one level's atlas from the PNG files `--write-assets` writes (two 1024 x 768
// pictures), the memory it holds and whether unloading gives it back, beside painting the same
// pictures and beside libpng alone decoding the files; synthesising the sounds.
#include <benchmark/benchmark.h>

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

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
#include "scenes/Content.h"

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

// The level's pictures as the game paints them, written as `--write-assets` writes them: the real
// pictures, which compress as painted art does.
bool WriteLevel(const std::filesystem::path& root) {
    platform::Engine engine;
    scenes::RegisterContent(scenes::DefaultResourcesRoot());
    auto atlas = platform::Resources::Load<platform::SpriteAtlas>(kLevel);
    if (!atlas) return false;
    bool ok = true;
    for (const platform::SpritePtr& sprite : atlas->sprites()) {
        ok = ok && platform::WritePng(root / kLevel / (sprite->name + ".png"), *sprite);
    }
    return ok;
}

std::vector<std::filesystem::path> LevelFiles(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / kLevel)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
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

// Painting the same level's pictures from its book, as a run does when no PNG holds them.
void BM_GenerateLevelAtlas(benchmark::State& state) {
    platform::Engine engine;
    scenes::RegisterContent(scenes::DefaultResourcesRoot());
    for (auto _ : state) {
        auto atlas = platform::Resources::Load<platform::SpriteAtlas>(kLevel);
        if (!atlas) {
            state.SkipWithError("no level atlas");
            return;
        }
        for (const platform::SpritePtr& s : atlas->sprites()) benchmark::DoNotOptimize(s->Pixels().data());
        state.PauseTiming();
        atlas.reset();
        platform::Resources::UnloadUnusedAssets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateLevelAtlas)->Unit(benchmark::kMillisecond);

// The anchor of both: libpng alone decoding the same files into RGBA.
void BM_LibpngDecode(benchmark::State& state) {
    TempFolder folder;
    if (folder.path.empty() || !WriteLevel(folder.path)) {
        state.SkipWithError("cannot write the level's pictures");
        return;
    }
    const std::vector<std::filesystem::path> files = LevelFiles(folder.path);
    std::vector<uint8_t> pixels;
    for (auto _ : state) {
        for (const std::filesystem::path& file : files) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_file(&image, file.c_str())) {
                state.SkipWithError("libpng cannot read a picture");
                return;
            }
            image.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMillisecond);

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
