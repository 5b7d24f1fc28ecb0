/*
 * Turns fever and cut progress into what the HUD shows and into the knife's speed and score
 * multiplier. setProgress picks a tier, colours the bar and its number, and keeps the multiplier
 * that showScore uses later. Target fruits are set up by ReplaceFruitImage, which also builds the
 * map from fruit name to fill image; until then showFruitProgress and FruitReset do nothing. The
 * fill images themselves hold the progress, so there is no separate counter to keep in step.
 */
#include "knife/screens/GameUI.h"

#include <array>
#include <stdexcept>

#include "knife/GameRoot.h"
#include "knife/screens/UIAnimation.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"

namespace knife {

namespace {

constexpr float kMaxShownFever = 0.9f;
constexpr float kPraiseAt = 0.9f;
constexpr float kPraiseInterval = 2.0f;
constexpr float kBlend = 0.1f;

// The two lowest rows share a colour and number and do not blend, so falling back to them
// recolours the bar in a single call.
const std::array<FeverTier, 6> kTiers{{
    {"0", 1, {0.9764f, 0.9294f, 0.0078f, 1}, false},
    {"1", 1, {0.9764f, 0.9294f, 0.0078f, 1}, false},
    {"2", 2, {0.9725f, 0.7137f, 0.1764f, 1}, true},
    {"3", 3, {0.9019f, 0.3568f, 0.0f, 1}, true},
    {"4", 4, {0.9019f, 0.1429f, 0.0f, 1}, true},
    {"5", 5, {0.9019f, 0.0f, 0.0705f, 1}, true},
}};

platform::SpritePtr LoadSprite(const std::string& path) { return platform::Resources::Load<platform::Sprite>(path); }

const std::string& SpriteName(const platform::Image& image) {
    // Static because the function returns a reference: an image without a sprite still needs a
    // string that outlives the call.
    static const std::string none;
    return image.sprite() ? image.sprite()->name : none;
}

platform::GameObject* ParentObject(const platform::Image& image) {
    platform::Transform* p = image.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

platform::GameObject& IconParent(const platform::Image& icon) {
    // Stricter than ParentObject: ReplaceFruitImage has to switch this parent on or off, so a
    // missing one throws instead of being skipped.
    platform::GameObject* parent = ParentObject(icon);
    if (!parent) throw platform::NullReference("GameUI: target icon " + icon.name() + " has no parent");
    return *parent;
}

}  // namespace

// Bounds are inclusive and tested from the lowest up, so 0.4f still gives tier 2, and the capped
// 0.9 reaches the last row.
const FeverTier& GameUI::TierOf(float progress) {
    if (progress <= 0.05f) return kTiers[0];
    if (progress <= 0.2f) return kTiers[1];
    if (progress <= 0.4f) return kTiers[2];
    if (static_cast<double>(progress) <= 0.6) return kTiers[3];
    if (static_cast<double>(progress) <= 0.8) return kTiers[4];
    return kTiers[5];
}

void GameUI::OnEnable() {
    recordTip = 0;
    if (fruitProgress) FruitReset();
}

void GameUI::setProgress(float _progress) {
    // Gets the raw value; only the fill and the tier use the capped one.
    ShowKillTip(_progress);
    float p = _progress > kMaxShownFever ? kMaxShownFever : _progress;
    tipProgress->fillAmount(p);
    const FeverTier& tier = TierOf(p);
    // The blend starts from the bar's present colour, so each call covers a tenth of what is left:
    // after ten calls in one tier about 35% of the difference remains (0.9 to the tenth power).
    tipProgress->color(tier.blend ? platform::Colors::LerpUnclamped(tipProgress->color(), tier.color, kBlend)
                                  : tier.color);
    loadStringImage(tier.name, tipProgress->color(), tier.number);
    timescore = tier.number;
}

void GameUI::ShowKillTip(float _progress) {
    // OnEnable's zero makes the gap equal to the whole clock, so the first praise passes once the
    // clock is beyond 2 seconds.
    if (_progress >= kPraiseAt && platform::Time::time() - recordTip > kPraiseInterval) {
        ShowRandome();
        // The wait restarts even if ShowRandome hit an unassigned slot and showed nothing.
        recordTip = platform::Time::time();
    }
}

void GameUI::ShowRandome() {
    if (textTips.empty()) return;
    int i = platform::Random::Range(0, static_cast<int>(textTips.size()));
    if (!textTips[i]) return;
    if (auto* animation = textTips[i]->GetComponent<UIAnimation>()) animation->PlayerBuildScaleEffect();
}

// The test is against the bar's sprite, which nothing changes, so with a bar sprite not named like
// a tier digit the number and the speed are applied on every call (the speed setters only assign).
void GameUI::loadStringImage(const std::string& name, platform::Color color, int i) {
    if (SpriteName(*tipProgress) == name) return;
    // The fever bar calls this every frame: the number is looked up again only when the tier
    // changes or something else put another sprite on it.
    const bool showing = numTip->sprite() && numTip->sprite() == shownNumber.lock() && shownNumberName == name;
    // An image left without a sprite never counts as showing, so the next call loads again.
    if (!showing) {
        numTip->sprite(LoadSprite("GameUI/Num/" + name));
        shownNumber = numTip->sprite();
        shownNumberName = name;
    }
    // Applied even when the sprite stays, because the bar's colour keeps fading within one tier
    // and the number has to follow it.
    numTip->color(color);
    GameRoot::ins->ChangeKinefSpeed(i);
}

void GameUI::showLevel(int _level) { level->text("Level" + std::to_string(_level)); }

void GameUI::showScore() {
    int r = platform::Random::Range(5, 10);
    GameRoot& root = *GameRoot::ins;
    // With multiplier 3 and a roll of 7, the score grows by 21. The multiplier is the one left by
    // the last setProgress call.
    root.CurtScore(root.CurtScore() + timescore * r);
    score->text(std::to_string(root.CurtScore()));
}

void GameUI::showFruitProgress(const std::string& _name, float delta) {
    if (!fruitProgress) return;
    // Names that are not targets of the current level are ignored here.
    auto it = fruitProgress->find(_name);
    if (it == fruitProgress->end()) return;
    platform::Image& fill = *it->second;
    fill.fillAmount(fill.fillAmount() + delta);
    // A full fill passes this test again on further cuts, so completion can be reported more than
    // once for the same fruit.
    if (fill.fillAmount() >= 1.0f) GameRoot::ins->setFruitsComplete(it->first);
}

void GameUI::addFruitProgressData() {
    // Replaces any earlier map, dropping the previous level's keys. The fill amounts are not
    // touched; FruitReset clears those.
    fruitProgress.emplace();
    for (const auto& icon : fruitImages) {
        platform::GameObject* parent = ParentObject(*icon);
        // Tests the parent's own flag, not the hierarchy, so the map can be built while the HUD is
        // hidden.
        if (!parent || !parent->activeSelf()) continue;
        platform::Transform* fillObject = parent->transform().Find("fruit_fill");
        platform::Image* fill = fillObject ? fillObject->gameObject().GetComponent<platform::Image>() : nullptr;
        if (!fill)
            throw platform::NullReference("GameUI: target icon parent " + parent->name() + " has no fruit_fill image");
        // A sprite named "apple" gives the key "apple(Clone)"; showFruitProgress must be passed
        // exactly that form.
        std::string key = SpriteName(*icon) + "(Clone)";
        if (!fruitProgress->emplace(key, fill).second) {
            throw std::invalid_argument("GameUI: two target icons share the key " + key);
        }
    }
}

void GameUI::ReplaceFruitImage(const std::vector<std::string>& str) {
    // With three icons, three names fill them in order; a list of any other length selects the
    // gold layout.
    if (str.size() == fruitImages.size()) {
        IconParent(*fruitImages[0]).SetActive(true);
        IconParent(*fruitImages[2]).SetActive(true);
        for (size_t i = 0; i < fruitImages.size(); ++i) fruitImages[i]->sprite(LoadSprite("GameUI/Fruit/" + str[i]));
    } else {
        // A gold level: the middle icon alone shows the gold bar.
        IconParent(*fruitImages[0]).SetActive(false);
        IconParent(*fruitImages[2]).SetActive(false);
        fruitImages[1]->sprite(LoadSprite("GameUI/Fruit/bullion"));
    }
    // Must come last: the keys come from the sprites just set, and icons under a switched-off
    // parent are left out.
    addFruitProgressData();
}

void GameUI::FruitReset() {
    if (!fruitProgress) return;
    for (auto& [key, fill] : *fruitProgress) {
        if (fill) fill->fillAmount(0);
    }
}

void GameUI::HidePraise() {
    for (auto& word : textTips) {
        if (!word) continue;
        if (auto* animation = word->GetComponent<UIAnimation>()) animation->Hide();
    }
}

void GameUI::ResetUI() {
    // Zero falls into the first tier, which puts the multiplier back to 1 and the bar to its base
    // colour without a fade.
    setProgress(0);
    FruitReset();
}

}  // namespace knife
