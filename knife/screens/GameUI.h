// GameUI: the in-game HUD — level, score, fever bar and tier, praise words, target fruit fills; its
// fever tier sets the knife's speed and the score multiplier, and a full target fill completes it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace knife {

// One row of the fever table: the tier a fever fill falls into.
struct FeverTier {
    const char* name;  // "0" to "5": the number sprite under "GameUI/Num/"
    int number;        // speed level and score multiplier, 1 to 5
    platform::Color color;
    bool blend;  // the bar fades 10% toward the colour per call instead of taking it at once
};

class GameUI : public platform::ComponentOf<GameUI> {
public:
    platform::Ref<platform::Text> score;
    platform::Ref<platform::Text> level;
    platform::Ref<platform::Image> tipProgress;
    platform::Ref<platform::Image> numTip;
    // Praise words, each carrying a UIAnimation.
    std::vector<platform::Ref<platform::Image>> textTips = std::vector<platform::Ref<platform::Image>>(4);
    // Target icons; each icon's parent also holds a child "fruit_fill" whose image shows its progress.
    std::vector<platform::Ref<platform::Image>> fruitImages = std::vector<platform::Ref<platform::Image>>(3);

    // The tier of a fever fill already clamped to 0.9: 0.05, 0.2 and 0.4 compare in single
    // precision, 0.6 and 0.8 after widening to double (so 0.6f and 0.8f fall into the tier above).
    static const FeverTier& TierOf(float progress);

    // Each activation: the next praise may pop at once, and the target fills start from zero.
    void OnEnable() override;

    void setProgress(float _progress);
    void ShowKillTip(float _progress);
    void ShowRandome();
    void loadStringImage(const std::string& name, platform::Color color, int i);
    void showLevel(int _level);
    // Adds multiplier x (5..9) to the controller's score and shows it.
    void showScore();
    void showFruitProgress(const std::string& _name, float delta);
    void addFruitProgressData();
    void ReplaceFruitImage(const std::vector<std::string>& str);
    void FruitReset();
    void ResetUI();
    // Takes every praise word down at once (a word popping as the knife breaks reads as praise for dying).
    void HidePraise();

private:
    std::optional<std::map<std::string, platform::Ref<platform::Image>>> fruitProgress;
    float recordTip = 0;
    int timescore = 1;
    // The number sprite last loaded onto numTip, and its tier name; watched, never kept alive here.
    std::weak_ptr<const platform::Sprite> shownNumber;
    std::string shownNumberName;
};

}  // namespace knife
