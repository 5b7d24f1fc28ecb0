// FrameEndingWin: the win ending: the chapter's clues found so far, the coin award of a first clear
// (more after a rewarded ad), and the way back to the list or on to the next level; at the end of a
// book, the way leads through the question who did it (FrameCulprit).
#pragma once

#include <string>
#include <vector>

#include "ads/AdElement.h"
#include "investigation/play/MgrGame.h"
#include "investigation/play/RewardedOffer.h"
#include "investigation/services/FrameBase.h"
#include "investigation/story/InfoClue.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace investigation {

class ButtonShop;
class ComPopFrame;
class EndingClue;
class PlayerModel;

class FrameEndingWin : public FrameOf<FrameEndingWin> {
public:
    // The award after the rewarded ad, in times PlayerModel::AwardUnLockLevel.
    static constexpr int AdAwardFactor = InvestigationTuning{}.awardAdFactor;
    static constexpr const char* ActorSprite = "ending_correct";
    static constexpr float TransitionTime = 0.6f;

    platform::Ref<platform::Button> buttonBack;
    platform::Ref<platform::Button> buttonList;
    platform::Ref<platform::Button> buttonNext;
    platform::Ref<platform::Button> buttonAd;
    platform::Ref<platform::Button> buttonCoin;
    platform::Ref<platform::Image> imageActor;
    // The clue slots in the order of the chapter's level clues.
    std::vector<platform::Ref<EndingClue>> clueList;
    platform::Ref<ButtonShop> buttonShop;
    // Only its object is switched on and off.
    platform::Ref<platform::CanvasGroup> buttons;
    platform::Ref<platform::GameObject> goAwardCoin;
    platform::Ref<platform::GameObject> goAdLoading;
    platform::Ref<platform::GameObject> goAdCoin;
    platform::Ref<platform::Text> textAddCoin;
    // The popup's title: "Case solved" for a chapter's last level, else the level's own title.
    platform::Ref<platform::Text> textTitle;

    // Leaves a win ending for the next level (the selection has moved on to it) or for the level list.
    static void GoOn(bool toNext);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    static std::string WinTitle(const MgrGame::LevelRef& won);
    void FillClues(const MgrGame::LevelRef& played);
    void OnPopOpend(ComPopFrame& pop);
    void ButtonCoin_OnClick();
    void ButtonAd_OnClick();
    void OnReward(ads::AdElement& ad);
    void PayAward(int coins);
    void OnAwardProgress(int added);
    void OnAwardDone();
    void ToList();
    void ToNext();
    // The book's last level asks who did it before going on; false when this ending does not.
    bool AskCulprit(bool toNext);
    bool AdReady() const;

    std::vector<InfoClue> findList;
    int myCoin = 0;
    // Kept between displays: a win without the award shows the last award paid.
    int addCoin = 0;
    // Pays the award video this display started, whether its reward comes before or after its close.
    RewardedOffer adOffer{"FrameEndingWin"};
    platform::Ref<PlayerModel> playerModel;
    bool isAwardCoin = false;

    bool isStart = false;
    // Set by list or next until the next display: a second tap while the popup slides out starts
    // no second transition.
    bool isLeaving = false;
    // The award of this display has been paid (coins or ad): a second one is never paid.
    bool isAwardPaid = false;
    // The level this display ended, before the selection moves on to the next one.
    MgrGame::LevelRef played;
    platform::EventToken openedToken;
};

}  // namespace investigation
