/*
 * Picks the bot for a game and copies its part of the setup into it; the caller owns the result.
 */
#include "app/bots/BotFactory.h"

namespace app {

std::unique_ptr<Bot> MakeBot(scenes::Game game, const BotSetup& setup) {
    if (game == scenes::Game::Investigation) {
        auto bot = std::make_unique<InvestigationBot>(setup.seed);
        bot->skill = setup.investigation;
        return bot;
    }
    auto bot = std::make_unique<KnifeBot>();
    bot->skill = setup.knife;
    bot->tally = setup.tally;
    return bot;
}

// The match is exact: "Investigation" gives the knife game.
scenes::Game GameOf(const std::string& name) {
    return name == "investigation" ? scenes::Game::Investigation : scenes::Game::Knife;
}

}  // namespace app
