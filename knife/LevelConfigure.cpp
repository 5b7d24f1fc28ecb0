/*
 * Draws the fruit names for a level and picks its targets among them. randomeFruit runs the steps
 * in order: take the first unlocked names, cut them to six at random, then draw targets from what
 * is left. The steps share fruitName, so one called alone works on whatever the last call left
 * there. Splash colours come from a separate static table.
 */
#include "knife/LevelConfigure.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace knife {

// The order of _Name is the order of unlocking, because getAllSkyFruitInfo takes names from the
// front.
LevelConfigure::LevelConfigure(int _level, int _unlockFruit)
    : level(_level),
      unlockFruit(_unlockFruit),
      _Name{"fruit_1", "fruit_2", "fruit_3", "fruit_4", "fruit_5", "fruit_6", "fruit_7", "fruit_8", "fruit_9"} {}

// Keys are names of instantiated objects, with "(Clone)", not the bare names in _Name; a bare name
// gets white from getFruitColor.
const std::map<std::string, platform::Color>& LevelConfigure::fruit_Color() {
    // fruit_7 is an orange-yellow; its blue is ours to choose.
    static const std::map<std::string, platform::Color> colors{
        {"fruit_1(Clone)", {0.6627f, 0.749f, 0.5137f, 1}}, {"fruit_2(Clone)", {0.9622f, 0.9622f, 0.4856f, 1}},
        {"fruit_3(Clone)", {1, 0.5607f, 0.4392f, 1}},      {"fruit_4(Clone)", {1, 1, 0.3725f, 1}},
        {"fruit_5(Clone)", {1, 0.5019f, 0.6549f, 1}},      {"fruit_6(Clone)", {0.9245f, 0.1526f, 0.3175f, 1}},
        {"fruit_7(Clone)", {1, 0.7176f, 0.2588f, 1}},      {"fruit_8(Clone)", {0.6392f, 0.0235f, 0.5098f, 1}},
        {"fruit_9(Clone)", {0.9568f, 0.796f, 0.8274f, 1}},
    };
    return colors;
}

platform::Color LevelConfigure::getFruitColor(const std::string& _name) {
    const auto& colors = fruit_Color();
    auto it = colors.find(_name);
    return it == colors.end() ? platform::Color::White() : it->second;
}

void LevelConfigure::getAllSkyFruitInfo(int _i) {
    // Asked for more names than there are, it takes all nine rather than reading past the list.
    int n = std::clamp(_i, 0, static_cast<int>(_Name.size()));
    fruitName = std::vector<std::string>(_Name.begin(), _Name.begin() + n);
}

void LevelConfigure::CullUnnecessaryFruits() {
    if (!fruitName) return;
    std::vector<std::string> kept;
    auto& names = *fruitName;
    // Each pick is erased from the source list, so no name is kept twice. From eight names, six
    // are moved over in random order and two are dropped.
    while (kept.size() < 6 && !names.empty()) {
        int index = platform::Random::Range(0, static_cast<int>(names.size()));
        kept.push_back(names[index]);
        names.erase(names.begin() + index);
    }
    names.clear();
    fruitName = std::move(kept);
}

void LevelConfigure::RandomeTreePassFruit() {
    if (!fruitName || fruitName->empty()) return;
    const auto& names = *fruitName;
    // Distinct indices need at least as many names as targets; the level table guarantees six.
    int wanted = std::min(PassFruitNum + 1, static_cast<int>(names.size()));
    std::vector<int> indices;
    int counter = 0;
    // A repeated index is thrown away and drawn again, so the loop can end only because wanted
    // never exceeds the number of names. With PassFruitNum at 2, wanted is 3, and draws of 4, 4,
    // 1, 5 give indices 4, 1, 5.
    while (counter < wanted) {
        int index = platform::Random::Range(0, static_cast<int>(names.size()));
        if (std::find(indices.begin(), indices.end(), index) == indices.end()) {
            indices.push_back(index);
            ++counter;
        }
    }
    std::vector<std::string> targets;
    for (int i : indices) targets.push_back(names[i]);
    passFruit = std::move(targets);
}

std::vector<std::string> LevelConfigure::randomeFruit() {
    getAllSkyFruitInfo(unlockFruit);
    // Returns before any target is drawn, so passFruit keeps its former value. With exactly six
    // names the cull is skipped and they stay in list order.
    if (fruitName->size() < 6) return *fruitName;
    if (fruitName->size() >= 7) CullUnnecessaryFruits();
    RandomeTreePassFruit();
    return *fruitName;
}

}  // namespace knife
