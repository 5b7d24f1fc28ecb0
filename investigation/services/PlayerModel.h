// PlayerModel: the investigation player's stored coins, lives and their refill, unlocks, selection and settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "investigation/services/InvestigationTuning.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/routine/Routine.h"

namespace investigation {

// Loads itself from the preference store when created and writes every field back on Save. Other
// code changes the public fields directly and then calls Save.
class PlayerModel : public platform::ComponentOf<PlayerModel> {
public:
    // The defaults; the game reads the values InvestigationTuning holds.
    static constexpr int AwardUnLockLevel = InvestigationTuning{}.award;
    static constexpr int BuyAddTime = InvestigationTuning{}.timePrice;
    static constexpr int ShopAdCoin = 100;
    static constexpr int LiveAddMaxTime = InvestigationTuning{}.liveRefillSeconds;  // seconds
    static constexpr int LiveMax = InvestigationTuning{}.liveMax;
    static constexpr int BuyLiveToMaxCoin = InvestigationTuning{}.livesRefillCoins;
    static constexpr int FistStartPerDayCoin = InvestigationTuning{}.dailyGift;

    // Coins a new player starts with.
    static constexpr int StartCoin = 300;
    // What a stored value may hold; anything outside reads as the nearest of these (a log line says
    // so). Lives may pass LiveMax through rewarded videos, never by this much.
    static constexpr int MaxCoin = 1000000000;
    static constexpr int MaxStoredLive = 99;
    static constexpr int MaxPosition = 999;
    // Seconds of game time between two passes of the refill routine.
    static constexpr float RefillPassInterval = 0.5f;
    // The local-clock ticks of the last paid daily gift, a decimal string like "GameStartTime".
    static constexpr const char* DailyGiftKey = "DailyGiftTime";

    // Fired after every Save (and by OnChange).
    platform::Event<PlayerModel&> EventChange;
    bool isOnSound = true;
    bool isOnMusic = true;
    int unLockBook = 0;
    int unLockChapter = 0;
    int unLockLevel = 0;
    int bookIndex = 0;
    int chapterIndex = 0;
    int levelIndex = 0;
    int coin = StartCoin;
    int live = LiveMax;
    // The daily gift is owed: decided once per creation; nothing clears it during the run.
    bool isFirstStartOfDay = false;
    // Local-clock ticks at which the next life is due.
    int64_t liveAddTime = 0;

    // Records this start, loads every field, then starts the refill routine.
    void Awake() override;

    // Writes every field, hands the store to its writer thread (no wait for the disk), then fires
    // EventChange.
    void Save();
    // Reads every field with its default; fires nothing.
    void Load();
    // Stores this start's time and sets isFirstStartOfDay when today's calendar date is later than
    // the date of the last paid gift (DailyGiftKey; a store without it counts the previous start as
    // that gift). A clock set back pays nothing until the date passes the last gift's again.
    void LoadStartTime();
    // The daily gift has just been paid: its date is stored under DailyGiftKey.
    void DailyGiftPaid();
    void OnChange();

    // No lower bound: callers start a level only with at least one life.
    void MinusLive();
    // No upper bound: a rewarded ad may take lives above LiveMax until the next refill.
    void AddLive();
    // Needs at least BuyLiveToMaxCoin coins; false and nothing changed otherwise. The refill clock
    // is left alone.
    bool BuyLiveToMax();

    // Whole seconds until the next life is due, 0 once it is.
    float GetLiveAddRemaining() const;
    // That remainder as minutes and seconds, at least two digits each ("09:05").
    std::string GetLiveAddRemainingTime() const;

    // Moves the unlock position to the given level when it lies strictly after it (book, then
    // chapter, then level) and saves; false and nothing saved otherwise.
    bool UnLock(int book, int chapter, int level);
    // The level is at or before the unlock position.
    bool IsUnLock(int book, int chapter, int level) const;
    // The chapter has at least its first level playable.
    bool IsUnLockChapter(int book, int chapter) const;

    // Whether the player once agreed to watch an ad for hints; read and written straight through
    // the store, which is flushed at once on a write.
    static bool IsPlayAdUnlockHint();
    static void IsPlayAdUnlockHint(bool value);

    // A stored tick count: optional sign and decimal digits, nothing else; none for anything else.
    static std::optional<int64_t> ParseTicks(const std::string& text);
    // Day of the year (1 to 366) of the local date holding ticks.
    static int DayOfYear(int64_t ticks);
    // Whether two tick counts fall on the same local calendar date.
    static bool IsSameDate(int64_t a, int64_t b);
    // Whether the local calendar date holding a is later than the one holding b.
    static bool IsLaterDate(int64_t a, int64_t b);

private:
    platform::Routine RefillRoutine();
    void RefillPass();
    int64_t RemainingSeconds() const;
};

}  // namespace investigation
