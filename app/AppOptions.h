// The command line of the application.
#pragma once

#include <cstdint>
#include <string>

namespace app {

struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    float seconds = 0;  // 0: until the window closes (headless: 60 s)
    uint64_t seed = 1;
    std::string dataDir;
    std::string screenshot;
    std::string tour;  // folder for a picture of each screen
    std::string game = "knife";
    std::string ads = "always";
    std::string splash = "interstitial";
    bool debugPanels = false;
    // Author tools: check the story content (in checkStoryDir, or the resources), write the
    // generated pictures and sounds into writeAssets.
    bool checkStory = false;
    std::string checkStoryDir;
    std::string writeAssets;
};

// Parses argv; returns false (after printing help or an error) when the program should exit with
// exitCode.
bool ParseOptions(int argc, char** argv, AppOptions& options, int& exitCode);

}  // namespace app
