// The monkey, its recordings and their replay: random input on both games holds the invariants; a
// breach is reported, recorded and replays alike (an offer paying a reward no watched video earned
// among them); a recorded run replays to the same summary and the same stored values; a recording
// that does not read is refused with one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdElement.h"
#include "ads/SdkNetAd.h"
#include "ads/SdkNetConst.h"
#include "app/cli/AppOptions.h"
#include "app/monkey/InputRecording.h"
#include "app/monkey/MonkeyRun.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdMediationSdk.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// The game's stored values of a store file: the analytics install id is each run's own random one
// (and the checksum covers it), so neither is part of what a replay must reproduce.
nlohmann::json GameValues(const std::string& storeText) {
    // Parsing throws on text that is not JSON, so an unreadable store fails the test here instead
    // of comparing equal to another unreadable one.
    nlohmann::json store = nlohmann::json::parse(storeText);
    store.erase("checksum");
    // Erasing a key that is absent does nothing, but "strings" itself has to be an object: were it
    // missing, the lookup would insert a null, and erasing by key from a null throws.
    store["strings"].erase("ANALYTICS_INSTALL_ID");
    return store;
}

// Reads in binary so that null bytes and line ends come through unchanged. A file that cannot be
// opened gives an empty string and no error, so a caller that needs the file has to check for
// that.
std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own temporary folder, removed afterwards. Runs keep their store under "data"
// and replays under "replay-data", so a replay cannot match the run merely by finding the values
// the run left behind. The cases looped over inside one test do share both folders.
class MonkeyTest : public ::testing::Test {
protected:
    MonkeyTest() : root(harness::MakeTempFolder("monkey")) {}
    ~MonkeyTest() override { fs::remove_all(root); }

    app::AppOptions Options(const std::string& game, float seconds, uint64_t seed = 7) const {
        app::AppOptions o;
        o.headless = true;
        o.monkey = true;
        o.game = game;
        o.seconds = seconds;
        o.seed = seed;
        o.dataDir = (root / "data").string();
        fs::create_directories(o.dataDir);
        return o;
    }

    // Only the recording's path is given: game, seed and length are left at their defaults here
    // and have to come out of the recording. A probe's actions are not input events, so a run made
    // with a probe needs the same probe passed again.
    app::MonkeyRun::Result Replay(const fs::path& recording, const app::MonkeyRun::FrameProbe& probe = {}) const {
        app::AppOptions o;
        o.headless = true;
        o.replay = recording.string();
        o.dataDir = (root / "replay-data").string();
        fs::create_directories(o.dataDir);
        return app::MonkeyRun::Replay(o, probe);
    }

    fs::path root;
};

TEST_F(MonkeyTest, RandomInputOnEachGameHoldsTheInvariants) {
    for (const char* game : {"knife", "investigation"}) {
        SCOPED_TRACE(game);
        const app::MonkeyRun::Result r = app::MonkeyRun::Monkey(Options(game, 300));
        const nlohmann::json line = nlohmann::json::parse(r.json);
        EXPECT_EQ(r.exitCode, 0) << r.json;
        EXPECT_EQ(line["broken"], 0) << r.json;
        EXPECT_EQ(line["mode"], "monkey");
        EXPECT_EQ(line["game"], game);
        // 300 * 30 is 9000, so the 300 seconds must average more than 30 frames each; a run that
        // stopped early would fail here.
        EXPECT_GT(line["frames"].get<int>(), 300 * 30);
        // Every kind of input has to occur at least once, otherwise unbroken invariants would say
        // little about that kind.
        for (const char* count : {"taps", "holds", "drags", "keys", "focusLosses"}) {
            EXPECT_GT(line[count].get<int>(), 0) << count << " in " << r.json;
        }
        EXPECT_TRUE(r.recording.empty()) << "a run that breaks nothing writes no recording unless asked";
    }
}

// Faults planted by the test as a fault in the code would act: at one frame, in the run and in its
// replay alike.
struct PlantedFault {
    const char* game;
    // Searched for as a part of the reported text, so the message may say more around it.
    const char* expected;
    // A plain function pointer holds no state, so planting in the replay does exactly what it did
    // in the run.
    void (*plant)();
};

// Writes the stored value directly, past whatever the game does when it spends or earns.
void KnifeCoinsNegative() { platform::PlayerPrefs::SetInt("MONEY", -1000); }
void LivesWithoutReward() {
    // If the game has no manager or player model yet, nothing is planted and the test fails on the
    // exit code instead of crashing.
    if (investigation::MgrGame* mgr = investigation::MgrGame::ins.get(); mgr && mgr->playerModel) {
        // The expected message says the lives rose to 8, which is LiveMax (5) plus 3.
        mgr->playerModel->live = investigation::PlayerModel::LiveMax + 3;
    }
}
void CoinsNegative() {
    if (investigation::MgrGame* mgr = investigation::MgrGame::ins.get(); mgr && mgr->playerModel) {
        mgr->playerModel->coin = -5;
    }
}

TEST_F(MonkeyTest, ABreachIsReportedRecordedAndReplaysToTheSameLine) {
    const PlantedFault faults[] = {
        {"knife", "knife coins -1000 below 0", KnifeCoinsNegative},
        {"investigation", "investigation lives rose to 8", LivesWithoutReward},
        {"investigation", "investigation coins -5 below 0", CoinsNegative},
    };
    // All three cases use seed 3 and the same data folder, so each writes the same recording path;
    // the replay of one must be done before the next case starts.
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.expected);
        const app::MonkeyRun::FrameProbe probe = [&](platform::Engine&, int64_t frame) {
            // The equality plants the fault once; with a "from here on" test, the value would be
            // forced again on every later frame.
            if (frame == 600) fault.plant();
        };
        const app::AppOptions options = Options(fault.game, 40, 3);
        const app::MonkeyRun::Result run = app::MonkeyRun::Monkey(options, probe);
        EXPECT_EQ(run.exitCode, 1);
        const nlohmann::json line = nlohmann::json::parse(run.json);
        // Only the first breach is pinned down, since a planted value may lead to others later in
        // the run.
        EXPECT_GE(line["broken"].get<int>(), 1);
        ASSERT_FALSE(line["invariants"].empty()) << run.json;
        // The breach carries the very frame it was planted on, so the invariants have to be
        // checked after the probe within the same frame.
        EXPECT_EQ(line["invariants"][0]["frame"], 600) << run.json;
        EXPECT_NE(line["invariants"][0]["what"].get<std::string>().find(fault.expected), std::string::npos) << run.json;
        // No recording was asked for in the options; the breach alone causes one, named after the
        // seed and placed in the data folder.
        EXPECT_EQ(run.recording, fs::path(options.dataDir) / "monkey-3.rec");
        ASSERT_TRUE(fs::exists(run.recording));

        const app::MonkeyRun::Result replay = Replay(run.recording, probe);
        EXPECT_EQ(replay.exitCode, 1);
        // Comparing the whole text covers the counts and each reported breach with its frame,
        // beyond the fields looked at above.
        EXPECT_EQ(replay.json, run.json);
    }
}

// An offer that breaks the payout rule, as a faulty screen would: from frame 300 on it starts the
// rewarded video under its own name whenever none is on screen, until it has paid once — twice for
// one reward, or on the close of a video it stops itself a second in.
enum class BadPayout { TwiceForOneReward, OnAnEarlyClose };

// AfterFrame starts the show and, for the early close, ends it; the payouts happen in the two
// event handlers. They meet in a shared State: "showing" keeps a second show from starting, "show"
// tells this offer's video from others, and "paid" ends the misbehaviour after one breach.
class BrokenOffer {
public:
    static constexpr const char* kName = "BrokenOffer";

    explicit BrokenOffer(BadPayout fault) : fault_(fault) {}

    // The probe of a run and of its replay alike: each run starts from frame 0 with a fresh offer.
    void AfterFrame(platform::Engine& engine, int64_t frame) {
        // Handlers added in the run keep the old State alive through their own pointer, so
        // replacing it here leaves them nothing of the replay's to change.
        if (frame == 0) state_ = std::make_shared<State>();
        if (frame < 300 || !ads::SdkNetAd::ins || state_->paid) return;
        ads::AdElement& ad = ads::SdkNetAd::GetAd(ads::SdkNetConst::RewardedVideoAdUnits.front());
        // Once per State, because a second pair of handlers would report the payouts again.
        if (!state_->listening) Listen(ad);
        auto& sdk = engine.GetSystem<platform::AdMediationSdk>();
        if (state_->showing) {
            const std::optional<platform::RunningAd> running = sdk.Running();
            // The close reaches the handler in Listen, which then pays although the video ran for
            // only about a second.
            if (fault_ == BadPayout::OnAnEarlyClose && running && running->elapsed >= 1.0f) sdk.CloseRunning();
            return;
        }
        // Another ad on screen or one not loaded yet just means trying again on the next frame.
        if (sdk.Running() || ad.GetAdState() != ads::AdState::Loaded) return;
        const uint64_t before = ad.LastShow();
        ad.Show(kName);
        // An unchanged show number is taken to mean that the video did not start, so nothing is
        // noted and a later frame tries again.
        if (ad.LastShow() == before) return;
        state_->show = ad.LastShow();
        state_->showing = true;
    }

private:
    struct State {
        bool listening = false;
        bool showing = false;
        bool paid = false;
        uint64_t show = 0;
    };

    void Listen(ads::AdElement& ad) {
        state_->listening = true;
        const BadPayout fault = fault_;
        // The handler captures the State and the fault by value, not this object, so it does not
        // depend on the offer outliving the ad element.
        ad.EventUserEarnedReward.Add([held = state_, fault](ads::AdElement& paying) {
            // The game may show the same ad unit for its own offers; rewards from those shows
            // carry another number and are ignored.
            if (fault != BadPayout::TwiceForOneReward || paying.RewardShow() != held->show) return;
            paying.ReportPayout(held->show, kName);
            // The reward covers the first report; this one is the breach, reported as paid "a
            // second time".
            paying.ReportPayout(held->show, kName);
            held->paid = true;
        });
        ad.EventAdClosed.Add([held = state_, fault](ads::AdElement& closed) {
            if (!held->showing) return;
            // Cleared for both faults. If the monkey closes the video before its reward in the
            // TwiceForOneReward case, nothing has been paid and AfterFrame can start another.
            held->showing = false;
            if (fault != BadPayout::OnAnEarlyClose) return;
            closed.ReportPayout(held->show, kName);
            held->paid = true;
        });
    }

    BadPayout fault_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST_F(MonkeyTest, AnOfferThatPaysWithoutAWatchedVideoBreaksTheRuleAndReplaysAlike) {
    struct Case {
        const char* game;
        BadPayout fault;
        const char* expected;
    };
    const Case cases[] = {
        {"investigation", BadPayout::TwiceForOneReward, "a second time"},
        {"knife", BadPayout::OnAnEarlyClose, "which no rewarded video watched to its end stands behind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        BrokenOffer offer(c.fault);
        // One offer serves both the run and the replay; frame 0 of each resets it.
        const app::MonkeyRun::FrameProbe probe = [&](platform::Engine& engine, int64_t frame) {
            offer.AfterFrame(engine, frame);
        };
        const app::AppOptions options = Options(c.game, 120, 5);
        const app::MonkeyRun::Result run = app::MonkeyRun::Monkey(options, probe);
        EXPECT_EQ(run.exitCode, 1) << run.json;
        const nlohmann::json line = nlohmann::json::parse(run.json);
        // Exactly one breach, because the offer stops once it has paid; the game's own offers must
        // add none.
        ASSERT_EQ(line["broken"], 1) << run.json;
        const std::string what = line["invariants"][0]["what"];
        EXPECT_NE(what.find(std::string(BrokenOffer::kName) + " paid show"), std::string::npos) << what;
        EXPECT_NE(what.find(c.expected), std::string::npos) << what;
        ASSERT_TRUE(fs::exists(run.recording));

        const app::MonkeyRun::Result replay = Replay(run.recording, probe);
        EXPECT_EQ(replay.exitCode, 1);
        EXPECT_EQ(replay.json, run.json);
    }
}

TEST_F(MonkeyTest, ARecordedRunReplaysToTheSameLineAndStoredValues) {
    for (const char* game : {"knife", "investigation"}) {
        SCOPED_TRACE(game);
        app::AppOptions options = Options(game, 90, 11);
        // A run that breaks nothing writes a recording only when a path is given, so it is asked
        // for here.
        options.record = (root / (std::string(game) + ".rec")).string();
        const app::MonkeyRun::Result run = app::MonkeyRun::Monkey(options);
        ASSERT_EQ(run.exitCode, 0) << run.json;
        ASSERT_EQ(run.recording, fs::path(options.record));
        const std::string stored = Slurp(run.storeFolder / "prefs.json");
        // A missing store reads as empty text, so this separates "no file" from a failed
        // comparison further down.
        ASSERT_FALSE(stored.empty());

        const app::MonkeyRun::Result replay = Replay(options.record);
        EXPECT_EQ(replay.exitCode, 0);
        EXPECT_EQ(replay.json, run.json);
        EXPECT_EQ(GameValues(Slurp(replay.storeFolder / "prefs.json")), GameValues(stored));
    }
}

TEST_F(MonkeyTest, ARecordingReadsBackAsItWasWritten) {
    app::InputRecording r;
    r.mode = "window";
    // The largest 64-bit unsigned value, which a signed or floating-point reading would not
    // preserve.
    r.seed = 18446744073709551615ull;
    r.game = "investigation";
    r.ads = "flaky";
    r.splash = "native";
    r.debugPanels = true;
    r.clockStart = 639000000000000000;
    // The length is given because the text contains a null byte at which a plain literal would
    // end: 7 characters of JSON, a line feed, the null and 0xff make 10.
    r.files = {{"prefs.json", std::string("{\"a\":1}\n\0\xff", 10)}};
    auto add = [&](int64_t frame, app::InputEvent::Kind kind, bool on = false, platform::Vector2 at = {0, 0},
                   std::string key = "", int64_t value = 0, int64_t value2 = 0) {
        r.events.push_back({frame, kind, on, at, std::move(key), value, value2});
    };
    add(0, app::InputEvent::Kind::Step, false, {}, "", 16667);
    add(0, app::InputEvent::Kind::Screen, false, {}, "", 540, 960);
    add(0, app::InputEvent::Kind::Pointer, true, {0.1f, 959.999f});
    add(3, app::InputEvent::Kind::Key, true, {}, "left shift");
    // Pause on and off in the same frame must keep their order, or the replay would end up paused.
    add(3, app::InputEvent::Kind::Pause, true);
    add(3, app::InputEvent::Kind::Pause, false);
    add(3, app::InputEvent::Kind::Clock, false, {}, "", 639000000100000000);
    add(9, app::InputEvent::Kind::AdClose);
    // A tiny negative and a large coordinate, so that sign and exponent have to survive the text
    // form.
    add(12, app::InputEvent::Kind::Pointer, false, {-1.5e-7f, 1e6f});
    // Equal to the frame of the last event: an event on the end frame is still valid, only a later
    // one is refused.
    r.frames = 12;

    std::string why;
    const std::optional<app::InputRecording> back = app::InputRecording::Decode(r.Encode(), why);
    ASSERT_TRUE(back) << why;
    // Equal text cannot show a field that Encode itself leaves out, which is why files and events
    // are also compared directly below.
    EXPECT_EQ(back->Encode(), r.Encode());
    EXPECT_EQ(back->files, r.files);
    ASSERT_EQ(back->events.size(), r.events.size());
    EXPECT_EQ(back->events[2].at, r.events[2].at);
    EXPECT_EQ(back->events[8].at, r.events[8].at);
    // The space inside the key name must not split it into two fields.
    EXPECT_EQ(back->events[3].key, "left shift");
}

TEST_F(MonkeyTest, WritingARecordingNeverFollowsALinkAndLeavesNoTempFile) {
    const fs::path victim = root / "victim.txt";
    std::ofstream(victim) << "keep me";
    const fs::path file = root / "run.rec";
    // The recording's own path is a link to the victim, so simply opening it for writing would
    // overwrite the victim.
    fs::create_symlink(victim, file);
    app::InputRecording r;
    r.frames = 0;
    std::string error;
    ASSERT_TRUE(r.Write(file, error)) << error;
    EXPECT_EQ(Slurp(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(file));
    // Zero frames without any step event read back fine, while the refusal cases of the next test
    // reject "end 3" without a step.
    EXPECT_TRUE(app::InputRecording::Decode(Slurp(file), error)) << error;
    int entries = 0;
    // Neither Options nor Replay is called in this test, so no data folders add to the count.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root)) ++entries;
    EXPECT_EQ(entries, 2) << "only the victim and the recording";
}

TEST_F(MonkeyTest, ARecordingThatDoesNotReadGetsOneClearLine) {
    // A valid beginning up to the first step, so that what a case appends is its only defect.
    const std::string head =
        "fingertip input recording 1\nmode monkey\nseed 1\ngame knife\nads always\nsplash interstitial\npanels 0\n"
        "clock 5\nevents\n0 step 28571\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Each text breaks one rule: frame 2 after frame 4 is out of order, frame 40 lies beyond "end
    // 10", and an "end 10" without its line feed counts as cut short.
    const Case cases[] = {
        {"empty", "", "no end line"},
        {"another file", "P3\n1 1\n", "not a fingertip input recording"},
        {"cut short", head + "4 pointer 1 5 5\n", "no end line"},
        {"last line unfinished", head + "end 10", "cut short"},
        {"unknown event", head + "4 teleport 5 5\nend 10\n", "not an input event"},
        {"out of order", head + "4 adclose\n2 adclose\nend 10\n", "out of frame order"},
        {"after the end", head + "40 adclose\nend 10\n", "an event after the end"},
        {"not a number", head + "4 pointer 1 nan 5\nend 10\n", "not an input event"},
        {"a file of another name", "fingertip input recording 1\nfile ../../x 00\n", "a bad store file line"},
        {"no step", "fingertip input recording 1\nmode monkey\nseed 1\ngame knife\nclock 5\nevents\nend 3\n",
         "no time step"},
        {"a game that is not", "fingertip input recording 1\ngame chess\n", "a bad header line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root / "broken.rec";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        testing::internal::CaptureStderr();
        const app::MonkeyRun::Result r = Replay(file);
        const std::string err = testing::internal::GetCapturedStderr();
        // Status 2 means the recording was never played, as opposed to 1 for a breach and 0 for a
        // clean run.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.json.empty());
        EXPECT_EQ(err.rfind("fingertip: --replay: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // The first line feed must be the last character. For empty output both sides would wrap
        // to the same value, so this relies on the prefix check above.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Replay(root / "missing.rec").exitCode, 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot open"), std::string::npos);
}

TEST_F(MonkeyTest, OptionsThatDoNotGoTogetherAreRefused) {
    struct Case {
        const char* name;
        void (*set)(app::AppOptions&);
        bool fits;
    };
    // Recording needs something to record, a monkey or a window. A default LevelRef still counts
    // as a level asked for, because the option is set.
    const Case cases[] = {
        {"monkey alone", [](app::AppOptions& o) { o.monkey = true; }, true},
        {"monkey recorded", [](app::AppOptions& o) { o.monkey = true; o.record = "r"; }, true},
        {"replay alone", [](app::AppOptions& o) { o.replay = "r"; }, true},
        {"replay and monkey", [](app::AppOptions& o) { o.replay = "r"; o.monkey = true; }, false},
        {"replay and record", [](app::AppOptions& o) { o.replay = "r"; o.record = "s"; }, false},
        {"monkey and autoplay", [](app::AppOptions& o) { o.monkey = true; o.autoplay = true; }, false},
        {"headless record alone", [](app::AppOptions& o) { o.headless = true; o.record = "r"; }, false},
        {"window record", [](app::AppOptions& o) { o.headless = false; o.record = "r"; }, true},
        {"level recorded", [](app::AppOptions& o) { o.monkey = true; o.level = investigation::MgrGame::LevelRef{}; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::AppOptions o;
        // Set before the case's own function so that "window record" can turn it off again.
        o.headless = true;
        c.set(o);
        std::ostringstream err;
        EXPECT_EQ(app::MonkeyRun::OptionsFit(o, err), c.fits);
        // A message is written exactly when the options are refused.
        EXPECT_EQ(err.str().empty(), c.fits) << err.str();
    }
}

}  // namespace
