// The common widgets through real clicks: the switch, the clock face, the click sound (and its
// duplicate check) and the click relay.
#include <gtest/gtest.h>

#include <vector>

#include "investigation/services/ComClickSound.h"
#include "investigation/services/ComClickTrigger.h"
#include "investigation/services/UIProgessClock.h"
#include "investigation/services/UISwitch.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UI.h"
#include "tests/investigation/services/ScreenFixture.h"

using platform::AudioEvent;
using platform::AudioSystem;
using platform::GameObject;
using platform::UI;
using platform::Vector3;

namespace {

// Tests share changes, the states that EventChange reported in order, and read cues from the
// current audio system.
class WidgetsTest : public screens_test::ScreenFixture {
protected:
    // A switch as a scene holds one: a button with an "On" and an "Off" picture, built inactive and
    // then shown, so it is created with its scene value of isOn.
    investigation::UISwitch& AddSwitch(bool initiallyOn) {
        platform::Button& button = AddButton("Switch", {0, 0});
        GameObject& obj = button.gameObject();
        obj.SetActive(false);
        auto& sw = obj.AddComponent<investigation::UISwitch>();
        sw.button = &button;
        sw.goOn = &UI::CreateObject("On", obj.transform());
        sw.goOff = &UI::CreateObject("Off", obj.transform());
        sw.isOn = initiallyOn;
        // Subscribed before the object is activated, so an event raised while the switch starts up
        // would land in changes as well and break the exact comparison in the switch test.
        sw.EventChange.Add([this](bool state) { changes.push_back(state); });
        obj.SetActive(true);
        return sw;
    }

    // Checks that exactly one picture is on. activeSelf reads each picture's own flag, so the
    // result does not depend on whether the switch's parents are active.
    static void ExpectShows(const investigation::UISwitch& sw, bool on) {
        EXPECT_EQ(sw.isOn, on);
        EXPECT_EQ(sw.goOn->activeSelf(), on);
        EXPECT_EQ(sw.goOff->activeSelf(), !on);
    }

    // The count runs on through a test and is not reset between taps, so later expectations
    // include the earlier cues.
    int ClickCues() const { return AudioSystem::Current().CountEvents(AudioEvent::Kind::PlayOneShot, "click"); }

    std::vector<bool> changes;
};

// EventChange carries the new state: starting from on, the first tap reports false and the second
// true.
TEST_F(WidgetsTest, SwitchShowsItsSceneValueTogglesOnClickAndSetOnRaisesNothing) {
    investigation::UISwitch& sw = AddSwitch(true);
    ExpectShows(sw, true);

    h.Tap(sw.gameObject());
    ExpectShows(sw, false);
    h.Tap(sw.gameObject());
    ExpectShows(sw, true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // The switch is on at this point, so this is a real change of state. The size staying at 2
    // shows that SetOn is silent, not that it had nothing to do.
    sw.SetOn(false);
    ExpectShows(sw, false);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WidgetsTest, ClockTurnsTheHandClockwiseAndFillsTheCircle) {
    GameObject& face = UI::CreateObject("Clock", canvas->transform());
    auto& circle = face.AddComponent<platform::Image>();
    circle.type = platform::Image::Type::Filled;
    auto& clock = face.AddComponent<investigation::UIProgessClock>();
    clock.imageCircle = &circle;
    clock.pointer = &UI::CreateObject("Hand", face.transform()).transform();
    // The hand points along its local up axis, so rotating (0, 1, 0) gives the direction it shows.
    // A quarter turn clockwise gives (1, 0); the other way round would give (-1, 0).
    auto handTip = [&] { return clock.pointer->localRotation() * Vector3(0, 1, 0); };

    clock.SetProgess(0.25f);  // a quarter turn clockwise: twelve o'clock to three
    EXPECT_NEAR(handTip().x, 1, 1e-5);
    EXPECT_NEAR(handTip().y, 0, 1e-5);
    EXPECT_FLOAT_EQ(circle.fillAmount(), 0.25f);

    clock.progess = 0.5f;  // as a tween writes it: shown on the next frame
    // Still the old fill: SetProgess draws at once, while a write to the field waits for a frame.
    // After the step, half a turn puts the tip at (0, -1).
    EXPECT_FLOAT_EQ(circle.fillAmount(), 0.25f);
    h.Step();
    EXPECT_NEAR(handTip().x, 0, 1e-5);
    EXPECT_NEAR(handTip().y, -1, 1e-5);
    EXPECT_FLOAT_EQ(circle.fillAmount(), 0.5f);
}

TEST_F(WidgetsTest, ClickSoundPlaysTheClickAndReportsAnObjectCarryingTwo) {
    platform::Button& single = AddButton("Single", {0, 400});
    single.gameObject().AddComponent<investigation::ComClickSound>();
    platform::Button& twice = AddButton("Twice", {0, -400});
    GameObject& twiceObj = twice.gameObject();
    // Held inactive while both components are added, so that the count is taken with two in place
    // and not after the first alone.
    twiceObj.SetActive(false);
    twiceObj.AddComponent<investigation::ComClickSound>();
    twiceObj.AddComponent<investigation::ComClickSound>();
    twiceObj.SetActive(true);

    // The text stops before the number, so a report with any count for Single would fail here.
    EXPECT_FALSE(h.log().Contains("Single ComClickSound="));
    EXPECT_TRUE(h.log().Contains("Twice ComClickSound=2"));
    // Checks the level only. The loop would pass on an empty log, which is why the line's presence
    // is tested first.
    for (const auto& line : h.log().Lines()) {
        if (line.text == "Twice ComClickSound=2") {
            EXPECT_EQ(line.level, platform::LogLevel::Error);
        }
    }

    h.Tap(single.gameObject());
    EXPECT_EQ(ClickCues(), 1);
    // One cue from Single plus two from this object makes 3: the duplicate is reported, not
    // suppressed.
    h.Tap(twiceObj);  // each component still plays its own
    EXPECT_EQ(ClickCues(), 3);
}

TEST_F(WidgetsTest, ClickTriggerRelaysItsObjectAndThePointer) {
    GameObject& target = UI::CreateObject("Target", canvas->transform());
    target.AddComponent<platform::Image>();
    auto& trigger = target.AddComponent<investigation::ComClickTrigger>();
    std::vector<GameObject*> clicked;
    platform::Vector2 at{0, 0};
    trigger.EventClick.Add([&](GameObject& obj, platform::PointerEventData& data) {
        clicked.push_back(&obj);
        at = data.position;
    });

    // Off the centre on purpose: a relay that passed on the object's centre instead of the pointer
    // position would fail. The offset has to stay inside Target's default rectangle, or the tap
    // would miss it.
    const platform::Vector2 tap = UI::ScreenCenterOf(target) + platform::Vector2(20, -10);
    h.Tap(tap);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], &target);
    EXPECT_EQ(at, tap);
}

}  // namespace
