/*
 * Shows the popup after a won level and pays its coin award at most once per display. Refresh
 * remembers the level in played, fills title and clues from it, and only then lets the manager
 * move the selection on; later steps go by played. While an award is due the buttons group is
 * hidden; the coin button or a rewarded ad leads to PayAward, and OnAwardDone brings the group up.
 * ToList and ToNext leave through GoOn, unless the book's last level hands over to FrameCulprit.
 */
#include "investigation/play/FrameEndingWin.h"

#include <algorithm>
#include <string>

#include "investigation/play/ButtonShop.h"
#include "investigation/play/EndingClue.h"
#include "investigation/play/FrameCulprit.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/GameModel.h"
#include "investigation/services/ComPopFrame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/MgrSound.h"
#include "investigation/services/MgrSprite.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

namespace {

void Wire(platform::Button* button, FrameEndingWin* frame, void (FrameEndingWin::*handler)(), const char* field) {
    if (button) {
        button->onClick.Add(frame, handler);
    } else {
        platform::Debug::LogError(std::string("FrameEndingWin: no ") + field + "; that action cannot be chosen");
    }
}

void SetActive(platform::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

template <class C>
void SetActive(const platform::Ref<C>& c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

// The chapter and level up to which this book's clues are revealed: a book the player has moved
// past counts as finished, and the level just won counts as cleared even where the unlock position
// could not move past it (the story's last level leads back to its first).
void RevealedUpTo(const PlayerModel& player, const MgrInfo& book, const MgrGame::LevelRef& won, int& chapter,
                  int& level) {
    if (won.book < player.unLockBook) {
        // The limit is the first position not yet cleared: with 4 chapters, (4, 0) lies just past
        // the last one, chapter 3.
        chapter = static_cast<int>(book.chapterList.size());
        level = 0;
    } else if (won.book == player.unLockBook) {
        chapter = player.unLockChapter;
        level = player.unLockLevel;
    } else {
        chapter = -1;
        level = 0;
    }
    // Only ever raises the limit. If level 4 of chapter 3 was won and the unlock position still
    // stands there, (3, 4) becomes (3, 5), so that level counts too.
    if (won.chapter > chapter || (won.chapter == chapter && won.level + 1 > level)) {
        chapter = won.chapter;
        level = won.level + 1;
    }
}

}  // namespace

void FrameEndingWin::Start() {
    Wire(buttonBack.get(), this, &FrameEndingWin::ToList, "buttonBack");
    Wire(buttonList.get(), this, &FrameEndingWin::ToList, "buttonList");
    Wire(buttonNext.get(), this, &FrameEndingWin::ToNext, "buttonNext");
    Wire(buttonAd.get(), this, &FrameEndingWin::ButtonAd_OnClick, "buttonAd");
    Wire(buttonCoin.get(), this, &FrameEndingWin::ButtonCoin_OnClick, "buttonCoin");
    if (auto* pop = GetComponent<ComPopFrame>()) {
        openedToken = pop->EventPopOpend.Add([this](ComPopFrame& p) { OnPopOpend(p); });
    } else {
        platform::Debug::LogError("FrameEndingWin: no ComPopFrame; the win sound will not play");
    }
    if (MgrGame::ins) playerModel = MgrGame::ins->playerModel;
    // OnEnable skips its refresh until this is set, so the first display is filled once. A second
    // Refresh would call NexLevel again.
    isStart = true;
    Refresh();
}

void FrameEndingWin::OnEnable() {
    if (isStart) Refresh();
}

void FrameEndingWin::OnDisable() { adOffer.Release(false); }

void FrameEndingWin::OnDestroy() {
    // The buttons may sit outside this popup and outlive it.
    for (platform::Button* button : {buttonBack.get(), buttonList.get()}) {
        if (button) button->onClick.Remove(this, &FrameEndingWin::ToList);
    }
    if (buttonNext) buttonNext->onClick.Remove(this, &FrameEndingWin::ToNext);
    if (buttonAd) buttonAd->onClick.Remove(this, &FrameEndingWin::ButtonAd_OnClick);
    if (buttonCoin) buttonCoin->onClick.Remove(this, &FrameEndingWin::ButtonCoin_OnClick);
    if (auto* pop = GetComponent<ComPopFrame>()) pop->EventPopOpend.Remove(openedToken);
}

void FrameEndingWin::Refresh() {
    MgrGame* mgr = MgrGame::ins.get();
    if (!playerModel && mgr) playerModel = mgr->playerModel;

    const platform::Ref<FrameEndingWin> self(this);
    // Each display takes the ad offer anew and OnDisable releases it. The callback holds a Ref, so
    // a reward arriving after this frame is gone does nothing.
    adOffer.Take([self](ads::AdElement& ad) {
        if (self) self->OnReward(ad);
    });
    isAwardPaid = false;
    isLeaving = false;

    // No award has been paid yet on this display, so the counter shows the true total.
    myCoin = playerModel ? playerModel->coin : 0;
    if (buttonShop) {
        buttonShop->SetCoin(myCoin);
    } else {
        platform::Debug::LogError("FrameEndingWin: no buttonShop; coins are paid without their animation");
    }

    const GameModel* game = mgr ? mgr->gameModel.get() : nullptr;
    if (game) {
        // Must be settled before NexLevel below: the fallback reads the selection, which that call
        // moves to the next level.
        played = {game->bookIndex, game->chapterIndex, game->levelIndex};
    } else if (mgr) {
        played = {mgr->selectBookIndex, mgr->selectChapterIndex, mgr->selectLevelIndex};
    }

    if (imageActor && MgrSprite::ins)
        imageActor->sprite(MgrSprite::ins->GetActor(played.book, played.chapter, ActorSprite));
    if (textTitle) textTitle->text(WinTitle(played));
    FillClues(played);
    // The game pointer is read again after this call for isAwardCoin, so NexLevel has to leave the
    // game model in place.
    if (mgr) mgr->NexLevel();

    SetActive(textAddCoin, true);
    isAwardCoin = game && game->isAwardCoin;
    if (isAwardCoin) addCoin = InvestigationTuning::Current().award;
    if (textAddCoin) textAddCoin->text(std::to_string(addCoin));

    SetActive(goAwardCoin.get(), isAwardCoin);
    // With an award due the player takes it first, and OnAwardDone then shows these buttons.
    // Without one they are there at once.
    SetActive(buttons, !isAwardCoin);
    // PayAward may have switched both offers off on an earlier display.
    SetActive(buttonCoin, true);
    SetActive(buttonAd, true);
}

std::string FrameEndingWin::WinTitle(const MgrGame::LevelRef& won) {
    static constexpr const char* kChapterSolved = "Case solved";
    static constexpr const char* kLevelSolved = "Well spotted";
    MgrGame* mgr = MgrGame::ins.get();
    const InfoChapter* chapter = mgr ? mgr->Chapter(won.book, won.chapter) : nullptr;
    if (!chapter || won.level < 0 || won.level >= static_cast<int>(chapter->infoLevelList.size())) return kLevelSolved;
    // Levels count from 0: in a chapter of 5, level 4 is the last and closes the case whatever its
    // own title says.
    if (won.level + 1 >= chapter->levelCount) return kChapterSolved;
    const std::string& own = chapter->infoLevelList[static_cast<size_t>(won.level)].title;
    return own.empty() ? kLevelSolved : own;
}

void FrameEndingWin::FillClues(const MgrGame::LevelRef& won) {
    findList.clear();
    MgrGame* mgr = MgrGame::ins.get();
    const InfoChapter* chapter = mgr ? mgr->Chapter(won.book, won.chapter) : nullptr;
    if (!chapter) return;
    if (playerModel) {
        int upToChapter = 0;
        int upToLevel = 0;
        // A chapter found above means won.book is a usable index into books, so it is not checked
        // again.
        RevealedUpTo(*playerModel, *mgr->books[won.book], won, upToChapter, upToLevel);
        findList = mgr->books[won.book]->FindClues(won.chapter, upToChapter, upToLevel);
    }

    const size_t rows = chapter->levelClueList.size();
    if (rows > clueList.size()) {
        platform::Debug::LogError("FrameEndingWin: chapter " + std::to_string(won.chapter + 1) + " of book " +
                                  std::to_string(won.book + 1) + " has " + std::to_string(rows) +
                                  " level clues but only " + std::to_string(clueList.size()) +
                                  " slots; the rest are not shown");
    }
    // Runs over the slots, not the clues: with 6 clues and 8 slots, slots 6 and 7 are hidden.
    for (size_t i = 0; i < clueList.size(); ++i) {
        EndingClue* slot = clueList[i].get();
        if (!slot) continue;
        if (i >= rows) {
            // A longer chapter shown earlier must not leave its clues in the spare slots.
            slot->gameObject().SetActive(false);
            continue;
        }
        const InfoClue* clue = chapter->GetClue(chapter->levelClueList[i].clue);
        if (!clue) {
            slot->gameObject().SetActive(false);
            continue;
        }
        // Compared by name, as findList holds its own InfoClue objects and addresses would not
        // match. Without a player model the list is empty and each clue shows as not found.
        const bool found =
            std::any_of(findList.begin(), findList.end(), [clue](const InfoClue& f) { return f.name == clue->name; });
        platform::SpritePtr sprite =
            MgrSprite::ins ? MgrSprite::ins->GetClue(won.book, won.chapter, clue->name) : nullptr;
        slot->Show(std::move(sprite), found);
    }
}

void FrameEndingWin::Update() {
    const bool ready = AdReady();
    SetActive(goAdLoading.get(), !ready);
    SetActive(goAdCoin.get(), ready);
}

bool FrameEndingWin::AdReady() const { return adOffer.IsLoaded(); }

void FrameEndingWin::OnPopOpend(ComPopFrame& /*pop*/) {
    MgrSound* sound = MgrSound::ins.get();
    if (!sound) return;
    const InfoChapter* chapter = MgrGame::ins ? MgrGame::ins->Chapter(played.book, played.chapter) : nullptr;
    if (chapter && chapter->levelCount == played.level + 1) {
        sound->PlayFinish();
    } else {
        sound->PlayWin();
    }
}

void FrameEndingWin::ButtonCoin_OnClick() {
    if (!isAwardCoin || isAwardPaid) return;
    PayAward(InvestigationTuning::Current().award);
}

void FrameEndingWin::ButtonAd_OnClick() {
    // The loading sign is set once a frame and may lag, so the offer itself is asked too.
    if (!isAwardCoin || isAwardPaid || (goAdLoading && goAdLoading->activeSelf()) || !AdReady()) return;
    adOffer.Show();
}

void FrameEndingWin::OnReward(ads::AdElement& /*ad*/) {
    // Should a reward come in after the plain award was taken, it pays nothing more.
    if (isAwardPaid) return;
    // An award of 20 with a factor of 3 makes 60. It goes into addCoin before paying, because
    // OnAwardProgress counts down from that field.
    addCoin = InvestigationTuning::Current().award * InvestigationTuning::Current().awardAdFactor;
    if (textAddCoin) textAddCoin->text(std::to_string(addCoin));
    PayAward(addCoin);
}

void FrameEndingWin::PayAward(int coins) {
    isAwardPaid = true;
    // Both offers go at once, so the award cannot be taken twice while the coins fly.
    SetActive(buttonCoin, false);
    SetActive(buttonAd, false);
    platform::Ref<FrameEndingWin> self = this;
    if (buttonShop) {
        buttonShop->AddCoin(
            coins,
            [self] {
                if (self) self->OnAwardDone();
            },
            [self](int added) {
                if (self) self->OnAwardProgress(added);
            });
        return;
    }
    if (playerModel) {
        // There is no buttonShop to hand the coins to, so they are booked and saved here and the
        // award ends at once.
        playerModel->coin += coins;
        playerModel->Save();
    }
    OnAwardDone();
}

void FrameEndingWin::OnAwardProgress(int added) {
    // The argument is the running total, not a step: of 60 coins, 45 added leaves 15 on the label.
    if (textAddCoin) textAddCoin->text(std::to_string(addCoin - added));
}

void FrameEndingWin::OnAwardDone() {
    SetActive(buttonCoin, false);
    SetActive(buttonAd, false);
    SetActive(goAdCoin.get(), false);
    SetActive(textAddCoin, false);
    SetActive(buttons, true);
}

// Uses none of the popup's own state. For the next level it relies on the selection that NexLevel
// moved during Refresh.
void FrameEndingWin::GoOn(bool toNext) {
    if (toNext) {
        if (MgrGame::ins) MgrGame::ins->ToFrameGame(MgrFrame::Get<FrameGame>());
    } else {
        MgrFrame::Transition(MgrFrame::Get<FrameGame>(), MgrFrame::Get<FrameLevelList>(), TransitionTime,
                             TransitionTime);
    }
}

bool FrameEndingWin::AskCulprit(bool toNext) {
    MgrGame* mgr = MgrGame::ins.get();
    const InfoChapter* chapter = mgr ? mgr->Chapter(played.book, played.chapter) : nullptr;
    // Passes only for the last level of the last chapter: in a book of 3 chapters whose last has 5
    // levels, that is chapter 2, level 4. The null test comes first because the book lookup
    // depends on it.
    if (!chapter || played.level + 1 < chapter->levelCount ||
        played.chapter + 1 < static_cast<int>(mgr->books[played.book]->chapterList.size()) ||
        !FrameCulprit::Asks(played.book)) {
        return false;
    }
    MgrFrame::Get<FrameCulprit>().Ask(played.book, toNext ? FrameCulprit::Then::Next : FrameCulprit::Then::List);
    // True means FrameCulprit has taken over the way onward, so the caller must not call GoOn as
    // well.
    return true;
}

void FrameEndingWin::ToList() {
    if (isLeaving) return;
    isLeaving = true;
    if (!AskCulprit(false)) GoOn(false);
    Close();
}

void FrameEndingWin::ToNext() {
    if (isLeaving) return;
    isLeaving = true;
    if (!AskCulprit(true)) GoOn(true);
    Close();
}

}  // namespace investigation
