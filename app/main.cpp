// The application: one executable, a window where there is a display, headless otherwise.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/cli/AppOptions.h"
#include "app/runs/DesktopRun.h"
#include "app/runs/HeadlessRun.h"
#include "app/runs/LayoutCheck.h"
#include "app/monkey/MonkeyRun.h"
#include "app/cli/PathOptions.h"
#include "app/runs/ScreenTour.h"
#include "app/sim/SimulationRun.h"
#include "app/runs/StoryCheck.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Debug.h"
#include "platform/sdl/SdlPaths.h"
#include "scenes/Content.h"

// Settles the options, then hands control to exactly one kind of run at a time and returns its
// exit code. Parsing and path checks come first, then the choice of the content folder. Story
// check, asset writing, report merging and simulation return before the data folder is resolved or
// locked; the tour, the layout check, the desktop and the headless run start only after that.
// Refused options or a busy data folder end with 2, a folder that cannot be made with 1.
int main(int argc, char** argv) {
    app::AppOptions options;
    int exitCode = 0;
    // Needed before parsing, because ParseOptions checks --level against the books in this folder
    // unless --resources names another.
    platform::ResourceRootChoice resources = scenes::DefaultResourcesChoice();
    if (!app::ParseOptions(argc, argv, options, exitCode, resources.folder)) return exitCode;
    if (!app::CheckPathOptions(options, std::cerr)) return 2;
    if (!options.resources.empty()) resources = {options.resources, "--resources"};
    // Comes after --resources so that the folder given to --check-story wins when both are set.
    if (options.checkStory && !options.checkStoryDir.empty()) resources = {options.checkStoryDir, "--check-story"};
    // Written back so that runs which receive only the options read the same folder.
    options.resources = resources.folder.string();
    platform::Debug::Log("resources: " + resources.folder.string() + " (" + resources.rule + ")");
    if (options.checkStory) return app::RunStoryCheck(resources.folder, std::cout);
    if (!options.writeAssets.empty()) return app::WriteGeneratedAssets(resources.folder, options.writeAssets);
    if (!options.reportFrom.empty()) return app::MergeSimulationReports(options);
    if (!options.simulate.empty()) return app::RunSimulation(options);
    // Only the presence of a variable counts; one set to an empty text still passes for a display.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) options.headless = true;
    // The monkey and the replay run headless wherever they are started.
    if (options.monkey || !options.replay.empty()) options.headless = true;
    // Asked once headless has its final value from the lines above.
    if (!app::MonkeyRun::OptionsFit(options, std::cerr)) return 2;
    // Progress in the data folder, logs in the state folder, screenshots among the user's pictures;
    // --data-dir keeps them all below one folder.
    const platform::AppFolders folders = options.dataDir.empty()
                                             ? platform::UserFolders("Fingertip developers", "fingertip", "Fingertip")
                                             : platform::AppFolders::OneFolder(options.dataDir);
    // From here on dataDir is never the empty "not given" value: it holds the resolved folder.
    options.dataDir = folders.data.string();
    options.logDir = folders.state.string();
    options.picturesDir = folders.pictures.string();
    // The pictures folder is not made here, only the two that this start depends on.
    if (!platform::EnsureFolder(options.dataDir) || !platform::EnsureFolder(options.logDir)) return 1;
    // Before anything in the folder is read: a second instance would overwrite the first one's saves.
    const platform::DataFolderLock lock(options.dataDir);
    // The lock is a local of main, so it lives until the run started below has returned.
    if (lock.state() == platform::DataFolderLock::State::Busy) {
        std::fprintf(stderr, "fingertip: another Fingertip is using %s\n", options.dataDir.c_str());
        return 2;
    }
    // Unlike a busy folder, a lock that could not be taken is only logged and the run goes on.
    if (lock.state() == platform::DataFolderLock::State::Failed) {
        platform::Debug::LogWarning("the data folder is not locked against a second instance: " + lock.error());
    }
    if (!options.tour.empty()) return app::RunScreenTour(options, options.tour);
    if (options.checkLayout) return app::RunLayoutCheck(options);
    if (!options.headless) {
        int code = app::RunDesktop(options);
        // From RunDesktop, 2 leads to the headless run instead of ending the program; other codes
        // are final.
        if (code != 2) return code;
        std::fprintf(stderr, "falling back to the headless run\n");
    }
    return app::RunHeadless(options);
}
