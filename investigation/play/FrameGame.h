// FrameGame: the screen on which a level is played: the two pictures, the found list, the countdown,
// pause and hint; each showing builds a new play of the selected level and runs it to its end.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ads/AdElement.h"
#include "investigation/play/ClickPoint.h"
#include "investigation/services/FrameBase.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace investigation {

class AniHintPoint;
class ComPopFrame;
class GameFoundView;
class GameImageArea;
class GameModel;
class GameTimeView;

class FrameGame : public FrameOf<FrameGame> {
public:
    static constexpr const char* NoAdTip = "Ads is not available \r\n try again later";
    static constexpr const char* LevelNoticeTitle = "This level cannot be played.";
    static constexpr const char* LevelNoticeWayOut = "The pause button takes you back.";

    platform::Ref<platform::Button> buttonPause;
    platform::Ref<platform::Button> buttonHint;
    platform::Ref<GameImageArea> top;
    platform::Ref<GameImageArea> bottom;
    platform::Ref<platform::Image> pImageCorrect;
    platform::Ref<platform::Image> pImageError;
    platform::Ref<platform::Image> pHintLight;
    platform::Ref<AniHintPoint> pHintPoint;
    platform::Ref<GameFoundView> foundView;
    platform::Ref<GameTimeView> timeView;
    platform::Ref<platform::GameObject> goPlayAdTip;
    platform::Ref<platform::GameObject> goActionMask;
    // Shown in place of the play when the level cannot be played, with the reason; the pause
    // button is the way out, and the clock, hint and found list are hidden meanwhile.
    platform::Ref<platform::GameObject> goLevelNotice;
    platform::Ref<platform::Text> textLevelNotice;
    platform::Ref<GameModel> game;
    bool isStart = false;
    ads::AdElement* hintAd = nullptr;
    // The found point whose star waits for its clue popup to close.
    std::optional<ClickPoint> clickPointStar;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The interstitial (lost levels only), the level-end event, then the win or failure screen.
    void ShowEndFrame();
    // Hints are free for the rest of this play, and the hint ad is shown.
    void PlayHintAd();

    static platform::Vector2 TexUVToRect(platform::Vector2 uv, const platform::RectTransform& rect);
    static platform::Vector2 RectToTexUV(platform::Vector2 posInRect, const platform::RectTransform& rect);
    static platform::Vector2 ScreenToRect(platform::Vector2 posInScreen, const platform::RectTransform& rect);

private:
    void BuildPlay();
    // The notice with that reason, or the play's own widgets when the reason is empty.
    void ShowLevelNotice(const std::string& reason);
    void OnWrongTap(platform::GameObject& picture, platform::PointerEventData& data);
    void OnClickPoint(const ClickPoint& point);
    void OnFoundMarkFilled(const ClickPoint& point);
    void OpenClue(const ClickPoint& point);
    void OnCluePopClosed(ComPopFrame& pop);
    void SendStar(const ClickPoint& point);
    void OnStarEnd();
    void OnPause();
    void OnHint();
    void OnHintReward(ads::AdElement& ad);
    void GiveHint();
    void ShowNoAdTip();
    void OnTimeUp();
    void OnGameEnd();
    // Sends the stars of the clue points still waiting for their popup, without the popups.
    void DropWaitingClues();
    void CloseClue();
    platform::Image& AddMark(GameImageArea& area, const platform::Image& markTemplate, platform::Vector2 at);

    // Clue points found while a clue popup is open wait here for their turn.
    std::deque<ClickPoint> waitingClues;
    platform::EventToken rewardToken;
    platform::EventToken clueClosedToken;
    bool tipShowing = false;
    // The result of this play has been shown: one ending, one level_end.
    bool endShown = false;
};

}  // namespace investigation
