// Sections: how long a person takes (the timing constants); tapping (Tap, TapButton); before a
// frame: popups, then menus, then the level (HandlePopups, HandleMenus, PlayLevel, TapPoint,
// TapBeside); after a frame: a new level noticed and the tallies; the report line (ReportJson).
#include "app/bots/InvestigationBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

#include "investigation/play/CellBook.h"
#include "investigation/play/CellChapter.h"
#include "investigation/play/CellLevel.h"
#include "investigation/play/FrameAnimation.h"
#include "investigation/play/FrameBookList.h"
#include "investigation/play/FrameChapterList.h"
#include "investigation/play/FrameCulprit.h"
#include "investigation/play/FrameEndingFail.h"
#include "investigation/play/FrameEndingWin.h"
#include "investigation/play/FrameFindClue.h"
#include "investigation/play/FrameFirstOfDay.h"
#include "investigation/play/FrameGame.h"
#include "investigation/play/FrameHome.h"
#include "investigation/play/FrameLevelList.h"
#include "investigation/play/FrameLive.h"
#include "investigation/play/FrameReport.h"
#include "investigation/play/FrameSettings.h"
#include "investigation/play/FrameShop.h"
#include "investigation/play/FramePause.h"
#include "investigation/play/FrameQuitLevel.h"
#include "investigation/play/FrameTimeIsUp.h"
#include "investigation/play/FrameUnlockHint.h"
#include "investigation/play/GameImageArea.h"
#include "investigation/play/GameModel.h"
#include "investigation/play/MgrGame.h"
#include "investigation/art/LevelArt.h"
#include "investigation/services/MgrFrame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"

namespace app {

using investigation::GameModel;
using investigation::MgrFrame;
using investigation::MgrGame;
using platform::Vector2;

namespace {

// Seconds a popup takes to slide in before a person would read and press it.
constexpr float kPopupRead = 0.9f;
// A person looks for a point longer in the dark of a night level.
constexpr float kNightLookFactor = 1.6f;
// How often a look ends in a pause, and in a hint once the clock runs low.
constexpr float kPauseChance = 0.04f;
// Seconds a person spends on a menu before tapping, on a story before skipping it, and waiting for
// lives to come back before looking again; how often home leads through the book and chapter lists.
constexpr float kMenuRead = 0.8f;
constexpr float kStoryLook = 2.5f;
constexpr float kLivesWait = 60.0f;
constexpr float kListChance = 0.25f;
// How often a person names a wrong suspect first at a book's closing question, and the seconds they
// spend reading what the screen says about their choice.
constexpr float kWrongCulpritChance = 0.4f;
constexpr float kVerdictRead = 3.0f;

bool Shows(const investigation::FrameBase& frame) { return frame.gameObject().activeInHierarchy(); }

}  // namespace

template <class F>
F* InvestigationBot::Shown() {
    F& frame = MgrFrame::Get<F>();
    return Shows(frame) ? &frame : nullptr;
}

InvestigationBot::InvestigationBot(uint64_t seed) : random_(seed ^ 0x5eed1a7e5ULL) {}

float InvestigationBot::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }

bool InvestigationBot::Chance(float p) { return Uniform(0, 1) < p; }

void InvestigationBot::Tap(Vector2 at) {
    finger_ = at;
    platform::Input::SetPointer(true, at);
    fingerDown_ = true;
    lifting_ = true;
}

bool InvestigationBot::DragIntoView(const platform::GameObject& item) {
    const platform::Transform* parent = item.transform().parent();
    const platform::ScrollRect* scroll = parent ? parent->gameObject().GetComponentInParent<platform::ScrollRect>() : nullptr;
    if (!scroll || !scroll->content || !scroll->gameObject().activeInHierarchy()) return false;
    const platform::RectTransform& view = platform::UI::RectOf(scroll->gameObject());
    const auto corners = view.GetWorldCorners();
    const Vector2 low = platform::RectTransformUtility::WorldToScreenPoint(view, corners[0]);
    const Vector2 high = platform::RectTransformUtility::WorldToScreenPoint(view, corners[2]);
    const Vector2 size = high - low;
    const Vector2 middle = (low + high) * 0.5f;
    // Seen well enough to tap: the centre inside the view, off its very edges.
    const Vector2 margin = size * 0.05f;
    auto inView = [&](Vector2 p) {
        return p.x >= low.x + margin.x && p.x <= high.x - margin.x && p.y >= low.y + margin.y && p.y <= high.y - margin.y;
    };
    const Vector2 at = platform::UI::ScreenCenterOf(item);
    const bool axis[2] = {scroll->horizontal, scroll->vertical};
    Vector2 move{0, 0};
    for (int i = 0; i < 2; ++i) {
        if (axis[i] && (at[i] < low[i] + margin[i] || at[i] > high[i] - margin[i])) {
            // One stroke moves the list at most most of the view's length; a far item takes more.
            move[i] = std::clamp(middle[i] - at[i], -size[i] * 0.7f, size[i] * 0.7f);
        }
    }
    if (move == Vector2(0, 0)) return false;
    // The finger goes down on something the list shows (a cover, not the gap between them), the
    // one nearest to where the stroke would best start.
    const Vector2 wanted = middle - move * 0.5f;
    const platform::Transform& content = scroll->content->transform();
    std::optional<Vector2> from;
    for (int c = 0; c < content.childCount(); ++c) {
        const platform::GameObject& child = content.GetChild(c).gameObject();
        if (!child.activeInHierarchy()) continue;
        const Vector2 p = platform::UI::ScreenCenterOf(child);
        if (inView(p) && (!from || glm::length(p - wanted) < glm::length(*from - wanted))) from = p;
    }
    if (!from) return false;
    // Kept on the view, so the finger ends where the list still follows it.
    for (int i = 0; i < 2; ++i) move[i] = std::clamp((*from)[i] + move[i], low[i], high[i]) - (*from)[i];
    // Press, draw the finger over the view, then hold it still before lifting so the list does
    // not glide on past what was wanted.
    constexpr int kPress = 3, kStroke = 18, kHold = 20;
    drag_.clear();
    dragAt_ = 0;
    for (int i = 0; i < kPress; ++i) drag_.push_back(*from);
    for (int i = 1; i <= kStroke; ++i) drag_.push_back(*from + move * (static_cast<float>(i) / kStroke));
    for (int i = 0; i < kHold; ++i) drag_.push_back(*from + move);
    return true;
}

bool InvestigationBot::TapButton(const platform::Button* button) {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    Tap(platform::UI::ScreenCenterOf(button->gameObject()));
    return true;
}

void InvestigationBot::BeforeFrame() {
    if (lifting_) {
        platform::Input::SetPointer(false, finger_);
        fingerDown_ = false;
        lifting_ = false;
        return;
    }
    if (dragAt_ < drag_.size()) {
        finger_ = drag_[dragAt_++];
        platform::Input::SetPointer(true, finger_);
        fingerDown_ = true;
        lifting_ = dragAt_ == drag_.size();
        return;
    }
    if (!MgrGame::ins || !MgrFrame::ins || platform::AdMediationSdk::Current().Running()) return;
    const float now = platform::Time::unscaledTime();
    // Popups are read as they come, whatever the bot was about to do.
    if (HandlePopups(now)) return;
    if (now < nextActionAt_) return;
    if (Shown<investigation::FrameGame>()) {
        GameModel* game = MgrGame::ins->gameModel.get();
        if (game && game->state == GameModel::State::Play) PlayLevel(*game, now);
        return;
    }
    HandleMenus(now);
}

bool InvestigationBot::HandlePopups(float now) {
    using namespace investigation;
    const platform::Button* press = nullptr;
    // What the tap, once made, adds to.
    int* counted = nullptr;
    float read = kPopupRead;
    if (auto* culprit = Shown<FrameCulprit>()) {
        press = CulpritChoice(*culprit, counted);
        if (culprit->textVerdict && culprit->textVerdict->gameObject().activeInHierarchy()) read += kVerdictRead;
    } else if (auto* gift = Shown<FrameFirstOfDay>()) {
        press = FirstTappable({gift->buttonReceive.get()});
        if (press && !giftTaken_) {
            giftTaken_ = true;
            ++stats_.gifts;
        }
    } else if (auto* timeUp = Shown<FrameTimeIsUp>()) {
        const bool canBuy = timeUp->buttonBuy && timeUp->buttonBuy->IsInteractable();
        press = canBuy && Chance(skill.buyTimeChance) ? timeUp->buttonBuy.get() : timeUp->buttonClose.get();
    } else if (auto* hint = Shown<FrameUnlockHint>()) {
        press = Chance(skill.agreeAdChance) ? hint->buttonPlay.get() : hint->buttonClose.get();
    } else if (auto* clue = Shown<FrameFindClue>()) {
        press = clue->buttonContinue.get();
    } else if (auto* quit = Shown<FrameQuitLevel>()) {
        press = quit->buttonCancel.get();
    } else if (auto* report = Shown<FrameReport>()) {
        press = report->buttonClose.get();
    } else if (auto* pause = Shown<FramePause>()) {
        press = pause->ButtonResume.get();
    } else if (auto* live = Shown<FrameLive>()) {
        // Out of lives: a video for one, else a refill for coins, else wait for them to come back.
        const bool video = skill.adWillingness >= 1 || Chance(skill.adWillingness);
        press = FirstTappable({video ? live->buttonFree.get() : nullptr, live->buttonCoin.get(),
                               live->buttonClose.get(), live->buttonBigClose.get()});
        if (press && press == live->buttonFree.get()) counted = &stats_.lifeVideos;
        // The coin refill answers nothing while the balance is short; only a paid one counts.
        const PlayerModel* player = MgrGame::ins->playerModel.get();
        if (press && press == live->buttonCoin.get() && player &&
            player->coin >= InvestigationTuning::Current().livesRefillCoins) {
            counted = &stats_.livesBought;
        }
        if (press == live->buttonClose.get() || press == live->buttonBigClose.get()) {
            waitForLivesUntil_ = now + kLivesWait;
        }
    } else if (auto* shop = Shown<FrameShop>()) {
        press = shop->buttonClose.get();
    } else if (auto* settings = Shown<FrameSettings>()) {
        press = settings->buttonClose.get();
    } else if (auto* win = Shown<FrameEndingWin>()) {
        // The award first, doubled by a video when one is ready; then on to the next level.
        const bool video = skill.adWillingness >= 1 || Chance(skill.adWillingness);
        press = FirstTappable({video ? win->buttonAd.get() : nullptr, win->buttonCoin.get(), win->buttonNext.get()});
        if (press && press == win->buttonAd.get()) counted = &stats_.awardVideos;
    } else if (auto* fail = Shown<FrameEndingFail>()) {
        press = FirstTappable({fail->buttonReplay.get(), fail->buttonBack.get()});
    } else {
        sawPopup_ = false;
        return false;
    }
    // Popups slide in first; a person reads before pressing.
    if (!sawPopup_) {
        sawPopup_ = true;
        popupReadyAt_ = now + read;
        return true;
    }
    if (now < popupReadyAt_) return true;
    sawPopup_ = false;
    if (TapButton(press) && counted) ++*counted;
    nextActionAt_ = now + kPopupRead;
    return true;
}

const platform::Button* InvestigationBot::CulpritChoice(const investigation::FrameCulprit& culprit, int*& counted) {
    if (culprit.solved()) {
        culpritPlanned_ = false;
        return culprit.buttonContinue.get();
    }
    // Some players name a wrong suspect first; once they read what speaks against them, the right one.
    const int right = culprit.culpritCard();
    if (!culpritPlanned_) {
        culpritPlanned_ = true;
        culpritWrongCard_ = -1;
        std::vector<int> innocent;
        for (int i = 0; i < static_cast<int>(culprit.cards.size()); ++i) {
            if (i != right && FirstTappable({culprit.cards[static_cast<size_t>(i)].button.get()})) innocent.push_back(i);
        }
        if (!innocent.empty() && Chance(kWrongCulpritChance)) {
            culpritWrongCard_ = innocent[std::uniform_int_distribution<size_t>(0, innocent.size() - 1)(random_)];
        }
    }
    const bool wrongNow = culpritWrongCard_ >= 0 && culprit.wrongChoices().empty();
    const int pick = wrongNow ? culpritWrongCard_ : right;
    counted = wrongNow ? &stats_.culpritsWrong : &stats_.culpritsNamed;
    return pick >= 0 && pick < static_cast<int>(culprit.cards.size()) ? culprit.cards[static_cast<size_t>(pick)].button.get()
                                                                      : nullptr;
}

const platform::Button* InvestigationBot::FirstTappable(std::initializer_list<const platform::Button*> buttons) const {
    for (const platform::Button* b : buttons) {
        if (b && b->gameObject().activeInHierarchy() && b->IsInteractable()) return b;
    }
    return nullptr;
}

void InvestigationBot::HandleMenus(float now) {
    using namespace investigation;
    PlayerModel* player = MgrGame::ins->playerModel.get();
    if (!player || (MgrFrame::fadeBg && MgrFrame::fadeBg->gameObject().activeInHierarchy())) return;
    nextActionAt_ = now + kMenuRead;
    if (auto* story = Shown<FrameAnimation>()) {
        // Some stories are watched to their end, some skipped once they have come in.
        if (storySeenAt_ < 0) {
            storySeenAt_ = now;
            skipStory_ = Chance(0.5f);
        }
        if (skipStory_ && now - storySeenAt_ > kStoryLook) TapButton(story->buttonSkip.get());
        return;
    }
    storySeenAt_ = -1;
    const bool waitingForLives = player->live <= 0 && now < waitForLivesUntil_;
    if (auto* books = Shown<FrameBookList>()) {
        const size_t book = static_cast<size_t>(std::max(0, player->unLockBook));
        const CellBook* cell = book < books->cellBookList.size() ? books->cellBookList[book].get() : nullptr;
        // The list opens at the book being read; the furthest one may lie below it, out of view.
        if (cell && DragIntoView(cell->gameObject())) return;
        TapButton(cell ? cell->button.get() : books->buttonBack.get());
        return;
    }
    if (auto* chapters = Shown<FrameChapterList>()) {
        const int chapter = chapters->bookIndex == player->unLockBook ? player->unLockChapter : 0;
        const size_t at = static_cast<size_t>(std::max(0, chapter));
        const CellChapter* cell = at < chapters->cellList.size() ? chapters->cellList[at].get() : nullptr;
        // A long book's later chapters scroll in the same way.
        if (cell && DragIntoView(cell->gameObject())) return;
        TapButton(cell ? cell->button.get() : chapters->buttonBack.get());
        return;
    }
    if (auto* levels = Shown<FrameLevelList>()) {
        if (waitingForLives) return;
        // The furthest level of this chapter the player may play.
        size_t pick = 0;
        for (size_t i = 0; i < levels->cellList.size(); ++i) {
            if (player->IsUnLock(levels->bookIndex, levels->chapterIndex, static_cast<int>(i))) pick = i;
        }
        const CellLevel* cell = pick < levels->cellList.size() ? levels->cellList[pick].get() : nullptr;
        if (cell && DragIntoView(cell->gameObject())) return;
        TapButton(cell ? cell->button.get() : levels->buttonBack.get());
        return;
    }
    // Home last: the book list opens over it.
    if (auto* home = Shown<FrameHome>()) {
        if (waitingForLives) return;
        // Now and then through the lists, as a player checking the chapters would.
        TapButton(Chance(kListChance) ? home->buttonBook.get() : home->buttonPlay.get());
    }
}

void InvestigationBot::PlayLevel(GameModel& game, float now) {
    auto& frame = MgrFrame::Get<investigation::FrameGame>();
    if (frame.goActionMask && frame.goActionMask->activeInHierarchy()) return;
    const bool night = game.level && game.level->mode == 1;
    nextActionAt_ = now + Uniform(skill.lookMin, skill.lookMax) * (night ? kNightLookFactor : 1.0f);
    if (!pausedThisLevel_ && Chance(kPauseChance) && TapButton(frame.buttonPause.get())) {
        pausedThisLevel_ = true;
        return;
    }
    if (game.timeRemaining < skill.hintBelowSeconds && Chance(skill.hintChance) && TapButton(frame.buttonHint.get())) {
        ++stats_.hints;
        hinted_ = true;
        return;
    }
    const float roll = Uniform(0, 1);
    if (roll < skill.wrongTapChance) {
        if (TapBeside()) ++stats_.wrong;
    } else if (roll < skill.wrongTapChance + skill.missChance) {
        // Off both pictures: the desk at the bottom corner answers nothing.
        Tap({30, 30});
    } else {
        TapPoint(game);
    }
}

bool InvestigationBot::TapPoint(GameModel& game) {
    auto& frame = MgrFrame::Get<investigation::FrameGame>();
    std::vector<int> unfound;
    for (int i = 0; i < static_cast<int>(game.level->pointList.size()); ++i) {
        if (std::find(game.findPoints.begin(), game.findPoints.end(), i) == game.findPoints.end()) unfound.push_back(i);
    }
    // The point this player cannot spot is left out until a hint has shown it.
    if (!hinted_ && unfound.size() > 1) std::erase(unfound, hardPoint_);
    if (unfound.empty() || (!hinted_ && unfound.size() == 1 && unfound.front() == hardPoint_)) {
        // Still looking: a tap beside it now and then, as a person guessing would.
        if (Chance(skill.wrongTapChance * 2) && TapBeside()) ++stats_.wrong;
        return false;
    }
    const int point = unfound[std::uniform_int_distribution<size_t>(0, unfound.size() - 1)(random_)];
    investigation::GameImageArea* area = Chance(0.5f) ? frame.top.get() : frame.bottom.get();
    if (!area || point >= static_cast<int>(area->pointList.size()) || !area->pointList[point]) return false;
    const Vector2 centre = platform::UI::ScreenCenterOf(area->pointList[point]->gameObject());
    // Fingers land near the middle of what they aim at, rarely on it exactly.
    Tap({centre.x + Uniform(-12, 12), centre.y + Uniform(-12, 12)});
    return true;
}

bool InvestigationBot::TapBeside() {
    auto& frame = MgrFrame::Get<investigation::FrameGame>();
    investigation::GameImageArea* area = Chance(0.5f) ? frame.top.get() : frame.bottom.get();
    if (!area || !area->image) return false;
    const platform::RectTransform& rect = platform::UI::RectOf(area->image->gameObject());
    const float keepAway = static_cast<float>(investigation::LevelArt::kTapSize);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const Vector2 pos = investigation::GameImageArea::TexUVToRect({Uniform(0.08f, 0.92f), Uniform(0.08f, 0.92f)}, rect);
        bool clear = true;
        for (const auto& button : area->pointList) {
            if (!button) continue;
            const Vector2 p = platform::UI::RectOf(button->gameObject()).anchoredPosition();
            if (std::fabs(p.x - pos.x) < keepAway && std::fabs(p.y - pos.y) < keepAway) clear = false;
        }
        if (!clear) continue;
        const platform::Vector3 world = rect.transform().TransformPoint({pos.x, pos.y, 0});
        Tap(platform::RectTransformUtility::WorldToScreenPoint(rect, world));
        return true;
    }
    return false;
}

void InvestigationBot::AfterFrame() {
    if (!MgrGame::ins) return;
    GameModel* game = MgrGame::ins->gameModel.get();
    if (game != game_.get()) {
        game_ = game;
        foundSeen_ = 0;
        decided_ = false;
        timeUpSeen_ = false;
        pausedThisLevel_ = false;
        hinted_ = false;
        hardPoint_ = -1;
        if (game && game->HasLevel() && Chance(skill.stuckChance)) {
            hardPoint_ = std::uniform_int_distribution<int>(0, static_cast<int>(game->level->pointList.size()) - 1)(random_);
        }
        if (game && game->HasLevel()) {
            play_ = Stats::Play{game->bookIndex, game->chapterIndex, game->levelIndex};
            play_.timeups = stats_.timeups;
            play_.hints = stats_.hints;
            play_.wrong = stats_.wrong;
            boughtSeen_ = 0;
            ++stats_.levels;
            chaptersPlayed_.insert(game->bookIndex * 1000 + game->chapterIndex);
            stats_.chapters = static_cast<int>(chaptersPlayed_.size());
        }
    }
    if (!game) return;
    stats_.found += static_cast<int>(game->findPoints.size()) - foundSeen_;
    foundSeen_ = static_cast<int>(game->findPoints.size());
    const bool timeUp = game->state == GameModel::State::TimeUp;
    if (timeUp && !timeUpSeen_) ++stats_.timeups;
    timeUpSeen_ = timeUp;
    stats_.timeBought += game->buyTimeCount - boughtSeen_;
    boughtSeen_ = game->buyTimeCount;
    if (game->state == GameModel::State::End && !decided_) {
        decided_ = true;
        ++(game->isWin ? stats_.won : stats_.lost);
        play_.seconds = game->timeGame;
        play_.won = game->isWin;
        play_.timeups = stats_.timeups - play_.timeups;
        play_.hints = stats_.hints - play_.hints;
        play_.wrong = stats_.wrong - play_.wrong;
        play_.bought = game->buyTimeCount;
        stats_.plays.push_back(play_);
    }
}

std::string InvestigationBot::ReportJson(float seconds) const {
    const investigation::PlayerModel* player = MgrGame::ins ? MgrGame::ins->playerModel.get() : nullptr;
    char line[320];
    std::snprintf(line, sizeof line,
                  "{\"game\":\"investigation\",\"seconds\":%g,\"levels\":%d,\"won\":%d,\"lost\":%d,\"timeups\":%d,"
                  "\"found\":%d,\"wrong\":%d,\"hints\":%d,\"coins\":%d,\"lives\":%d,\"gifts\":%d,\"chapters\":%d}",
                  static_cast<double>(seconds), stats_.levels, stats_.won, stats_.lost, stats_.timeups, stats_.found,
                  stats_.wrong, stats_.hints, player ? player->coin : 0, player ? player->live : 0, stats_.gifts,
                  stats_.chapters);
    return line;
}

void InvestigationBot::AddTallies(BotTallies& to) const {
    const Stats& s = stats_;
    for (const auto& [name, v] : {std::pair<const char*, int>{"levels", s.levels},
                                  {"won", s.won},
                                  {"lost", s.lost},
                                  {"timeups", s.timeups},
                                  {"found", s.found},
                                  {"wrong", s.wrong},
                                  {"hints", s.hints},
                                  {"time_bought", s.timeBought},
                                  {"gifts", s.gifts},
                                  {"award_videos", s.awardVideos},
                                  {"life_videos", s.lifeVideos},
                                  {"lives_bought", s.livesBought},
                                  {"culprits_named", s.culpritsNamed},
                                  {"culprits_wrong", s.culpritsWrong}}) {
        to.Count(name, v);
    }
    to.plays.insert(to.plays.end(), s.plays.begin(), s.plays.end());
}

}  // namespace app
