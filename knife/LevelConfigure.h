// LevelConfigure: draws a level's fruits and its three target fruits; holds the juice colours.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace knife {

class LevelConfigure {
public:
    LevelConfigure(int _level, int _unlockFruit);

    // Draws the fruits and targets and returns the fruits.
    std::vector<std::string> randomeFruit();

    // Absent until drawn (and never drawn with fewer than six fruit kinds).
    const std::optional<std::vector<std::string>>& PassFruit() const { return passFruit; }
    void PassFruit(std::optional<std::vector<std::string>> value) { passFruit = std::move(value); }

    void getAllSkyFruitInfo(int _i);
    void CullUnnecessaryFruits();
    void RandomeTreePassFruit();

    // White for names without a colour (the gold bar), which plays no splash.
    static platform::Color getFruitColor(const std::string& _name);

    int level = 0;
    std::optional<std::vector<std::string>> fruitName;
    std::optional<std::vector<std::string>> passFruit;
    int PassFruitNum = 2;
    int unlockFruit = 0;
    std::vector<std::string> _Name;

    static const std::map<std::string, platform::Color>& fruit_Color();
};

}  // namespace knife
