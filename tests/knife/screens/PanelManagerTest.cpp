// The panel manager, main menu and settings: one panel at a time, switches by name, the play
// button's run, the level text, the settings toggles, and panels that outlive the scene reloads.
#include <gtest/gtest.h>

#include "knife/Player.h"
#include "knife/screens/FaileUI.h"
#include "knife/screens/FruitUI.h"
#include "knife/screens/KnivesUI.h"
#include "knife/screens/RewardUI.h"
#include "knife/screens/SucceedUI.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/knife/screens/PanelGame.h"

using knife::GameData;
using knife::UIManager;
using menutest::PanelScene;

namespace {

// Drives the game's panels in a loaded scene and checks which ones are active after button clicks,
// direct manager calls, the start of a run and a scene reload. Objects are reached by hierarchy
// path, and most checks compare the full list of active panels, so a panel wrongly left open fails
// as surely as one that never opened. The names here are what the manager's static table, uiDic,
// must hold. All tests but the last share the PanelScene fixture; the last builds its own harness
// because it has to add children before the manager's first frame.
const std::vector<std::string> kPanels{"Main", "Set", "KnivesShop", "FruitShop", "Game", "Succeed", "Faile", "Reward"};

TEST_F(PanelScene, AtStartTheMainMenuIsTheOnlyActivePanel) {
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
    // The equal size together with the lookups below shows that the table holds exactly these
    // names, with none extra.
    ASSERT_EQ(UIManager::uiDic.size(), kPanels.size());
    for (const std::string& name : kPanels) {
        SCOPED_TRACE(name);
        // Must come before the subscript below, which would insert an empty entry for a missing
        // name.
        ASSERT_TRUE(UIManager::uiDic.count(name));
        EXPECT_EQ(UIManager::uiDic[name].get(), &Panel(name));
    }
    // Children that are not panels are neither registered nor switched off.
    EXPECT_TRUE(At("EventSystem").activeSelf());
    EXPECT_TRUE(At("BannerBg").activeSelf());
    // Behind the menu the world runs in attract mode; touches are ignored.
    EXPECT_TRUE(root().GameStart());
    EXPECT_FALSE(root().player->GameStart());
}

struct MenuCase {
    const char* button;
    const char* panel;
};

class MenuButtons : public PanelScene, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuButtons, EachOpensItsPanelAlone) {
    Click(std::string("Main/") + GetParam().button);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{GetParam().panel});
}

// The panel name becomes the test's suffix, so it has to be unique among the cases and made only
// of characters that a test name allows. Two buttons opening the same panel would clash here.
INSTANTIATE_TEST_SUITE_P(MainMenu, MenuButtons,
                         ::testing::Values(MenuCase{"SetButton", "Set"}, MenuCase{"KnivesButton", "KnivesShop"},
                                           MenuCase{"FruitButton", "FruitShop"}, MenuCase{"PlayButton", "Game"}),
                         [](const auto& p) { return std::string(p.param.panel); });

TEST_F(PanelScene, PlayStartsARunWithThreeTargetIcons) {
    Play(1);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Game"});
    EXPECT_TRUE(root().GameStart());
    EXPECT_TRUE(root().player->GameStart());
    // An assertion rather than an expectation, because the loop indexes the list up to 2.
    ASSERT_EQ(root().RandSelectFruits().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Icons count from 1 and fruits from 0, so fruit 0 belongs to Target_1.
        std::string target = "Game/Target_" + std::to_string(i + 1);
        SCOPED_TRACE(target);
        EXPECT_TRUE(At(target).activeSelf());
        EXPECT_EQ(SpriteOf(target + "/fruit"), root().RandSelectFruits()[i].orignName);
        EXPECT_FLOAT_EQ(Get<platform::Image>(target + "/fruit_fill").fillAmount(), 0);
    }
}

TEST_F(PanelScene, GoldLevelsShowTheGoldBarAlone) {
    struct Case {
        int level;
        bool gold;
    };
    // Levels divisible by five are gold. The order matters: 6 and 11 each follow a gold level, so
    // they also show that the side icons come back on after being hidden.
    const Case cases[] = {{4, false}, {5, true}, {6, false}, {10, true}, {11, false}, {15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameData::setCurrentLevel(c.level);
        // The level is stored first because this call is the only step between it and the checks,
        // and so must pick it up and refresh the icons.
        root().setGameStart(true);
        EXPECT_EQ(At("Game/Target_1").activeSelf(), !c.gold);
        EXPECT_TRUE(At("Game/Target_2").activeSelf());
        EXPECT_EQ(At("Game/Target_3").activeSelf(), !c.gold);
        if (c.gold) {
            EXPECT_EQ(SpriteOf("Game/Target_2/fruit"), "bullion");
            ASSERT_EQ(root().RandSelectFruits().size(), 1u);
            // The list holds the spawned instance, whose name ends in "(Clone)", while the sprite
            // above has the bare name.
            EXPECT_EQ(root().RandSelectFruits()[0].name, "bullion(Clone)");
        } else {
            EXPECT_EQ(SpriteOf("Game/Target_2/fruit"), root().RandSelectFruits().at(1).orignName);
        }
    }
}

TEST_F(PanelScene, TheLevelTextIsLevelFollowedByTheNumber) {
    struct Case {
        int level;
        const char* text;
    };
    const Case cases[] = {{1, "Level1"}, {7, "Level7"}, {12, "Level12"}, {105, "Level105"}};
    for (const Case& c : cases) {
        GameData::setCurrentLevel(c.level);
        // Passing false is enough: the text has to follow the stored level even when no run is
        // being started.
        root().setGameStart(false);
        EXPECT_EQ(Get<platform::Text>("Game/LevelText").text(), c.text);
    }
}

TEST_F(PanelScene, SettingsTogglesShowTheirStateAndGoBack) {
    Click("Main/SetButton");
    struct Step {
        const char* button;
        const char* voiceSprite;
        const char* vibrationSprite;
        bool haptics;
    };
    // The scene's images show until the first tap.
    EXPECT_EQ(SpriteOf("Set/Window/VoiceButton"), "voice_on");
    EXPECT_EQ(SpriteOf("Set/Window/VibrationButton"), "vibration_on");
    // The steps build on each other, so each row lists both sprites and the untouched one must
    // keep its last state. Voice goes off and on without affecting haptics; vibration then goes
    // off, on and off again. The odd number of vibration taps leaves haptics off, which the pulse
    // check below depends on.
    const Step steps[] = {
        {"VoiceButton", "voice_off", "vibration_on", true},      {"VoiceButton", "voice_on", "vibration_on", true},
        {"VibrationButton", "voice_on", "vibration_off", false}, {"VibrationButton", "voice_on", "vibration_on", true},
        {"VibrationButton", "voice_on", "vibration_off", false},
    };
    for (const Step& s : steps) {
        Click(std::string("Set/Window/") + s.button);
        EXPECT_EQ(SpriteOf("Set/Window/VoiceButton"), s.voiceSprite);
        EXPECT_EQ(SpriteOf("Set/Window/VibrationButton"), s.vibrationSprite);
        EXPECT_EQ(root().snake, s.haptics);
    }
    // With haptics off a cut fires no pulse.
    size_t pulses = h.haptics().pulses().size();
    Cut("fruit_1", 3);
    // Compared with the count taken just before the cut, so pulses recorded earlier do not matter.
    EXPECT_EQ(h.haptics().pulses().size(), pulses);

    Click("Set/Window/ExitButton");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
}

TEST_F(PanelScene, ASwitchToTheSamePanelRunsItsActivationAgain) {
    Play(1);
    std::string target = root().RandSelectFruits()[0].orignName;
    manager().UpdateFruitProgress(target + "(Clone)");
    // A fill above zero is needed first; otherwise the zero after the switch would prove nothing.
    ASSERT_FLOAT_EQ(Get<platform::Image>("Game/Target_1/fruit_fill").fillAmount(), 0.05f);
    manager().ShowPannelFromName("Game", "Game");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Game"});
    EXPECT_FLOAT_EQ(Get<platform::Image>("Game/Target_1/fruit_fill").fillAmount(), 0);
}

// Covers an unknown target, an unknown source (names are case-sensitive) and an unknown name to
// hide. Both names must be looked up before anything changes: if "Main" were hidden before "Shop"
// failed, the final list would be empty, and if "Set" were shown before "main" failed, it would
// hold an extra panel.
TEST_F(PanelScene, AnUnknownPanelNameSwitchesNothing) {
    EXPECT_THROW(manager().ShowPannelFromName("Main", "Shop"), std::out_of_range);
    EXPECT_THROW(manager().ShowPannelFromName("main", "Set"), std::out_of_range);
    EXPECT_THROW(manager().HidePanelFromName("Settings"), std::out_of_range);
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Main"});
}

TEST_F(PanelScene, HiddenPanelsStayHiddenUntilShown) {
    Play(1);
    manager().HidePanelFromName("Game");
    EXPECT_TRUE(ActivePanels().empty());
    // Ten more frames show that no per-frame work brings a panel back.
    h.Step(10);
    EXPECT_TRUE(ActivePanels().empty());
    // The source may already be hidden; the switch still shows the target.
    manager().ShowPannelFromName("Game", "Faile");
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Faile"});
}

TEST_F(PanelScene, EverySwitchRefreshesAllFiveMoneyDisplays) {
    // The setter adds its argument to the balance, as the SetMoney helper of the result tests
    // relies on, so reading 1234 afterwards requires a balance that starts at zero.
    GameData::setCurrentMoney(1234);
    Click("Main/SetButton");
    // None of the five panels read here takes part in the switch from Main to Set, so their texts
    // must be refreshed while they are hidden.
    EXPECT_EQ(Panel("KnivesShop").GetComponent<knife::KnivesUI>()->Money->text(), "1234");
    EXPECT_EQ(Panel("FruitShop").GetComponent<knife::FruitUI>()->textMoney->text(), "1234");
    EXPECT_EQ(Panel("Faile").GetComponent<knife::FaileUI>()->money->text(), "1234");
    EXPECT_EQ(Panel("Reward").GetComponent<knife::RewardUI>()->money->text(), "1234");
    EXPECT_EQ(Panel("Succeed").GetComponent<knife::SucceedUI>()->money->text(), "1234");
}

TEST_F(PanelScene, TheMenuTakesDownAnInterstitialStillShowing) {
    ads::AdElement& interstitial = Placement(ads::SdkNetConst::InterstitialAdUnits);
    // The ad has to be loaded before it can be shown, so the test waits for that, up to five
    // seconds.
    ASSERT_TRUE(h.RunUntil([&] { return interstitial.GetAdState() == ads::AdState::Loaded; }, 5));
    // Leaves the menu while taps still reach the buttons, so that the later switch really opens it
    // again.
    Click("Main/SetButton");
    interstitial.Show();
    ASSERT_EQ(interstitial.GetAdState(), ads::AdState::Show);
    // The break view covers the screen while the ad runs, so the switch comes from code, as the
    // result screens make it after requesting an interstitial.
    manager().ShowPannelFromName("Set", "Main");
    EXPECT_EQ(interstitial.GetAdState(), ads::AdState::Hide);
}

TEST_F(PanelScene, AReloadedSceneKeepsTheOneManagerAndItsPanels) {
    Click("Main/SetButton");
    Click("Set/Window/VibrationButton");
    // Haptics start out on, so only an off state can show after the reload that the setting was
    // kept.
    ASSERT_FALSE(root().snake);
    // Handles, not addresses: the old controller's reads null once it is gone, the manager's stays.
    platform::Ref<knife::GameRoot> before = &root();
    platform::Ref<UIManager> manager0 = &manager();
    platform::Ref<platform::GameObject> set = &Panel("Set");

    root().ResetSence();
    h.Step(2);

    ASSERT_FALSE(before) << "the scene was reloaded";
    ASSERT_TRUE(knife::GameRoot::ins);
    ASSERT_TRUE(manager0) << "the manager outlives the reload";
    EXPECT_TRUE(UIManager::ins.get() == manager0.get());
    EXPECT_TRUE(set);
    int managers = 0;
    // Every loaded scene is searched, because a manager that outlives the reload need not sit in
    // the newly loaded one. A second manager at the root of any scene would make the count 2.
    for (platform::Scene* scene : platform::SceneManager::LoadedScenes()) {
        for (platform::GameObject* obj : scene->GetRootGameObjects())
            managers += obj->GetComponent<UIManager>() ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    // The switch is stored: the new controller keeps haptics off, as the settings panel shows.
    EXPECT_FALSE(root().snake);
    EXPECT_EQ(SpriteOf("Set/Window/VibrationButton"), "vibration_off");
    // The settings panel was open before the reload and stays open; the reload does not return to
    // the menu.
    EXPECT_EQ(ActivePanels(), std::vector<std::string>{"Set"});
}

TEST(PanelTable, TwoPanelsOfOneNameStopTheTableBeforeTheMenuShows) {
    harness::Harness h(menutest::WithoutSplash());
    h.LoadScene(scenes::kKnifeScene);
    // Before the manager's first frame, an untagged child and a second panel named "Game".
    platform::Transform& manager = UIManager::ins->transform();
    platform::GameObject& extra = platform::UI::CreateObject("Extra", manager);
    platform::GameObject& again = platform::UI::CreateObject("Game", manager);
    // The tag is what makes a child a panel. With it this object collides with the existing
    // "Game"; without it "Extra" is passed over.
    again.tag(UIManager::kPanelTag);
    h.Step(1);

    EXPECT_TRUE(h.log().Contains("two panels named \"Game\""));
    // The duplicate adds no entry, so the size stays at eight.
    EXPECT_EQ(UIManager::uiDic.size(), kPanels.size());
    // The registered panels have been switched off, but "Main" has not been switched on: the error
    // stops the setup between those two steps.
    for (const std::string& name : kPanels) EXPECT_FALSE(UIManager::uiDic[name]->activeSelf()) << name;
    // The rejected panel is not switched off, since it never entered the table.
    EXPECT_TRUE(again.activeSelf());
    EXPECT_TRUE(extra.activeSelf());
    // Uses count because a subscript would create the entry it is looking for.
    EXPECT_FALSE(UIManager::uiDic.count("Extra"));
}

}  // namespace
