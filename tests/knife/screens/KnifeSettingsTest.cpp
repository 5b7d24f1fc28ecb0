// The settings' sound and vibration switches as stored settings: they show their state in words
// and colour, silence the sounds or the haptics, and are as the player left them after a restart;
// a store from before they were kept, or a damaged one, reads as on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeSounds.h"
#include "knife/screens/UIManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AppEventsSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

using knife::GameData;
using knife::KnifeSounds;
using platform::HapticPulse;
using platform::PlayerPrefs;

namespace {

// One launch of the installation in `folder`: the knife game scene with its panels.
class Launch {
public:
    // The harness is built on the folder before the scene loads, so the controllers start up with
    // whatever switches an earlier launch stored there.
    explicit Launch(const std::filesystem::path& folder) : h(Options(folder)) {
        h.LoadScene(scenes::kKnifeScene);
        h.Step(2);
    }

    // Paths are relative to the UI manager's transform. A wrong path throws with its text, so the
    // failure names the missing object.
    platform::GameObject& At(const std::string& path) {
        platform::Transform* t = knife::UIManager::ins->transform().Find(path);
        if (!t) throw platform::NullReference("no UI object at " + path);
        return t->gameObject();
    }
    // Taps the screen at the object's centre, so a switch is worked through the input path and not
    // by calling its handler.
    void Click(const std::string& path) { h.Tap(platform::UI::ScreenCenterOf(At(path))); }
    std::string Word(const std::string& button) {
        return At("Set/Window/" + button + "/State").GetComponent<platform::Text>()->text();
    }
    platform::Color WordColor(const std::string& button) {
        return At("Set/Window/" + button + "/State").GetComponent<platform::Text>()->color();
    }
    // A button without a sprite gives an empty name, which fails a comparison readably instead of
    // dereferencing null.
    std::string Sprite(const std::string& button) {
        const auto& s = At("Set/Window/" + button).GetComponent<platform::Image>()->sprite();
        return s ? s->name : std::string();
    }
    // Not the opposite of Audible: with just one of the two sources muted, both return false, so a
    // half-applied switch fails either expectation.
    bool Muted() { return KnifeSounds::ins->sound->mute && KnifeSounds::ins->music->mute; }
    bool Audible() { return !KnifeSounds::ins->sound->mute && !KnifeSounds::ins->music->mute; }

    // Held by value, so the end of a test's block ends the launch and the next one has the folder
    // to go by.
    harness::Harness h;

private:
    // Static because it runs in the constructor's initializer list, before h exists.
    static harness::HarnessOptions Options(const std::filesystem::path& folder) {
        harness::HarnessOptions o;
        o.sceneOptions.splash = "none";
        o.dataFolder = folder;
        return o;
    }
};

// GoogleTest builds a new fixture for each test, so every test gets its own folder and begins as a
// new installation.
class KnifeSettingsTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, when the launches local to it are already destroyed
    // and no longer use the folder.
    ~KnifeSettingsTest() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder = harness::MakeTempFolder("ft-knife-settings");
};

TEST_F(KnifeSettingsTest, TheSwitchesAreKeptAcrossARestart) {
    {
        Launch first(folder);
        EXPECT_TRUE(first.Audible()) << "a new installation starts with sound";
        EXPECT_TRUE(knife::GameRoot::ins->snake);
        first.Click("Main/SetButton");
        EXPECT_EQ(first.Word("VoiceButton"), "ON");
        EXPECT_EQ(first.Word("VibrationButton"), "ON");
        first.Click("Set/Window/VoiceButton");
        first.Click("Set/Window/VibrationButton");
        EXPECT_TRUE(first.Muted());
        EXPECT_FALSE(knife::GameRoot::ins->snake);
        EXPECT_EQ(first.Word("VoiceButton"), "OFF");
        EXPECT_EQ(first.Word("VibrationButton"), "OFF");
    }
    {
        Launch second(folder);
        EXPECT_TRUE(second.Muted()) << "the music stays silent from the first frame";
        // Off mutes the music but leaves it playing, which is why unmuting alone makes it audible
        // again further down.
        EXPECT_TRUE(KnifeSounds::ins->music->isPlaying());
        EXPECT_FALSE(knife::GameRoot::ins->snake);
        second.Click("Main/SetButton");
        EXPECT_EQ(second.Word("VoiceButton"), "OFF");
        EXPECT_EQ(second.Word("VibrationButton"), "OFF");
        EXPECT_EQ(second.Sprite("VoiceButton"), "voice_off");
        EXPECT_EQ(second.Sprite("VibrationButton"), "vibration_off");
        // A won level reloads the scene: the new controller keeps haptics off too.
        knife::GameRoot::ins->ResetSence();
        // The reload needs frames to take effect. The controller is then read again through ins,
        // since the one from before the reload is replaced.
        second.h.Step(2);
        EXPECT_FALSE(knife::GameRoot::ins->snake);
        // With haptics on, this call fires a pulse, as the next test shows, so an empty list means
        // the switch held it back.
        knife::GameRoot::ins->FalsedVibrations();
        knife::GameRoot::ins->TriggerWarning();
        EXPECT_TRUE(second.h.haptics().pulses().empty());

        second.Click("Set/Window/VoiceButton");
        EXPECT_TRUE(second.Audible());
        EXPECT_EQ(second.Word("VoiceButton"), "ON");
    }
    {
        // The second launch turned the sound back on and left vibration off, so this mixed state
        // shows that each switch is stored on its own.
        Launch third(folder);
        EXPECT_TRUE(third.Audible());
        EXPECT_FALSE(knife::GameRoot::ins->snake);
    }
}

TEST_F(KnifeSettingsTest, TheWordsAndColoursFollowEachTap) {
    Launch app(folder);
    app.Click("Main/SetButton");
    struct Step {
        const char* button;
        const char* voice;
        const char* vibration;
        bool haptics;
    };
    // The rows build on each other from ON and ON: the first tap gives OFF, ON, the second OFF,
    // OFF, the third ON, OFF and the last returns to the start. Reordering them breaks the
    // expected words.
    const Step steps[] = {
        {"VoiceButton", "OFF", "ON", true},
        {"VibrationButton", "OFF", "OFF", false},
        {"VoiceButton", "ON", "OFF", false},
        {"VibrationButton", "ON", "ON", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " " + s.voice + " " + s.vibration);
        app.Click(std::string("Set/Window/") + s.button);
        EXPECT_EQ(app.Word("VoiceButton"), s.voice);
        EXPECT_EQ(app.Word("VibrationButton"), s.vibration);
        // Wrapping one side in std::string compares the text; two const char pointers would
        // compare addresses.
        EXPECT_EQ(app.Sprite("VoiceButton"), std::string("voice_") + (s.voice == std::string("ON") ? "on" : "off"));
        EXPECT_EQ(knife::GameRoot::ins->snake, s.haptics);
        EXPECT_EQ(GameData::getSoundOn(), s.voice == std::string("ON"));
        EXPECT_EQ(GameData::getVibrationOn(), s.haptics);
    }
    // The two states differ in colour as well as in words, and each word keeps to the side of the
    // track the knob has left.
    app.Click("Set/Window/VoiceButton");
    // The table ended with both switches on, so the tap above leaves voice off and vibration on,
    // one of each state to compare.
    EXPECT_NE(app.WordColor("VoiceButton"), app.WordColor("VibrationButton"));
    const auto side = [&](const std::string& button) {
        return app.At("Set/Window/" + button + "/State").GetComponent<platform::Text>()->alignment;
    };
    EXPECT_EQ(side("VoiceButton"), platform::TextAnchor::MiddleRight) << "off: the knob is left";
    EXPECT_EQ(side("VibrationButton"), platform::TextAnchor::MiddleLeft) << "on: the knob is right";
    // With haptics on again, a pulse fires.
    knife::GameRoot::ins->FalsedVibrations();
    // Compares the whole list, so a second pulse or one of another kind fails too.
    EXPECT_EQ(app.h.haptics().pulses(), std::vector<HapticPulse>{HapticPulse::Failure});
}

// The analytics switch: off stops the log at once and is the answer both games read after a
// restart; on again starts a new install id.
TEST_F(KnifeSettingsTest, TheAnalyticsSwitchStopsTheLogAndIsKept) {
    const std::filesystem::path log = folder / "analytics.jsonl";
    // Flushes first so that events still held in memory are counted. A log that does not exist yet
    // counts as 0, because a stream that failed to open yields no characters.
    const auto lines = [&] {
        platform::AppEventsSdk::Current().Flush();
        std::ifstream in(log);
        return std::count(std::istreambuf_iterator<char>(in), {}, '\n');
    };
    std::string firstId;
    {
        Launch app(folder);
        app.Click("Main/SetButton");
        EXPECT_EQ(app.Word("AnalyticsButton"), "ON") << "a run nobody was asked in records";
        firstId = platform::AppEventsSdk::Current().installId();
        app.Click("Set/Window/AnalyticsButton");
        EXPECT_EQ(app.Word("AnalyticsButton"), "OFF");
        EXPECT_EQ(app.Sprite("AnalyticsButton"), "analytics_off");
        // Counted after the tap, so anything logged up to the switch going off is in the baseline
        // and only the event below is tested.
        const auto before = lines();
        platform::AppEventsSdk::Current().LogAppEvent("level_start", std::nullopt, std::nullopt);
        EXPECT_EQ(lines(), before);
    }
    {
        Launch app(folder);
        // Checked before the settings open: the stored answer applies from the start, not once the
        // panel is shown.
        EXPECT_EQ(platform::AppEventsSdk::Current().consent(), platform::AnalyticsConsent::Off);
        app.Click("Main/SetButton");
        EXPECT_EQ(app.Word("AnalyticsButton"), "OFF");
        app.Click("Set/Window/AnalyticsButton");
        EXPECT_EQ(app.Word("AnalyticsButton"), "ON");
        EXPECT_NE(platform::AppEventsSdk::Current().installId(), firstId);
        const auto before = lines();
        platform::AppEventsSdk::Current().LogAppEvent("level_start", std::nullopt, std::nullopt);
        EXPECT_EQ(lines(), before + 1);
    }
}

TEST_F(KnifeSettingsTest, StoresWithoutTheKeysReadAsOnAndDamagedValuesAsTheNearest) {
    {
        // An installation from before the switches were kept: progress, and no switch keys.
        harness::HarnessOptions o;
        o.dataFolder = folder;
        harness::Harness h(o);
        PlayerPrefs::SetInt("FRIST_TIME", 1);
        PlayerPrefs::SetInt("LEVEL", 7);
        // Saved before this harness ends, so that the launch below finds the progress in the
        // folder.
        PlayerPrefs::Save();
    }
    {
        Launch app(folder);
        // Starting up has already applied both switches, so a read that stored its default would
        // have left the key by now.
        EXPECT_FALSE(PlayerPrefs::HasKey(GameData::kSoundKey)) << "reading stores nothing";
        EXPECT_TRUE(GameData::getSoundOn());
        EXPECT_TRUE(GameData::getVibrationOn());
        EXPECT_TRUE(app.Audible());
        EXPECT_TRUE(knife::GameRoot::ins->snake);
        // Shows that the launch really read the old store and did not begin a new one.
        EXPECT_EQ(GameData::getCurrentLevel(), 7);
        // A missing key is not reported as damaged; that message is for stored values out of
        // range.
        EXPECT_FALSE(app.h.log().Contains("outside"));
    }
    harness::Harness h;
    struct Case {
        int stored;
        bool reads;
        bool logged;
    };
    // Values are brought to the nearest of 0 and 1: 7 reads as 1, on, and -2 as 0, off. Both are
    // logged, while 0 and 1 pass silently.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{7, true, true}, Case{-2, false, true}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(GameData::kSoundKey, c.stored);
        PlayerPrefs::SetInt(GameData::kVibrationKey, c.stored);
        const int before = h.log().Count("outside 0..1");
        EXPECT_EQ(GameData::getSoundOn(), c.reads);
        EXPECT_EQ(GameData::getVibrationOn(), c.reads);
        // The log grows from case to case, so the difference is taken. A damaged value gives 2,
        // one message from each getter.
        EXPECT_EQ(h.log().Count("outside 0..1") - before, c.logged ? 2 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(GameData::kSoundKey), c.stored) << "the stored value is left as it was";
    }
}

}  // namespace
