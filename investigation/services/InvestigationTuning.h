// InvestigationTuning: the investigation game's balance numbers in one table, read where the game
// runs its clock, prices, lives and rewards.
#pragma once

namespace investigation {

struct InvestigationTuning {
    // Seconds on a level's clock, and what a tap beside every point costs.
    float timeLimit = 120;
    float wrongTapPenalty = 30;
    // What a time purchase leaves on the clock; its price, and what each further purchase in the
    // same play of a level adds to it.
    float boughtTime = 60;
    int timePrice = 200;
    int timePriceStep = 100;
    // Lives: the most the refill gives, the seconds per life, and the coins that refill them all.
    int liveMax = 5;
    int liveRefillSeconds = 600;
    int livesRefillCoins = 1000;
    // The daily gift, the award for a first clear, and how many times that a video multiplies it.
    int dailyGift = 100;
    int award = 30;
    int awardAdFactor = 5;
    // Paid once per book, when the player first names its culprit.
    int culpritBonus = 100;

    // The table the game reads. Only a tool that runs the game (the balance simulator) changes it,
    // before the first scene loads.
    static InvestigationTuning& Current() {
        static InvestigationTuning tuning;
        return tuning;
    }
};

}  // namespace investigation
