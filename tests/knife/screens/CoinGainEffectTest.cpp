// The coin flight: half as many coins as are won burst from the badge, ring out, stream into the coin
// icon and vanish, while the balance counts up from the old balance over two seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "knife/screens/CoinGainEffect.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "tests/knife/screens/ResultsGame.h"

namespace {

using resultstest::ResultsGame;

class CoinFlight : public ResultsGame {
protected:
    std::vector<platform::GameObject*> Coins(const std::string& effectPath) {
        std::vector<platform::GameObject*> out;
        platform::Transform& effect = At(effectPath).transform();
        for (int i = 0; i < effect.childCount(); ++i) out.push_back(&effect.GetChild(i).gameObject());
        return out;
    }
    int Shown(const std::string& path) { return std::stoi(TextOf(path)); }
};

struct FlightCase {
    int coins;
    int sprites;
};

// Through the knife shop's effect, the coins counted as its callers count them: the effect first,
// then the balance.
TEST_F(CoinFlight, HalfTheCoinsFlyAndTheCounterAddsThemAll) {
    manager().ShowPannelFromName("Main", "KnivesShop");
    h.Step(1);
    const std::vector<FlightCase> cases{{1, 0}, {2, 1}, {20, 10}, {25, 12}};
    for (const FlightCase& c : cases) {
        const int old = Money();
        auto& effect = Get<knife::CoinGainEffect>("KnivesShop/CoinEffect");
        effect.SetEffect(c.coins, platform::UI::RectOf(At("KnivesShop/WatchAdButton/MoneyBg")));
        knife::GameData::setCurrentMoney(c.coins);
        EXPECT_EQ(Coins("KnivesShop/CoinEffect").size(), static_cast<size_t>(c.sprites)) << c.coins << " coins";
        h.RunFor(2.1f);
        EXPECT_EQ(Shown("KnivesShop/CoinBar/MoneyText"), old + c.coins) << c.coins << " coins";
        EXPECT_TRUE(Coins("KnivesShop/CoinEffect").empty()) << "every coin is gone after its flight";
    }
}

TEST_F(CoinFlight, TwentyWonCoinsRingOutStreamHomeAndCountUpInTwoSeconds) {
    SetMoney(300);
    Win(2);
    // The drawn text is the amount paid.
    Get<platform::Text>("Succeed/MoneyBg/RandomeMoney").text("20");
    const platform::Vector3 badge = platform::UI::RectOf(At("Succeed/MoneyBg")).position();
    const platform::Vector3 icon = platform::UI::RectOf(At("Succeed/CoinBar/CoinIcon")).position();

    Click("Succeed/ContinueButton");
    EXPECT_EQ(Money(), 320) << "stored before the counter has moved";
    std::vector<platform::Ref<platform::GameObject>> coins;
    for (auto* c : Coins("Succeed/CoinEffect")) coins.emplace_back(c);
    ASSERT_EQ(coins.size(), 10u);
    for (auto& c : coins) EXPECT_EQ(c->name(), "Coin(Clone)");

    const float start = platform::Time::time();
    int last = Shown("Succeed/CoinBar/MoneyText");
    EXPECT_LE(last, 302) << "the counter starts from the old balance";
    bool ringChecked = false;
    while (platform::Time::time() - start < 2.0f) {
        h.Step(1);
        const float t = platform::Time::time() - start;
        const int shown = Shown("Succeed/CoinBar/MoneyText");
        EXPECT_GE(shown, last) << "counts up only, at " << t;
        last = shown;
        if (t < 1.5f) {
            EXPECT_LT(shown, 320) << "still counting at " << t;
        }
        if (!ringChecked && t >= 0.44f) {
            // The burst is all but over (the move eases out): every coin is near its ring around the badge.
            for (auto& c : coins) {
                ASSERT_TRUE(c);
                const float r = platform::Vec3::Distance(c->transform().position(), badge);
                EXPECT_GT(r, 45.0f);
                EXPECT_LT(r, 105.0f);
            }
            ringChecked = true;
        }
        for (auto& c : coins) {
            if (t < 0.95f) {
                EXPECT_TRUE(c) << "no coin is home before one second, at " << t;
            } else if (t >= 1.55f) {
                EXPECT_FALSE(c) << "every coin is home by one and a half seconds";
            }
        }
    }
    h.Step(2);
    EXPECT_EQ(Shown("Succeed/CoinBar/MoneyText"), 320);
    EXPECT_GT(platform::Vec3::Distance(badge, icon), 200.0f) << "the coins do travel";
}

}  // namespace
