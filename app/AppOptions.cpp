/*
 * Turns the command line into an AppOptions with CLI11. Options are bound to fields of the
 * caller's struct, so one that is not given leaves its default alone. Help and bad values both end
 * parsing with an exception, which becomes a false return and an exit code.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace app {

bool ParseOptions(int argc, char** argv, AppOptions& o, int& exitCode) {
    CLI::App cli{"fingertip: two one-finger games (a knife game and an investigation game)"};
    // A value given twice takes the last one, so `make run ARGS=...` overrides the script's defaults.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Options copy the defaults at the moment they are added, so the policy has to be set before
    // this line. With it, --seed 1 --seed 7 gives 7.
    cli.add_flag("--headless", o.headless, "run without a window (the default when there is no display)");
    cli.add_flag("--autoplay", o.autoplay, "let a bot play");
    cli.add_option("--seconds", o.seconds, "seconds of game time to run (headless default 60)")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "seed of the random numbers");
    cli.add_option("--data-dir", o.dataDir, "folder for preferences and traces (default: the user's data folder)");
    cli.add_option("--screenshot", o.screenshot, "write the last frame to this PNG file");
    cli.add_option("--tour", o.tour, "headless: walk through the screens and save a picture of each into this folder");
    cli.add_option("--game", o.game, "which game to start")->check(CLI::IsMember({"knife", "investigation"}));
    cli.add_option("--ads", o.ads, "simulated ad network behaviour")->check(CLI::IsMember({"always", "never", "flaky"}));
    cli.add_option("--splash", o.splash, "launch splash controller")->check(CLI::IsMember({"native", "interstitial"}));
    cli.add_flag("--debug-panels", o.debugPanels, "add the ad and analytics test panels");
    // The folder may be left out, so its string alone cannot tell a bare --check-story from none;
    // count() after parsing can.
    CLI::Option* check = cli.add_option("--check-story", o.checkStoryDir,
                                        "check the books, story templates and pictures (of this resources folder, "
                                        "default the game's own), then exit")
                             ->expected(0, 1);
    cli.add_option("--write-assets", o.writeAssets, "write the generated pictures and sounds into this folder, then exit");
    try {
        cli.parse(argc, argv);
        o.checkStory = check->count() > 0;
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for --help, non-zero for a value such
        // as --game chess.
        exitCode = cli.exit(e);
        return false;
    }
    return true;
}

}  // namespace app
