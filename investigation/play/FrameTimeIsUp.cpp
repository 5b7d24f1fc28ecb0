/*
 * Offers more time for coins when a level runs out of time, or ends the level and shows its
 * result. Each showing prices the offer from the current game and enables buying only if the coins
 * suffice. Both answers require the game to be in its TimeUp state, which is what makes a second
 * tap harmless while the popup slides out. Whichever answer is accepted first moves the game on,
 * and then the popup closes.
 */
#include "investigation/play/FrameTimeIsUp.h"

#include <string>

#include "ads/AnEventName.h"
#include "ads/AnEventParameterName.h"
#include "ads/SdkNetAn.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/Debug.h"

namespace investigation {

namespace {

GameModel* TimedOutGame() { return MgrGame::ins ? MgrGame::ins->gameModel.get() : nullptr; }

}  // namespace

void FrameTimeIsUp::Awake() {
    if (buttonBuy) buttonBuy->onClick.Add(this, &FrameTimeIsUp::OnBuy);
    if (buttonClose) {
        buttonClose->onClick.Add(this, &FrameTimeIsUp::OnGiveUp);
    } else {
        platform::Debug::LogError("FrameTimeIsUp: no buttonClose; the player cannot give up");
    }
}

void FrameTimeIsUp::OnDestroy() {
    if (buttonBuy) buttonBuy->onClick.Remove(this, &FrameTimeIsUp::OnBuy);
    if (buttonClose) buttonClose->onClick.Remove(this, &FrameTimeIsUp::OnGiveUp);
}

void FrameTimeIsUp::OnEnable() {
    GameModel* game = TimedOutGame();
    if (!game) {
        platform::Debug::LogError("FrameTimeIsUp: shown without a level being played");
        // With no level there is no price to charge, so buying is blocked; the close button still
        // works, because OnGiveUp simply closes in that case.
        if (buttonBuy) buttonBuy->interactable(false);
        return;
    }
    LogLevelEvent(ads::AnEventName::TimeUpOpen, *game);
    const int price = game->GetBuyTimeCoin();
    // Having exactly the price is enough: at a price of 50, 50 coins enable the button and 49 do
    // not.
    const bool canPay = game->playerModel && game->playerModel->coin >= price;
    if (buttonBuy) buttonBuy->interactable(canPay);
    if (textCoin) textCoin->text(std::to_string(price));
}

void FrameTimeIsUp::OnBuy() {
    GameModel* game = TimedOutGame();
    // Only a level waiting on its time-up can buy: a tap during the slide-out after giving up
    // must not take coins or bring the lost level back.
    if (!game || game->state != GameModel::State::TimeUp) return;
    // A refused purchase logs nothing and leaves the popup open, so the player can still give up.
    if (!game->BuyTime()) return;
    LogLevelEvent(ads::AnEventName::TimeUpClickAddTime, *game);
    if (buttonBuy) buttonBuy->interactable(false);
    Close();
}

void FrameTimeIsUp::OnGiveUp() {
    GameModel* game = TimedOutGame();
    if (!game) {
        Close();
        return;
    }
    // Giving up twice (or after buying) would take a second life and show a second result.
    if (game->state != GameModel::State::TimeUp) return;
    // The level is ended before the result screen is asked for, so that screen never opens over a
    // level still waiting on its time-up.
    game->End();
    MgrFrame::Get<FrameGame>().ShowEndFrame();
    Close();
}

// Indices count from 0 and the log from 1: book 0, chapter 2, level 4 is logged as 1, 3, 5.
void FrameTimeIsUp::LogLevelEvent(const std::string& eventName, const GameModel& game) {
    ads::SdkNetAn::LogEvent(eventName, 1.0f,
                            {{ads::AnEventParameterName::Book, game.bookIndex + 1},
                             {ads::AnEventParameterName::Chapter, game.chapterIndex + 1},
                             {ads::AnEventParameterName::Level, game.levelIndex + 1}});
}

}  // namespace investigation
