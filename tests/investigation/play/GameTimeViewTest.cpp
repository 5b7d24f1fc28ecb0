// The timer display on the real investigation scene: digits, fill and hands, the fill sprite and
// clock shake below 30 seconds, the single and the looping warning pulse with its countdown beeps,
// buying time, the warnings stopping once the level is over or hidden, and the red marker.
#include "investigation/play/GameTimeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "investigation/play/AniHintLight.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrSound.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

using namespace investigation;
using platform::GameObject;
using platform::Vector3;
using State = GameModel::State;

namespace {

// Builds a timer display by hand on its own canvas in the loaded scene, wires its parts and lets a
// real play drive it. Tests move the play's clock, step, and read back what the display shows,
// which sequences run and which sounds the audio system recorded. The display acts on the whole
// second it shows, so many checks first run until a given second appears. Steps last 1/32 second,
// which a float holds exactly, so counted steps add up without drift.
constexpr float kDt = 1.0f / 32;

// Only the name matters: FillSprite compares it to tell the two fill pictures apart.
platform::SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}

// An angle about the screen axis as the hand shows it, in [0, 360).
float Shown(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }
// Brought into one turn because the same pose can be read as different angles: -270 becomes 90,
// and -360 becomes 0. Expected values go through Shown too, so both sides compare alike.
float HandAngle(const platform::Transform& hand) { return Shown(hand.localEulerAngles().z); }

class GameTimeViewTest : public testing::Test {
protected:
    GameTimeViewTest() {
        h.LoadScene(scenes::kInvestigationScene);
        h.Step(1);
        GameObject& canvas = platform::UI::CreateCanvas("TimerCanvas", 50);
        GameObject& obj = platform::UI::CreateObject("timer", canvas.transform());
        auto part = [&obj](const std::string& name) -> GameObject& {
            return platform::UI::CreateObject(name, obj.transform());
        };
        // No step runs between here and the end of the constructor, so the display's first update
        // finds its parts wired.
        view = &obj.AddComponent<GameTimeView>();
        view->textTime = &part("digits").AddComponent<platform::Text>();
        view->imageProgess = &part("fill").AddComponent<platform::Image>();
        view->imageProgess->type = platform::Image::Type::Filled;
        view->pointTotal = &part("handTotal").transform();
        view->pointTick = &part("handTick").transform();
        GameObject& clock = part("clock");
        // A rest pose away from the origin, so that a clock put back at zero is told apart from
        // one put back at rest.
        clock.transform().localPosition({12, 34, 0});
        view->clock = &clock.transform();
        GameObject& warning = part("warning");
        view->imageWarning = &warning.AddComponent<platform::Image>();
        warning.SetActive(false);
        // The order counts: the first sprite is for the calm clock, the second for the last thirty
        // seconds.
        view->spProgess = {MakeSprite("calm"), MakeSprite("hurry")};

        markers = &part("markers");
        // The template is the only child here, so a marker made from it shows up as the second
        // one. Its y of 20 is where the marker's rise begins.
        GameObject& red = platform::UI::CreateObject("red", markers->transform());
        red.transform().localPosition({0, 20, 0});
        view->pClockRed = &red.AddComponent<platform::CanvasGroup>();
        red.SetActive(false);

        GameObject& glow = part("glow");
        // The object is inactive while the light is added, given its images and switched off, so
        // the light does not run half wired. Afterwards the object is active and the light's own
        // enabled flag alone tells whether it glows.
        glow.SetActive(false);
        AniHintLight& light = glow.AddComponent<AniHintLight>();
        light.imageIcon = &platform::UI::CreateObject("icon", glow.transform()).AddComponent<platform::Image>();
        light.imageCircle = &platform::UI::CreateObject("circle", glow.transform()).AddComponent<platform::Image>();
        light.enabled(false);
        glow.SetActive(true);
        view->aniHintLight = &light;

        MgrGame::ins->playerModel->coin = 1000;
        game = &MgrGame::ins->NewGame();
        game->Play();
    }

    // Puts `remaining` on the running clock from the next timer step on.
    void SetRemaining(float remaining) {
        // Time left is timeLevel - timeGame + timeAdd, solved here for timeAdd. With a level time
        // of 120, nothing played and 31.5 wanted, that gives 0 - (120 - 31.5) = -88.5.
        game->timeAdd = game->timeGame - (game->timeLevel - remaining);
        h.Step(2, kDt);
    }
    void Run(float seconds) {
        // Rounds to whole steps: 0.6 seconds is 19.2 steps and runs 19, 0.15 is 4.8 and runs 5.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) h.Step(1, kDt);
    }
    // Steps until the display shows this whole second (or `limit` seconds pass).
    void RunUntilShown(int second, float limit = 40) {
        // A failed ASSERT leaves only this helper, not the calling test, so the checks after it
        // still run and may fail as well.
        ASSERT_TRUE(h.RunUntil([&] { return view->_countDownI == second; }, limit, kDt)) << "never showed " << second;
    }
    // Counts from the start of the test, not from the last call, so expected numbers are running
    // totals.
    int Beeps() const {
        return platform::AudioSystem::Current().CountEvents(platform::AudioEvent::Kind::PlayOneShot,
                                                            MgrSound::ins->clipCountDown->name);
    }
    const std::string& FillSprite() const { return view->imageProgess->sprite()->name; }
    bool WarningShows() const { return view->imageWarning->gameObject().activeSelf(); }
    bool Glows() const { return view->aniHintLight->enabled(); }
    // Whether the clock is shaking, seen as it moves off its rest pose within a few frames.
    bool ClockShakes() {
        // This moves the play on by up to four steps, an eighth of a second, which the timing
        // around a call has to allow for.
        for (int i = 0; i < 4; ++i) {
            h.Step(1, kDt);
            if (view->clock->localPosition() != Vector3(12, 34, 0)) return true;
        }
        return false;
    }

    harness::Harness h;
    GameTimeView* view = nullptr;
    GameObject* markers = nullptr;
    GameModel* game = nullptr;
};

TEST_F(GameTimeViewTest, DigitsFillAndHandsFollowTheTimeLeft) {
    // While paused, the play leaves timeRemaining alone, so the values written by hand last until
    // the display reads them.
    game->Pause();
    struct Case {
        float remaining;
        const char* digits;
        float tick;  // seconds hand, degrees
        const char* sprite;
    };
    // Above a minute the seconds hand turns once a minute: 90 is half a minute past 60, so half a
    // turn. Below, it follows the fraction: 59.25 has 0.25 left of its second, and (1 - 0.25) *
    // -360 = -270. The sprite changes with the shown second, so 30.5, shown as 00:30, already
    // hurries.
    const Case cases[] = {
        {120, "02:00", -360, "calm"},                                         // a full turn: upright
        {90, "01:30", -360 * 0.5f, "calm"}, {59.25f, "00:59", -270, "calm"},  // below a minute: one turn per second
        {30.5f, "00:30", -180, "hurry"},    {9.5f, "00:09", -180, "hurry"},  {0.75f, "00:00", -90, "hurry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        game->timeRemaining = c.remaining;
        h.Step(1, kDt);
        const float share = GameTimeView::ShownShare(c.remaining / 120);
        EXPECT_EQ(view->textTime->text(), c.digits);
        EXPECT_FLOAT_EQ(view->imageProgess->fillAmount(), share);
        EXPECT_NEAR(HandAngle(*view->pointTick), Shown(c.tick), 1e-2f);
        EXPECT_NEAR(HandAngle(*view->pointTotal), Shown((1 - share) * -360), 1e-2f);
        EXPECT_EQ(FillSprite(), c.sprite);
    }
    // Within one degree of the dial nothing it shows moves, so a still level is not drawn again;
    // the next degree moves the fill and the hand.
    game->timeRemaining = 90;
    h.Step(1, kDt);
    // On the dial 120 seconds are 360 degrees, three to a second. 89.8 is 269.4 degrees and still
    // shown as the 270 of 90 seconds; 89.6 is 268.8 and moves on to the next degree.
    game->timeRemaining = 89.8f;
    h.Step(1, kDt);
    EXPECT_FLOAT_EQ(view->imageProgess->fillAmount(), 0.75f);
    EXPECT_NEAR(HandAngle(*view->pointTotal), Shown(-90), 1e-2f);
    game->timeRemaining = 89.6f;
    h.Step(1, kDt);
    EXPECT_LT(view->imageProgess->fillAmount(), 0.75f);
}

TEST_F(GameTimeViewTest, OnePulseCrossingThirtyThenALoopingPulseAndABeepEachSecondFromTenUntilZero) {
    SetRemaining(31.5f);
    EXPECT_EQ(FillSprite(), "calm");
    EXPECT_FALSE(ClockShakes());
    RunUntilShown(30);
    EXPECT_EQ(FillSprite(), "hurry");
    EXPECT_TRUE(ClockShakes());
    EXPECT_TRUE(WarningShows());
    EXPECT_TRUE(Glows());
    Run(0.6f);
    EXPECT_NEAR(view->imageWarning->color().a, 0.65f, 0.02f) << "the pulse's peak";
    // Including the frames used by ClockShakes, the pulse is now about 1.8 to 1.9 seconds old and
    // must still run; the next 0.3 seconds take it past two.
    Run(1.2f);
    EXPECT_TRUE(view->warningSeq.IsActive());
    Run(0.3f);
    EXPECT_FALSE(view->warningSeq.IsActive()) << "a single pulse takes 2 seconds";

    // Nothing more pulses or beeps until ten.
    float peak = 0;
    int beepsAbove10 = 0;
    while (view->_countDownI > 10) {
        peak = std::max(peak, view->imageWarning->color().a);
        // Read before the step, so the last value kept is from the final frame above ten, and the
        // beep that comes with ten itself is not in it.
        beepsAbove10 = Beeps();
        h.Step(1, kDt);
    }
    EXPECT_LT(peak, 0.01f);
    EXPECT_EQ(beepsAbove10, 0);

    // At shown second s the total is 11 - s: one beep at 10, six at 5, ten at 1 and eleven at 0.
    struct Check {
        int shown;
        int beeps;
    };
    // Beeps at 10, 9, ... 1 from the loop, one more as 00:00 shows (the last second begins).
    for (Check c : {Check{10, 1}, Check{9, 2}, Check{5, 6}, Check{1, 10}, Check{0, 11}}) {
        RunUntilShown(c.shown);
        // Half a second lets the beep of this second sound and still ends before the next one.
        Run(0.5f);
        EXPECT_EQ(Beeps(), c.beeps) << "at " << c.shown;
        if (c.shown > 0) {
            EXPECT_TRUE(view->warningSeq.IsActive()) << "at " << c.shown;
        }
    }
    EXPECT_FALSE(view->warningSeq.IsActive());
    EXPECT_FALSE(WarningShows());
    EXPECT_FALSE(Glows());
    // Less than a second was left, so the play reaches its time-up in here, and the count must
    // hold at 11.
    Run(3);
    EXPECT_EQ(game->state, State::TimeUp);
    EXPECT_EQ(Beeps(), 11);
    EXPECT_TRUE(ClockShakes()) << "the clock shakes on while time is up";

    // Buying time puts a minute on the clock and calms it.
    ASSERT_TRUE(game->BuyTime());
    h.Step(2, kDt);
    EXPECT_EQ(view->textTime->text(), "01:00");
    EXPECT_EQ(FillSprite(), "calm");
    EXPECT_FALSE(view->clockAniSeq.IsActive());
    EXPECT_FALSE(ClockShakes());
    EXPECT_EQ(view->clock->localPosition(), Vector3(12, 34, 0)) << "the clock is back at rest";
}

TEST_F(GameTimeViewTest, AWrongTapFromThirtyFiveToFiveShakesTheClockWithoutAPulse) {
    SetRemaining(35.5f);
    RunUntilShown(35);
    // The 30 seconds go in one jump, so the display shows neither 30 nor 10, the seconds that
    // start the single and the looping pulse. Sprite and shake depend only on being low and start
    // regardless. Without the loop there are no beeps from five to one; the one at zero comes on
    // its own.
    game->FindError();
    RunUntilShown(5, 2);
    EXPECT_EQ(FillSprite(), "hurry");
    EXPECT_TRUE(ClockShakes());
    EXPECT_FALSE(WarningShows());
    EXPECT_FALSE(view->warningSeq.IsActive());
    RunUntilShown(1, 5);
    EXPECT_EQ(Beeps(), 0);
    RunUntilShown(0, 2);
    h.Step(1, kDt);
    EXPECT_EQ(Beeps(), 1) << "the last second's beep only";
}

TEST_F(GameTimeViewTest, TheWarningAndShakeStopWhenTheLevelIsOverOrTheDisplayHidden) {
    struct Case {
        const char* what;
        // The actions capture the fixture and not the play, because each pass replaces game; they
        // read the pointer when called.
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"won",
         [this] {
             for (int i = 0; i < static_cast<int>(game->level->pointList.size()); ++i) game->AddPoint(i);
         }},
        {"left",
         [this] {
             game->Pause();
             game->Quit();
         }},
        {"play deleted", [] { MgrGame::ins->DeleteGame(); }},
        {"display hidden", [this] { view->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->gameObject().SetActive(true);
        game = &MgrGame::ins->NewGame();
        game->Play();
        // Starts just above ten so that the clock runs through it and the loop begins; a start
        // below would skip it.
        SetRemaining(10.5f);
        RunUntilShown(8, 4);
        ASSERT_TRUE(view->warningSeq.IsActive());
        ASSERT_TRUE(view->clockAniSeq.IsActive());
        const int beeps = Beeps();

        // One of the cases deletes the play, so game is not touched again until the next pass sets
        // it.
        c.leave();
        h.Step(2, kDt);
        EXPECT_FALSE(view->warningSeq.IsActive());
        EXPECT_FALSE(view->clockAniSeq.IsActive());
        EXPECT_FALSE(WarningShows());
        EXPECT_FALSE(Glows());
        EXPECT_EQ(view->clock->localPosition(), Vector3(12, 34, 0));
        // A loop left running would add about three beeps here.
        Run(3);
        EXPECT_EQ(Beeps(), beeps) << "no beep after the level";
    }
}

TEST_F(GameTimeViewTest, TheRedMarkerRisesFadesAndIsGoneAfterAlmostASecond) {
    view->PlayMinusAni();
    // The template and its new copy. The copy comes last, hence child 1.
    ASSERT_EQ(markers->transform().childCount(), 2);
    const platform::Transform& marker = markers->transform().GetChild(1);
    const platform::CanvasGroup& group = *marker.GetComponent<platform::CanvasGroup>();
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_FALSE(view->pClockRed->gameObject().activeSelf()) << "the template stays hidden";

    Run(0.5f);
    EXPECT_GT(marker.localPosition().y, 20);
    EXPECT_LT(marker.localPosition().y, 150);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "the fade starts half-way";
    Run(0.5f);
    EXPECT_FLOAT_EQ(marker.localPosition().y, 150);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_EQ(markers->transform().childCount(), 2);
    // Five steps bring the total to about 1.16 seconds, past the removal. The marker and group
    // references refer to a destroyed object from here on, so only the child count is read.
    Run(0.15f);
    EXPECT_EQ(markers->transform().childCount(), 1) << "destroyed after 1.1 seconds";
}

}  // namespace
