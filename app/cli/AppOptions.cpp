/*
 * Turns the command line into AppOptions and refuses what cannot be run, with a message that says
 * why. ParseOptions registers the flags with the CLI library, using checks built on the small text
 * readers above it, and then settles the rules that involve several flags. ResolveLevel reads the
 * story files to see that a level exists, so it runs after the parse, when --resources is known. A
 * refused command line gives exit code 2, while help and version give 0.
 */
#include "app/cli/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "investigation/story/MgrInfo.h"
#include "investigation/story/StoryBooks.h"
#include "investigation/story/XmlTools.h"
#include "platform/assets/XmlDocument.h"
#include "platform/core/Version.h"

namespace app {

namespace {

// Longer runs than this are not a run anyone waits for, and the frame clock counts them exactly.
constexpr double kMaxRunSeconds = 1e9;

// Whole numbers print in full, so 1e9 reads 1000000000 in a message instead of 1e+09. The 1e15
// limit also keeps the cast within the range of long long.
std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

// Empty when `value` is a finite number from min to max (NaN and infinity are refused, as no run can
// count them); otherwise what is wrong with it.
std::string NumberProblem(const std::string& value, double min, double max, const char* unit) {
    char* end = nullptr;
    const double v = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12s" leaves end short of the text's
    // end and is refused. An empty value would pass that comparison and needs its own test.
    if (value.empty() || end != value.c_str() + value.size() || std::isnan(v)) return "\"" + value + "\" is not a number";
    // A number too large for a double comes back from strtod as infinity, so 1e999 is reported as
    // outside the range.
    if (std::isinf(v) || v < min || v > max) {
        return "\"" + value + "\" is outside " + NumberText(min) + " to " + NumberText(max) + " " + unit;
    }
    return {};
}

// A validator for a floating flag, with NumberProblem's message.
CLI::Validator FiniteIn(double min, double max, const char* unit) {
    // The lambda outlives this call and copies the bounds, but of unit only the pointer; unit has
    // to be text that lasts, such as a string literal.
    return CLI::Validator([=](std::string& value) { return NumberProblem(value, min, max, unit); }, "NUMBER");
}

}  // namespace

std::string SecondsProblem(const std::string& text) { return NumberProblem(text, 0, kMaxRunSeconds, "seconds"); }

std::string SeedProblem(const std::string& value) {
    uint64_t seed = 0;
    const char* last = value.data() + value.size();
    // from_chars accepts neither leading spaces nor a plus sign, so "+5" is refused below.
    auto [end, ec] = std::from_chars(value.data(), last, seed);
    // from_chars reads a seed as the whole unsigned number it is; a sign would wrap around.
    if (!value.empty() && value.front() == '-') {
        return "\"" + value + "\" is negative; a seed is a whole number from 0 to 18446744073709551615";
    }
    // ec catches text without a number and a value one past the top of the range; end catches
    // trailing text such as "12x".
    if (value.empty() || ec != std::errc() || end != last) {
        return "\"" + value + "\" is not a whole number from 0 to 18446744073709551615";
    }
    return {};
}

namespace {

using investigation::MgrGame;

// One number of "B.C.L": digits only, from 1.
std::optional<int> Positive(std::string_view piece) {
    int value = 0;
    if (piece.empty() || piece.front() < '0' || piece.front() > '9') return std::nullopt;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Zero and values too large for an int are refused, as is trailing text. Leading zeros pass,
    // so "01" is 1.
    if (ec != std::errc() || end != piece.data() + piece.size() || value < 1) return std::nullopt;
    return value;
}

// The book as the game reads it, or none with the reason.
std::optional<investigation::MgrInfo> ReadBook(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    platform::XmlDocument::ParseError error;
    std::optional<platform::XmlDocument> doc = platform::XmlDocument::Parse(text.str(), error);
    investigation::MgrInfo book;
    try {
        // Throwing here gives malformed XML the same message and exit as a well-formed file that
        // ReadXml refuses.
        if (!doc) throw investigation::XmlReadError(error.description);
        book.ReadXml(doc->Root());
    } catch (const investigation::XmlReadError& e) {
        why = file.string() + " does not read (fingertip --check-story tells why): " + e.what();
        return std::nullopt;
    }
    return book;
}

}  // namespace

// Checks from the outside in: the shape of the text, then the book, the chapter and the level. The
// order matters, since a book's file is opened only once its number is known to be listed, and a
// chapter is indexed only once it is in range. "1.2.3" becomes {0, 1, 2}; on failure why holds the
// reason.
std::optional<MgrGame::LevelRef> ResolveLevel(std::string_view text, const std::filesystem::path& resourcesRoot,
                                              std::string& why) {
    std::vector<int> numbers;
    size_t pieces = 0;
    for (size_t start = 0;; ++pieces) {
        const size_t dot = text.find('.', start);
        if (std::optional<int> n = Positive(text.substr(start, dot == std::string_view::npos ? dot : dot - start))) {
            numbers.push_back(*n);
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // The break skips the last increment, so pieces holds the number of dots. Both tests are
    // needed: "1..3" has three pieces but two numbers, and "1.2.3.x" has three numbers in four
    // pieces.
    if (pieces + 1 != 3 || numbers.size() != 3) {
        why = "\"" + std::string(text) + "\" is not BOOK.CHAPTER.LEVEL counted from 1, such as 1.2.3";
        return std::nullopt;
    }
    const int b = numbers[0], c = numbers[1], l = numbers[2];
    const int bookCount = static_cast<int>(investigation::ReadBookList(resourcesRoot).titles.size());
    if (b > bookCount) {
        why = "there is no book " + std::to_string(b) + " (there are " + std::to_string(bookCount) + ")";
        return std::nullopt;
    }
    std::optional<investigation::MgrInfo> book =
        ReadBook(resourcesRoot / ("book" + std::to_string(b)) / "book.xml", why);
    if (!book) return std::nullopt;
    const int chapters = static_cast<int>(book->chapterList.size());
    if (c > chapters) {
        why = "book " + std::to_string(b) + " has no chapter " + std::to_string(c) + " (it has " +
              std::to_string(chapters) + ")";
        return std::nullopt;
    }
    const int levels = static_cast<int>(book->chapterList[static_cast<size_t>(c - 1)].infoLevelList.size());
    if (l > levels) {
        why = "chapter " + std::to_string(c) + " of book " + std::to_string(b) + " has no level " + std::to_string(l) +
              " (it has " + std::to_string(levels) + ")";
        return std::nullopt;
    }
    return MgrGame::LevelRef{b - 1, c - 1, l - 1};
}

// Splits at the first x, so "800x600x2" leaves "600x2" for the height, which Positive refuses.
// Width and height are written only when both sides pass, so a refused size leaves the caller's
// values as they were.
bool ParseWindowSize(std::string_view text, int& width, int& height, std::string& why) {
    const size_t x = text.find('x');
    std::optional<int> w = x == std::string_view::npos ? std::nullopt : Positive(text.substr(0, x));
    std::optional<int> h = x == std::string_view::npos ? std::nullopt : Positive(text.substr(x + 1));
    if (!w || !h) {
        why = "\"" + std::string(text) + "\" is not WIDTHxHEIGHT in pixels, such as 1280x720";
        return false;
    }
    if (*w < kMinWindowSide || *h < kMinWindowSide || *w > kMaxWindowSide || *h > kMaxWindowSide) {
        why = "\"" + std::string(text) + "\" has a side outside " + std::to_string(kMinWindowSide) + " to " +
              std::to_string(kMaxWindowSide) + " pixels";
        return false;
    }
    width = *w;
    height = *h;
    return true;
}

// Returns false when the program should end now, with exitCode set; on true exitCode is left
// untouched. Fields of o whose flags are not given keep the values they came with.
bool ParseOptions(int argc, char** argv, AppOptions& o, int& exitCode, const std::filesystem::path& resourcesRoot) {
    CLI::App cli{"fingertip: two one-finger games (a knife game and an investigation game)"};
    // A value given twice takes the last one, so `make run ARGS=...` overrides the script's defaults.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // "fingertip 0.1.0" on standard output and exit code 0, the form help2man and packagers read.
    cli.set_version_flag("--version", "fingertip " + std::string(platform::AppVersion()),
                         "print the program's name and version, then exit");
    // An option copies the defaults when it is added, so the take-last policy has to be set above
    // these lines.
    cli.add_flag("--headless", o.headless, "run without a window (the default when there is no display)");
    cli.add_flag("--autoplay", o.autoplay, "let a bot play");
    // The check sees the text before it is converted, so its message can quote what was typed.
    cli.add_option("--seconds", o.seconds, "seconds of game time to run (headless default 60)")
        ->check(FiniteIn(0, kMaxRunSeconds, "seconds"));
    cli.add_option("--seed", o.seed, "seed of the random numbers")
        ->check(CLI::Validator([](std::string& value) { return SeedProblem(value); }, "SEED"));
    cli.add_option("--data-dir", o.dataDir, "folder for preferences and traces (default: the user's data folder)");
    cli.add_option("--screenshot", o.screenshot, "write the last frame to this PNG file");
    cli.add_option("--tour", o.tour, "headless: walk through the screens and save a picture of each into this folder");
    cli.add_flag("--check-layout", o.checkLayout,
                 "headless: walk through the screens at three screen shapes and report every text or button that "
                 "is cut, covered, crowded, out of reach or too small to read, then exit");
    CLI::Option* game =
        cli.add_option("--game", o.game, "which game to start")->check(CLI::IsMember(kGameNames));
    cli.add_option("--ads", o.ads, "simulated ad network behaviour")
        ->check(CLI::IsMember(kAdsNames));
    cli.add_option("--splash", o.splash, "launch splash controller")->check(CLI::IsMember(kSplashNames));
    cli.add_option("--analytics", o.analytics,
                   "record analytics (on), record none (off), or ask again in the window (ask); the answer is "
                   "stored (default: the stored answer; the window asks once, other runs record)")
        ->check(CLI::IsMember(kAnalyticsNames));
    cli.add_flag("--debug-panels", o.debugPanels, "add the ad and analytics test panels");
    // The folder may be left out, so the string alone cannot tell whether the flag was given. The
    // option is kept for its count, read after the parse.
    CLI::Option* check = cli.add_option("--check-story", o.checkStoryDir,
                                        "check the books, story templates and pictures (of this resources folder, "
                                        "default the game's own), then exit")
                             ->expected(0, 1);
    cli.add_option("--resources", o.resources,
                   "read the books, story templates, pictures and sounds from this folder instead of the game's own "
                   "(the game, --level, --write-assets and --check-story)");
    cli.add_option("--write-assets", o.writeAssets,
                   "write the generated pictures and sounds into this folder, then exit");
    // Kept as text during the parse, because finding the level depends on --resources, which may
    // come later on the command line.
    std::string level;
    cli.add_option("--level", level,
                   "open this investigation level directly: BOOK.CHAPTER.LEVEL counted from 1 (implies --game "
                   "investigation)");
    cli.add_flag("--show-points", o.showPoints,
                 "with --level: draw every point's tap rectangle, name, object and change over both pictures");
    cli.add_flag("--monkey", o.monkey,
                 "headless: random taps, holds, drags, keys and ad closes from the seed, with the game's invariants "
                 "checked every frame");
    cli.add_option("--record", o.record, "write the seed, the options and every input event into this file");
    // A recording that cannot be read is told by the replay itself, in one line with exit code 2.
    cli.add_option("--replay", o.replay, "headless: play back a recording made with --record");
    cli.add_option("--simulate", o.simulate, "simulate many players of this game and write a balance report")
        ->check(CLI::IsMember(kGameNames));
    cli.add_option("--players", o.players, "simulated players")->check(CLI::Range(1, kMaxSimulatedPlayers));
    // Together with --players-to this is a half-open range: from 250 to 500 plays players 250 to
    // 499. That is why the limits of the two flags differ by one.
    cli.add_option("--players-from", o.playersFrom,
                   "a shard of the simulation: the first player it plays (counted from 0; default 0)")
        ->check(CLI::Range(0, kMaxSimulatedPlayers - 1));
    cli.add_option("--players-to", o.playersTo,
                   "a shard of the simulation: the player after its last (default: all --players)")
        ->check(CLI::Range(1, kMaxSimulatedPlayers));
    cli.add_option("--report-from", o.reportFrom,
                   "merge the reports of these shard folders into one report in --out, then exit")
        ->expected(1, -1);
    cli.add_option("--hours", o.hours, "hours of game time each simulated player plays")->check(FiniteIn(0.01, 1000.0, "hours"));
    cli.add_option("--out", o.out, "folder for the simulation report");
    // Without TakeAll the take-last default would keep only the final --set.
    cli.add_option("--set", o.sets, "NAME=VALUE: override a tuning constant of the simulation (repeatable)")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    cli.add_option("--jobs", o.jobs, "simulation workers, each running one player at a time (default: one per core)")
        ->check(CLI::Range(1, 1024));
    // Hidden: a simulation worker's process plays this one player.
    cli.add_option("--sim-player", o.simPlayer)->check(CLI::Range(0, kMaxSimulatedPlayers - 1))->group("");
    // One text fills two fields, hence a function in place of a bound variable.
    cli.add_option_function<std::string>(
           "--window",
           [&o](const std::string& text) {
               std::string why;
               // Thrown as the library's own error so that a bad size reaches the catch below and
               // ends like any other refused value.
               if (!ParseWindowSize(text, o.windowWidth, o.windowHeight, why)) throw CLI::ValidationError("--window", why);
           },
           "size of the desktop window at start, WIDTHxHEIGHT (default 540x960)")
        ->type_name("WxH");
    try {
        cli.parse(argc, argv);
        o.checkStory = check->count() > 0;
    } catch (const CLI::ParseError& e) {
        // Help ends well; every fault of the command line, whichever part of the parser finds it, is
        // the program's one exit code for a command line it cannot run.
        exitCode = cli.exit(e) == 0 ? 0 : 2;
        return false;
    }
    // Tested after the parse, so the two flags may come in either order.
    if (o.showPoints && cli.count("--level") == 0) {
        std::fprintf(stderr, "fingertip: --show-points: it draws the points of the level --level opens\n");
        exitCode = 2;
        return false;
    }
    // Asks for the count, not for a non-empty text, so that an empty --level is refused instead of
    // ignored.
    if (cli.count("--level") > 0) {
        std::string why;
        // Only a --game given on the command line can conflict; the value o.game started with is
        // replaced below.
        if (game->count() > 0 && o.game != "investigation") {
            why = "it opens an investigation level, not one of the " + o.game + " game";
        } else {
            // Looks in the same folder the books are read from, so a level of the game's own books
            // does not pass for one in --resources.
            o.level = ResolveLevel(level, o.resources.empty() ? resourcesRoot : std::filesystem::path(o.resources), why);
        }
        // Reached by both refusals: the conflict leaves o.level unset, and ResolveLevel returns
        // none with why filled in.
        if (!o.level) {
            std::fprintf(stderr, "fingertip: --level %s: %s\n", level.c_str(), why.c_str());
            exitCode = 2;
            return false;
        }
        o.game = "investigation";
    }
    return true;
}

}  // namespace app
