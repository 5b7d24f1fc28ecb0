// What the UI costs per frame: flattening a screen of panels into the draw list, the pointer
// raycast, and drawing the list headless with the software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "platform/ui/UISystem.h"

namespace {

using namespace platform;

// A shop-like screen: panels of cells, each an image with a label, some filled.
void BuildScreen(int panels, int cellsPerPanel) {
    GameObject& canvas = UI::CreateCanvas("Canvas");
    for (int p = 0; p < panels; ++p) {
        // Panels get a size but no position of their own, so raising the count stacks more layers
        // instead of spreading them out.
        GameObject& panel = UI::CreateObject("Panel" + std::to_string(p), canvas.transform());
        UI::RectOf(panel).sizeDelta({1000, 1800});
        panel.AddComponent<Image>();
        for (int c = 0; c < cellsPerPanel; ++c) {
            GameObject& cell = UI::CreateObject("Cell", panel.transform());
            auto& rt = UI::RectOf(cell);
            rt.sizeDelta({200, 200});
            // Four columns, 220 apart for cells 200 wide, which leaves gaps of 20. Cell 0 sits at
            // (-330, -800), cell 5 at (-110, -580) and cell 31, the last of 32, at (330, 740), so
            // the grid fits inside the 1000 x 1800 panel.
            rt.anchoredPosition({static_cast<float>((c % 4) * 220 - 330), static_cast<float>((c / 4) * 220 - 800)});
            Image& img = cell.AddComponent<Image>();
            // Of 32 cells, 11 are filled (0, 3, up to 30), so both image types are in the mix.
            if (c % 3 == 0) {
                img.type = Image::Type::Filled;
                img.fillAmount(0.6f);
            }
            GameObject& label = UI::CreateObject("Label", cell.transform());
            label.AddComponent<Text>().text("cell");
        }
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    Engine engine;
    Input::SetScreenSize(1080, 1920);
    // With 32 cells a panel, 16 panels give 512 cells, or 1,040 images and labels in total.
    BuildScreen(static_cast<int>(state.range(0)), 32);
    // Declared outside the loop so the last list's size can be reported once timing ends.
    size_t items = 0;
    for (auto _ : state) {
        DrawList list = UIDrawList::Build();
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildDrawList)->Arg(1)->Arg(4)->Arg(16);

void BM_Raycast(benchmark::State& state) {
    Engine engine;
    Input::SetScreenSize(1080, 1920);
    BuildScreen(static_cast<int>(state.range(0)), 32);
    // The point is the middle of the 1080 x 1920 screen set above.
    for (auto _ : state) benchmark::DoNotOptimize(UISystem::Get().Raycast({540, 960}));
}
BENCHMARK(BM_Raycast)->Arg(1)->Arg(4)->Arg(16);

void BM_DrawFrameHeadless(benchmark::State& state) {
    Engine engine;
    SdlWindow window(SdlWindowOptions{540, 960, true, "bench"});
    // Checked before the renderer is built on the window; on failure the benchmark reports the
    // error and times nothing.
    if (!window.ok()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    SdlRenderer renderer(window);
    // Matches the window's size, a quarter of the pixels the other two benchmarks assume.
    Input::SetScreenSize(540, 960);
    BuildScreen(static_cast<int>(state.range(0)), 32);
    for (auto _ : state) renderer.DrawFrame();
}
BENCHMARK(BM_DrawFrameHeadless)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
