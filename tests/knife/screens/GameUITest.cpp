// The in-game HUD: fever tiers and their speeds and score multipliers, the bar's colour, praise
// words, score draws, and target fills that complete targets until the finish board is placed.
#include <gtest/gtest.h>

#include <cmath>

#include "knife/FruitCreator.h"
#include "knife/Kinef.h"
#include "platform/assets/Resources.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/knife/screens/PanelGame.h"

using knife::GameData;
using menutest::PanelScene;
using platform::Color;

namespace {

struct TierCase {
    const char* label;
    float fever;
    const char* tier;
    int number;  // speed level and score multiplier
};

// Knife swing bound per speed level, as the controller's table sets it.
float RotateTimeOf(int level) {
    const float table[] = {10, 15, 20, 22, 30};
    return table[level - 1];
}

class FeverTiers : public PanelScene, public ::testing::WithParamInterface<TierCase> {};

TEST_P(FeverTiers, SetTheNumberTheSpeedAndTheScoreMultiplier) {
    const TierCase& c = GetParam();
    Play(1);
    manager().UpdateGameUIPressProgrsss(c.fever);

    EXPECT_FLOAT_EQ(Get<platform::Image>("Game/FeverBar/TipProgress").fillAmount(), std::fmin(c.fever, 0.9f));
    EXPECT_EQ(SpriteOf("Game/NumTip"), c.tier);
    EXPECT_FLOAT_EQ(root().kinef->rotateTime, RotateTimeOf(c.number));

    // Every cut piece adds the multiplier times a draw of 5 to 9.
    for (int i = 0; i < 40; ++i) {
        int before = root().CurtScore();
        manager().RefreshGamUIScore();
        int gained = root().CurtScore() - before;
        ASSERT_EQ(gained % c.number, 0) << gained;
        EXPECT_GE(gained / c.number, 5);
        EXPECT_LE(gained / c.number, 9);
        EXPECT_EQ(Get<platform::Text>("Game/ScoreText").text(), std::to_string(root().CurtScore()));
    }
}

// 0.05, 0.2 and 0.4 compare in single precision; 0.6 and 0.8 after widening, where 0.6f and 0.8f
// lie just above them.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FeverTiers,
    ::testing::Values(TierCase{"empty", 0.0f, "0", 1}, TierCase{"at_0_05", 0.05f, "0", 1},
                      TierCase{"above_0_05", std::nextafter(0.05f, 1.0f), "1", 1}, TierCase{"at_0_2", 0.2f, "1", 1},
                      TierCase{"above_0_2", std::nextafter(0.2f, 1.0f), "2", 2}, TierCase{"at_0_4", 0.4f, "2", 2},
                      TierCase{"above_0_4", std::nextafter(0.4f, 1.0f), "3", 3},
                      TierCase{"below_0_6", std::nextafter(0.6f, 0.0f), "3", 3}, TierCase{"at_0_6", 0.6f, "4", 4},
                      TierCase{"below_0_8", std::nextafter(0.8f, 0.0f), "4", 4}, TierCase{"at_0_8", 0.8f, "5", 5},
                      TierCase{"top", 0.9f, "5", 5}, TierCase{"over_the_top", 0.95f, "5", 5}),
    [](const auto& p) { return std::string(p.param.label); });

// The bar is set every frame: the number follows each change of tier both ways, comes back after
// anything else changed it, and the tier's speed is applied again on every call.
TEST_F(PanelScene, TheNumberAndTheSpeedFollowTheBarFrameByFrame) {
    Play(1);
    auto& number = Get<platform::Image>("Game/NumTip");
    const float fevers[] = {0.0f, 0.3f, 0.3f, 0.5f, 0.85f, 0.85f, 0.1f, 0.7f, 0.7f};
    for (float fever : fevers) {
        SCOPED_TRACE(fever);
        manager().UpdateGameUIPressProgrsss(fever);
        const knife::FeverTier& tier = knife::GameUI::TierOf(fever);
        EXPECT_EQ(SpriteOf("Game/NumTip"), tier.name);
        EXPECT_FLOAT_EQ(root().kinef->rotateTime, RotateTimeOf(tier.number));

        root().kinef->rotateTime = 1;
        manager().UpdateGameUIPressProgrsss(fever);
        EXPECT_FLOAT_EQ(root().kinef->rotateTime, RotateTimeOf(tier.number)) << "the speed on every call";
    }

    number.sprite(platform::Resources::Load<platform::Sprite>("GameUI/Num/0"));
    manager().UpdateGameUIPressProgrsss(0.7f);
    EXPECT_EQ(SpriteOf("Game/NumTip"), "4");
    number.sprite(nullptr);
    manager().UpdateGameUIPressProgrsss(0.7f);
    EXPECT_EQ(SpriteOf("Game/NumTip"), "4");
}

TEST_F(PanelScene, TheBarTakesLowTierColoursAtOnceAndFadesTowardHigherOnes) {
    Play(1);
    const Color yellow{0.9764f, 0.9294f, 0.0078f, 1};
    const Color orange{0.9019f, 0.3568f, 0, 1};
    auto& bar = Get<platform::Image>("Game/FeverBar/TipProgress");
    auto& number = Get<platform::Image>("Game/NumTip");

    manager().UpdateGameUIPressProgrsss(0.1f);
    EXPECT_EQ(bar.color(), yellow);
    Color expected = yellow;
    for (int i = 0; i < 3; ++i) {
        manager().UpdateGameUIPressProgrsss(0.5f);
        expected = platform::Colors::LerpUnclamped(expected, orange, 0.1f);
        EXPECT_FLOAT_EQ(bar.color().g, expected.g);
        EXPECT_FLOAT_EQ(bar.color().b, expected.b);
        // The number takes the bar's colour as it fades.
        EXPECT_EQ(number.color(), bar.color());
    }
    manager().UpdateGameUIPressProgrsss(0.15f);
    EXPECT_EQ(bar.color(), yellow);
}

// How many praise words started popping while the fever is held at `fever` for `seconds`: a pop is
// the start of a rise of a word's scale (a word popped again while it shrinks rises again).
int PopsWhileHeld(menutest::PanelGame& game, float fever, float seconds) {
    std::vector<float> last(4, 0);
    std::vector<bool> rising(4, false);
    int pops = 0;
    int frames = static_cast<int>(seconds / harness::kFrame);
    for (int f = 0; f < frames; ++f) {
        game.manager().UpdateGameUIPressProgrsss(fever);
        game.h.Step(1);
        for (int i = 0; i < 4; ++i) {
            float scale = game.At("Game/Tip_" + std::to_string(i + 1)).transform().localScale().x;
            bool up = scale > last[i];
            if (up && !rising[i]) ++pops;
            rising[i] = up;
            last[i] = scale;
        }
    }
    return pops;
}

TEST_F(PanelScene, PraiseWordsPopAtTheTopAtMostEveryTwoSeconds) {
    struct Case {
        float fever;
        int pops;  // within 3 seconds: at once, and again just after 2 seconds
    };
    const Case cases[] = {{0.95f, 2}, {0.9f, 2}, {std::nextafter(0.9f, 0.0f), 0}, {0.5f, 0}};
    Play(1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(At("Game/Tip_" + std::to_string(i)).transform().localScale().x, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fever);
        // The last pop is over and more than 2 seconds past.
        h.RunFor(2.5f);
        EXPECT_EQ(PopsWhileHeld(*this, c.fever, 3.0f), c.pops);
    }
}

// Held at the top, a word pops again as soon as more than 2 seconds have passed since the last: the
// gaps between pops are 2 seconds and a frame, never less, never a frame more.
TEST_F(PanelScene, HeldAtTheTopAPraiseWordPopsEveryTwoSeconds) {
    Play(1);
    h.RunFor(2.5f);
    std::vector<float> last(4, 0);
    std::vector<bool> rising(4, false);
    std::vector<float> popsAt;
    for (int f = 0; f < static_cast<int>(9.0f / harness::kFrame); ++f) {
        manager().UpdateGameUIPressProgrsss(0.95f);
        const float now = platform::Time::time();
        h.Step(1);
        for (int i = 0; i < 4; ++i) {
            float scale = At("Game/Tip_" + std::to_string(i + 1)).transform().localScale().x;
            bool up = scale > last[i];
            if (up && !rising[i]) popsAt.push_back(now);
            rising[i] = up;
            last[i] = scale;
        }
    }
    ASSERT_GE(popsAt.size(), 4u);
    for (size_t i = 1; i < popsAt.size(); ++i) {
        const float gap = popsAt[i] - popsAt[i - 1];
        EXPECT_GT(gap, 2.0f) << i;
        EXPECT_LT(gap, 2.0f + 1.5f * harness::kFrame) << i;
    }
}

TEST_F(PanelScene, ANewLevelStartsWithTheLastRunsMultiplier) {
    Play(1);
    manager().UpdateGameUIPressProgrsss(0.95f);
    root().setGameStart(true);
    // One draw at tier 5 before the reset puts the multiplier back to 1.
    EXPECT_EQ(root().CurtScore() % 5, 0);
    EXPECT_GE(root().CurtScore(), 25);
    EXPECT_LE(root().CurtScore(), 45);
    EXPECT_EQ(SpriteOf("Game/NumTip"), "0");
    int before = root().CurtScore();
    manager().RefreshGamUIScore();
    EXPECT_GE(root().CurtScore() - before, 5);
    EXPECT_LE(root().CurtScore() - before, 9);
}

struct TargetCase {
    const char* label;
    int level;
    int slicesToComplete;
};

class TargetFills : public PanelScene, public ::testing::WithParamInterface<TargetCase> {};

// Each slice adds 0.05 (gold: 0.005) to a single-precision fill, which reaches 1 on the 20th (201st).
TEST_P(TargetFills, ATargetCompletesOnItsLastSliceAndTheBoardFollows) {
    const TargetCase& c = GetParam();
    Play(c.level);
    // The world stands still while the slices are cut, so nothing on the road interferes.
    root().setGameEnd();
    const auto targets = root().RandSelectFruits();
    const std::string fill =
        knife::GameRoot::IsGoldLevel(c.level) ? "Game/Target_2/fruit_fill" : "Game/Target_1/fruit_fill";

    Cut(targets[0].orignName, c.slicesToComplete - 1);
    EXPECT_FALSE(root().RandSelectFruits()[0].complete);
    EXPECT_LT(Get<platform::Image>(fill).fillAmount(), 1.0f);
    Cut(targets[0].orignName, 1);
    EXPECT_TRUE(root().RandSelectFruits()[0].complete);
    EXPECT_FLOAT_EQ(Get<platform::Image>(fill).fillAmount(), 1.0f);

    for (size_t i = 1; i < targets.size(); ++i) {
        EXPECT_FALSE(root().getUnCompleteFruit().empty());
        Cut(targets[i].orignName, c.slicesToComplete);
        EXPECT_TRUE(root().RandSelectFruits()[i].complete);
    }
    EXPECT_TRUE(root().getUnCompleteFruit().empty());

    // Running again, the fruit placer puts the finish board on the road.
    root().setGameContinue();
    EXPECT_TRUE(h.RunUntil([this] { return root().fruitC->Complete1(); }, 20));
}

INSTANTIATE_TEST_SUITE_P(Levels, TargetFills,
                         ::testing::Values(TargetCase{"fruit_level", 1, 20}, TargetCase{"gold_level", 5, 201}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(PanelScene, SlicesOfOtherFruitsScoreButFillNothing) {
    Play(1);
    root().setGameEnd();
    std::vector<std::string> targets;
    for (const auto& t : root().RandSelectFruits()) targets.push_back(t.orignName);
    std::string other;
    for (int i = 1; i <= 9 && other.empty(); ++i) {
        std::string name = "fruit_" + std::to_string(i);
        if (std::find(targets.begin(), targets.end(), name) == targets.end()) other = name;
    }
    int before = root().CurtScore();
    Cut(other, 5);
    EXPECT_GE(root().CurtScore() - before, 25);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(Get<platform::Image>("Game/Target_" + std::to_string(i) + "/fruit_fill").fillAmount(), 0);
    }
}

TEST_F(PanelScene, ShowingTheHudAgainStartsTheFillsFromZeroAndKeepsCompletion) {
    Play(1);
    root().setGameEnd();
    const std::string first = root().RandSelectFruits()[0].orignName;
    Cut(first, 20);
    ASSERT_TRUE(root().RandSelectFruits()[0].complete);
    // As after a revive from the failure screen.
    manager().ShowPannelFromName("Game", "Faile");
    manager().ShowPannelFromName("Faile", "Game");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(Get<platform::Image>("Game/Target_" + std::to_string(i) + "/fruit_fill").fillAmount(), 0);
    }
    EXPECT_TRUE(root().RandSelectFruits()[0].complete);
}

}  // namespace
