// KnifeTuning: the knife game's balance numbers in one table, read where the game pays, charges or draws.
#pragma once

namespace knife {

struct KnifeTuning {
    // What a spin of the shop's roulette costs, and what the shop's video pays.
    int roulettePrice = 500;
    int shopVideoCoins = 150;
    // Coins the success screen draws for a won level, both ends included.
    int winCoinsMin = 20;
    int winCoinsMax = 39;
    // Coins in a reward box, both ends included, and the boxes a player may open per visit.
    int boxCoinsMin = 15;
    int boxCoinsMax = 44;
    int boxTries = 3;
    // Share of the track's obstacles that are gears (the rest are bowls), in sixths: the draw picks
    // one of six obstacles.
    float gearShare = 2.0f / 6.0f;

    // The table the game reads. Only a tool that runs the game (the balance simulator) changes it,
    // before the first scene loads.
    static KnifeTuning& Current() {
        static KnifeTuning tuning;
        return tuning;
    }
};

}  // namespace knife
