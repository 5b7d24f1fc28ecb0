// The command line of the application.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "investigation/play/MgrGame.h"

namespace app {

struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    float seconds = 0;  // 0: until the window closes (headless: 60 s)
    uint64_t seed = 1;
    std::string dataDir;
    // Where the logs and traces go, and the P key's screenshots; the data folder (and its Screenshots
    // folder) when empty. Set by the program from the user's folders, never on the command line:
    // --data-dir puts everything below the one folder.
    std::string logDir;
    std::string picturesDir;
    std::string screenshot;
    std::string tour;  // folder for a picture of each screen
    bool checkLayout = false;  // the tour's screens checked for cut, hidden and tiny texts
    std::string game = "knife";
    std::string ads = "always";
    std::string splash = "interstitial";
    bool debugPanels = false;
    // Author tools: check the story content (in checkStoryDir, or the resources), write the
    // generated pictures and sounds into writeAssets.
    // --resources DIR: the content folder every run reads (books, story templates, artists'
    // pictures, sounds, the font) in place of the game's own; main fills it with the folder chosen.
    std::string resources;
    bool checkStory = false;
    std::string checkStoryDir;
    std::string writeAssets;
    // --level B.C.L: the investigation level (zero-based here) opened directly once the game is up.
    std::optional<investigation::MgrGame::LevelRef> level;
    // With --level: draw every point's tap rectangle, name, object and change over both pictures.
    bool showPoints = false;
    // Reliability runs: random input from the seed with invariants checked every frame; every input
    // event written to record, or a recording played back from replay (headless).
    bool monkey = false;
    std::string record;
    std::string replay;
    // The balance simulator: `simulate` names the game; players, hours of game time each, the report
    // folder and NAME=VALUE overrides of the tuning constants.
    std::string simulate;
    int players = 200;
    double hours = 2;
    std::string out;
    std::vector<std::string> sets;
    // Simulation workers (0: one per core), and the one player a worker's process plays (-1: none).
    int jobs = 0;
    int simPlayer = -1;
    // A shard: players playersFrom to playersTo - 1 of the `players` asked (-1: to the last), each
    // as it plays in the whole run. reportFrom: shard report folders merged into one report in `out`.
    int playersFrom = 0;
    int playersTo = -1;
    std::vector<std::string> reportFrom;
    // --analytics on|off|ask: the player's analytics answer set (and stored) from the command line;
    // empty: the stored answer, asked for on the first start in the window.
    std::string analytics;
    // --window WxH: the desktop window's size at start (the game keeps its portrait shape inside it).
    int windowWidth = 540;
    int windowHeight = 960;
    // The preference store's file; empty: prefs.json in dataDir.
    std::string prefsFile;
};

// The values the command line (and the page's query) accept for --game, --ads, --splash and
// --analytics.
inline const std::vector<std::string> kGameNames = {"knife", "investigation"};
inline const std::vector<std::string> kAdsNames = {"always", "never", "flaky"};
inline const std::vector<std::string> kSplashNames = {"native", "interstitial"};
inline const std::vector<std::string> kAnalyticsNames = {"on", "off", "ask"};

// Empty when text is a number of seconds a run can count; otherwise what is wrong with it.
std::string SecondsProblem(const std::string& text);
// Empty when text is a seed (a whole number from 0 to 2^64 - 1); otherwise what is wrong with it.
std::string SeedProblem(const std::string& text);

// The simulator's bound on players: far past what one machine plays, so shards can count any run.
inline constexpr int kMaxSimulatedPlayers = 100'000'000;

// "WxH" as a window size of two whole numbers from kMinWindowSide to kMaxWindowSide pixels; false, with
// the reason in `why`, for anything else.
inline constexpr int kMinWindowSide = 160;
inline constexpr int kMaxWindowSide = 16384;
bool ParseWindowSize(std::string_view text, int& width, int& height, std::string& why);

// Parses argv; returns false (after printing help or an error) when the program should exit with
// exitCode. A --level that is not a level of the books below the --resources folder (else
// resourcesRoot) is refused with exit code 2.
bool ParseOptions(int argc, char** argv, AppOptions& options, int& exitCode,
                  const std::filesystem::path& resourcesRoot);

// "B.C.L" as the player counts (from 1) into a zero-based level, checked against the books below
// resourcesRoot; none, with the reason in `why` (one line), when the text is not three whole numbers
// from 1 or names no level of the books.
std::optional<investigation::MgrGame::LevelRef> ResolveLevel(std::string_view text,
                                                             const std::filesystem::path& resourcesRoot,
                                                             std::string& why);

}  // namespace app
