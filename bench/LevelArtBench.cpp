// What generated level art costs: drawing a level's atlas (a pair, or a picture with patches), a
// chapter's atlas, the pixel check of one level, and the painter's basic shapes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "investigation/art/ArtDescription.h"
#include "investigation/art/LevelArt.h"
#include "investigation/story/MgrInfo.h"
#include "platform/assets/XmlDocument.h"
#include "platform/render/PixelCanvas.h"

namespace {

using namespace investigation;

// Times the building and checking of art for levels and chapters of one real book, and the drawing
// of five shapes on a bare canvas. The book is parsed on first use, before a timed loop starts,
// and then shared read-only. Its folder is found from this source file's compile-time path, two
// parents up and then into resources, so the source tree must still be there at run time.
const std::filesystem::path kResources = std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";

struct Book {
    MgrInfo info;
    ArtDescription art;
};

// Book 1 as the game reads it; its second chapter opens with a single-picture level.
const Book& BookOne() {
    // A function-local static runs this once, so later benchmarks reuse the same book. ReadXml
    // must come before ArtDescription::Read, which takes the filled info together with the same
    // text.
    static const Book book = [] {
        std::ifstream in(kResources / "book1" / "book.xml");
        std::ostringstream text;
        text << in.rdbuf();
        Book b;
        std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text.str(), "book1/book");
        b.info.ReadXml(doc->Root());
        b.art = *ArtDescription::Read(1, b.info, text.str());
        return b;
    }();
    return book;
}

void BM_DrawPairLevel(benchmark::State& state) {
    const ArtDescription::Level& level = BookOne().art.chapters[0].levels[0];
    for (auto _ : state) benchmark::DoNotOptimize(LevelArt::BuildLevelAtlas(level));
}
BENCHMARK(BM_DrawPairLevel)->Unit(benchmark::kMillisecond);

void BM_DrawSinglePictureLevel(benchmark::State& state) {
    const ArtDescription::Level& level = BookOne().art.chapters[1].levels[0];
    for (auto _ : state) benchmark::DoNotOptimize(LevelArt::BuildLevelAtlas(level));
}
BENCHMARK(BM_DrawSinglePictureLevel)->Unit(benchmark::kMillisecond);

void BM_DrawChapter(benchmark::State& state) {
    const ArtDescription::Chapter& chapter = BookOne().art.chapters[0];
    for (auto _ : state) benchmark::DoNotOptimize(LevelArt::BuildChapterAtlas(chapter));
}
BENCHMARK(BM_DrawChapter)->Unit(benchmark::kMillisecond);

void BM_CheckLevel(benchmark::State& state) {
    const InfoLevel& level = BookOne().info.chapterList[0].infoLevelList[0];
    // Built outside the loop so that only the check is timed. The info and the art must be picked
    // with the same indexes, here chapter 0 and level 0.
    std::shared_ptr<platform::SpriteAtlas> atlas = LevelArt::BuildLevelAtlas(BookOne().art.chapters[0].levels[0]);
    for (auto _ : state) benchmark::DoNotOptimize(LevelArt::CheckLevel("bench", level, *atlas));
}
BENCHMARK(BM_CheckLevel)->Unit(benchmark::kMillisecond);

// One shape over a quarter of a picture, the painter's inner loops.
void BM_Shape(benchmark::State& state, int shape) {
    // The canvas is never cleared, so each iteration draws over the result of the one before.
    platform::PixelCanvas canvas(LevelArt::kPictureWidth, LevelArt::kPictureHeight, platform::Color::Black());
    const platform::Color paint{0.8f, 0.5f, 0.2f, 0.7f};
    // The outline turns inward at {250, 200}, so the polygon case covers a concave shape.
    const std::vector<platform::Vector2> star = {{100, 300}, {400, 50}, {500, 400}, {250, 200}, {150, 420}};
    for (auto _ : state) {
        switch (shape) {
            case 0: canvas.FillRect(10.5f, 10.5f, 522.5f, 394.5f, paint); break;
            case 1: canvas.FillEllipse(256, 192, 250, 190, paint); break;
            case 2: canvas.FillRoundedRect(10, 10, 512, 384, 40, paint); break;
            case 3: canvas.FillPolygon(star, paint); break;
            default: canvas.DrawLine({20, 20}, {500, 380}, 30, paint); break;
        }
        // Makes the compiler treat the pixel writes as observed, so it can't drop the drawing.
        benchmark::ClobberMemory();
    }
}
// The number selects the case in BM_Shape's switch; 4 has no case of its own and reaches default,
// the line.
BENCHMARK_CAPTURE(BM_Shape, rect, 0);
BENCHMARK_CAPTURE(BM_Shape, ellipse, 1);
BENCHMARK_CAPTURE(BM_Shape, rounded_rect, 2);
BENCHMARK_CAPTURE(BM_Shape, polygon, 3);
BENCHMARK_CAPTURE(BM_Shape, thick_line, 4);

}  // namespace
