// The application: one executable, a window where there is a display, headless otherwise.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/cli/AppOptions.h"
#include "app/runs/DesktopRun.h"
#include "app/runs/HeadlessRun.h"
#include "app/monkey/MonkeyRun.h"
#include "app/cli/PathOptions.h"
#include "app/runs/ScreenTour.h"
#include "app/sim/SimulationRun.h"
#include "app/runs/StoryCheck.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Debug.h"
#include "scenes/Content.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    int exitCode = 0;
    const platform::ResourceRootChoice resources = scenes::DefaultResourcesChoice();
    if (!app::ParseOptions(argc, argv, options, exitCode, resources.folder)) return exitCode;
    if (!app::CheckPathOptions(options, std::cerr)) return 2;
    platform::Debug::Log("resources: " + resources.folder.string() + " (" + resources.rule + ")");
    if (options.checkStory) {
        return app::RunStoryCheck(options.checkStoryDir.empty() ? resources.folder : std::filesystem::path(options.checkStoryDir), std::cout);
    }
    if (!options.writeAssets.empty()) return app::WriteGeneratedAssets(resources.folder, options.writeAssets);
    if (!options.reportFrom.empty()) return app::MergeSimulationReports(options);
    if (!options.simulate.empty()) return app::RunSimulation(options);
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) options.headless = true;
    // The monkey and the replay run headless wherever they are started.
    if (options.monkey || !options.replay.empty()) options.headless = true;
    if (!app::MonkeyRun::OptionsFit(options, std::cerr)) return 2;
    if (options.dataDir.empty()) options.dataDir = platform::DefaultDataFolder("fingertip").string();
    if (!platform::EnsureFolder(options.dataDir)) return 1;
    if (!options.tour.empty()) return app::RunScreenTour(options, options.tour);
    if (!options.headless) {
        int code = app::RunDesktop(options);
        if (code != 2) return code;
        std::fprintf(stderr, "falling back to the headless run\n");
    }
    return app::RunHeadless(options);
}
