// BotFactory: the bot of each game, made to a setup, so a run holds one bot whichever game it plays.
#pragma once

#include <cstdint>
#include <memory>

#include "app/bots/Bot.h"
#include "app/bots/InvestigationBot.h"
#include "app/bots/KnifeBot.h"
#include "scenes/GameSwitch.h"

namespace app {

// How the bot plays; the defaults are each bot's careful player, as a plain autoplay run has it.
struct BotSetup {
    // The investigation bot's draws (the knife bot draws from its skill's seed).
    uint64_t seed = 1;
    KnifeBot::Skill knife;
    InvestigationBot::Skill investigation;
    // Knife: count slices and the live-object high mark (each walks the scene every frame, which a
    // long simulation does not need).
    bool tally = true;
};

std::unique_ptr<Bot> MakeBot(scenes::Game game, const BotSetup& setup = {});

// The game a run's --game names: the investigation game by its name, the knife game otherwise.
scenes::Game GameOf(const std::string& name);

}  // namespace app
