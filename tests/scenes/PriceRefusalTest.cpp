// A price the player cannot pay answers a tap with a shake and the refused sound and buys nothing,
// in both games; a price they can pay buys as before, without either.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "investigation/play/FrameLive.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/PlayerModel.h"
#include "knife/GameData.h"
#include "knife/KnifeSounds.h"
#include "knife/KnifeTuning.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UI.h"
#include "scenes/PriceRefusal.h"
#include "scenes/SceneRegistry.h"
#include "tests/knife/screens/PanelGame.h"
#include "tests/support/Harness.h"

namespace {

using scenes::PriceRefusal;

// Counts from the start of the audio system's event log, not from the last call, so a caller that
// wants one tap's sounds compares two counts. Looped or music plays are another event kind and
// don't count.
int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : platform::AudioSystem::Current().events()) {
        // The comparison adds 1 for a match and 0 otherwise.
        n += e.kind == platform::AudioEvent::Kind::PlayOneShot && e.clip == clip;
    }
    return n;
}

TEST(PriceRefusalShake, SwingsBothWaysAndComesToRestWhereItStarted) {
    EXPECT_EQ(PriceRefusal::ShakeOffset(0), 0);
    EXPECT_EQ(PriceRefusal::ShakeOffset(PriceRefusal::kShakeSeconds), 0);
    float lowest = 0, highest = 0;
    // Both extremes start at 0, so a shake that only swung one way would leave one of them there
    // and fail the checks below.
    for (float t = 0; t < PriceRefusal::kShakeSeconds; t += 0.005f) {
        lowest = std::fmin(lowest, PriceRefusal::ShakeOffset(t));
        highest = std::fmax(highest, PriceRefusal::ShakeOffset(t));
    }
    // A third of the full distance on each side is enough: the samples are 5 ms apart and may miss
    // the exact peaks.
    EXPECT_LT(lowest, -PriceRefusal::kShakeDistance / 3);
    EXPECT_GT(highest, PriceRefusal::kShakeDistance / 3);
    EXPECT_LE(highest, PriceRefusal::kShakeDistance);
}

harness::HarnessOptions InvestigationOptions() {
    harness::HarnessOptions o;
    o.sceneOptions.gameScene = scenes::kInvestigationScene;
    return o;
}

TEST(InvestigationPrices, TheLivesRefillShakesAndSoundsWhenTheCoinsFallShortAndBuysWhenTheyDoNot) {
    harness::Harness h(InvestigationOptions());
    // Needs the harness, whose constructor installs the preference store and the clock this writes
    // from, and has to come before the scene loads.
    harness::TakeTodaysGift();
    h.LoadScene(scenes::kInvestigationScene);
    h.Step(2);
    using namespace investigation;
    PlayerModel& player = *MgrGame::ins->playerModel;
    const int price = InvestigationTuning::Current().livesRefillCoins;
    // One coin short is the closest a balance can come to the price and still be refused.
    player.coin = price - 1;
    player.live = 1;
    FrameLive& lives = MgrFrame::Get<FrameLive>();
    lives.Open();
    h.RunFor(0.8f);
    ASSERT_TRUE(lives.buttonCoin && lives.buttonCoin->gameObject().activeInHierarchy());
    platform::GameObject& button = lives.buttonCoin->gameObject();
    PriceRefusal* refusal = button.GetComponent<PriceRefusal>();
    ASSERT_NE(refusal, nullptr);
    // Read before the tap, as the place the button must return to exactly once the shake ends.
    const platform::Vector2 rest = platform::UI::RectOf(button).anchoredPosition();
    const std::string refused = MgrSound::ins->clipRefused->name;

    // A tap runs two frames, one pressed and one released, so the shake is already under way when
    // it is checked.
    h.Tap(platform::UI::ScreenCenterOf(button));
    EXPECT_TRUE(refusal->shaking());
    EXPECT_EQ(Plays(refused), 1);
    EXPECT_EQ(player.coin, price - 1) << "a refused price takes no coins";
    EXPECT_EQ(player.live, 1) << "and gives no lives";
    h.RunFor(0.1f);
    EXPECT_NE(platform::UI::RectOf(button).anchoredPosition().x, rest.x) << "the button moves while it shakes";
    // A whole shake length on top of the time already spent, so the shake is over however long it
    // is tuned to last.
    h.RunFor(PriceRefusal::kShakeSeconds);
    EXPECT_FALSE(refusal->shaking());
    EXPECT_EQ(platform::UI::RectOf(button).anchoredPosition().x, rest.x) << "and comes back to its place";

    // Exactly the price is the other side of the boundary: it must be accepted and leave 0.
    player.coin = price;
    h.Tap(platform::UI::ScreenCenterOf(button));
    EXPECT_EQ(player.coin, 0);
    EXPECT_EQ(player.live, InvestigationTuning::Current().liveMax);
    EXPECT_FALSE(refusal->shaking()) << "the purchase the tap makes is not read as a refusal";
    // Still the one sound from the first tap, since the count covers the whole test.
    EXPECT_EQ(Plays(refused), 1);
}

class KnifePrices : public ::testing::Test, public menutest::PanelGame {};

TEST_F(KnifePrices, TheGreyedRouletteShakesAndSoundsAndSpinsNothing) {
    // The setter is used here as an addition: a balance of 30 gets -30 and drops to 0, and the
    // next call raises it to one below the roulette's price.
    knife::GameData::setCurrentMoney(-knife::GameData::getCurrentMoney());
    knife::GameData::setCurrentMoney(knife::KnifeTuning::Current().roulettePrice - 1);
    manager().ShowPannelFromName("Main", "KnivesShop");
    h.RunFor(0.6f);
    platform::GameObject& button = At("KnivesShop/UnlockButton");
    PriceRefusal* refusal = button.GetComponent<PriceRefusal>();
    ASSERT_NE(refusal, nullptr);
    const std::string refused = knife::KnifeSounds::NameOf(knife::KnifeCue::Refused);
    // Counted before the click, so that only a sound the click itself causes makes the difference
    // of one.
    const int before = Plays(refused);
    Click("KnivesShop/UnlockButton");
    EXPECT_TRUE(refusal->shaking());
    EXPECT_EQ(Plays(refused), before + 1);
    // Gives a late charge or unlock two seconds to show before the money and the skins are
    // checked.
    h.RunFor(2.0f);
    EXPECT_EQ(knife::GameData::getCurrentMoney(), knife::KnifeTuning::Current().roulettePrice - 1);
    // Skin 1 is left out; the loop includes MaxKnivesSkin itself.
    for (int id = 2; id <= knife::GameData::MaxKnivesSkin; ++id) EXPECT_FALSE(knife::GameData::getSkinKinefInfo(id));
}

}  // namespace
