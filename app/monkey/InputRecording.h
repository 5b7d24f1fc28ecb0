// InputRecording: a run's seed, options, starting store and every input event by frame, as a small
// line format that can be written safely and read back for a replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/monkey/InputEvent.h"

namespace app {

// The file, one item a line, numbers in decimal (positions in the shortest form that reads back to
// the same float):
//   fingertip input recording 1
//   mode monkey|window          what fed the input: the random monkey or a player at the window
//   seed N                      the engine's, the ad network's and the monkey's seed
//   game knife|investigation    the game started
//   ads always|never|flaky      the simulated ad network
//   splash native|interstitial
//   panels 0|1                  the debug panels
//   clock TICKS                 the local clock when the run started (the run's clock is set, not read)
//   file NAME HEX               a store file as it was at the start (prefs.json, prefs.json.bak)
//   events
//   F step MICROS               the time step of frame F and of the frames after it
//   F pointer 0|1 X Y           the finger up or down at X Y (window pixels, origin bottom left)
//   F key 0|1 NAME              a key released or pressed (the name runs to the end of the line)
//   F pause 0|1                 focus lost (1) or back (0)
//   F adclose                   the viewer closed the running ad
//   F clock TICKS               the local clock jumps (time spent away while the game had no focus)
//   F screen W H                the window's size in pixels
//   end FRAMES                  frames ticked; a file without it is cut short and does not read
// Events of frame F are fed, in file order, before frame F runs; events at F = FRAMES came after the
// last frame.
class InputRecording {
public:
    static constexpr int kVersion = 1;
    // Bounds on what a recording may hold, so a damaged or hostile file is refused instead of read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} * 1024 * 1024;
    static constexpr int64_t kMaxFrames = int64_t{1} << 40;
    static constexpr int64_t kMaxStepMicros = int64_t{3600} * 1000000;
    static constexpr float kMaxCoordinate = 1e6f;
    static constexpr int kMaxScreen = 65536;
    static constexpr std::size_t kMaxKeyName = 32;

    std::string mode = "monkey";
    uint64_t seed = 1;
    std::string game = "knife";
    std::string ads = "always";
    std::string splash = "interstitial";
    bool debugPanels = false;
    int64_t clockStart = 0;
    // Store files by name (only the store's own names) with their bytes.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<InputEvent> events;
    int64_t frames = 0;

    // The names a recording may carry files for: the preference store and its backup, nothing else.
    static bool IsStoreFileName(std::string_view name);

    std::string Encode() const;
    // The recording in text, or none with the reason (one line, naming the line that is wrong).
    static std::optional<InputRecording> Decode(std::string_view text, std::string& why);
    static std::optional<InputRecording> Read(const std::filesystem::path& file, std::string& why);
    // Atomic and without following links: a fresh temp file beside `file` (created exclusively,
    // never through a symlink), fsync, then renamed over `file`. False with `error` when a step fails.
    bool Write(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace app
