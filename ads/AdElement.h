// AdElement: one named ad placement with its forgiving state machine, events and automatic reload.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace ads {

enum class AdState : int32_t {
    None = 0,
    Create = 1,
    Loading = 2,
    Loaded = 3,
    LoadFail = 4,
    Show = 5,
    Hide = 6,
    Destory = 7,
};

enum class AdType : int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 3,
    NativeSplash = 4,
};

std::string_view AdStateName(AdState state);
std::string_view AdTypeName(AdType type);

// A placement is a plain object: the adapter owns it for the whole run and screens keep references.
// Operations that do not fit the current state do nothing.
class AdElement {
public:
    AdElement() = default;
    virtual ~AdElement();
    AdElement(const AdElement&) = delete;
    AdElement& operator=(const AdElement&) = delete;

    platform::Event<AdElement&> EventAdLoaded;
    platform::Event<AdElement&> EventAdImpression;
    platform::Event<AdElement&> EventAdFailedToLoad;
    platform::Event<AdElement&> EventAdClosed;
    // The only signal that a rewarded video earned its reward; it may come before or after the close.
    // Several screens listen to one placement, so a handler pays only when RewardIsFor(itself)
    // (or RewardShow() is a show it started).
    platform::Event<AdElement&> EventUserEarnedReward;

    std::string id;

    // The adapter's placements override the read to turn Loading into Loaded once the SDK is ready.
    virtual AdState GetAdState();
    virtual void SetAdState(AdState state);
    virtual AdType GetAdType() const;
    virtual void SetAdType(AdType type);

    void Create();
    void Load();
    // Shows only when the state reads Loaded. Every show is numbered; the one with an owner pays its
    // reward to that owner only, and to nobody once the owner is destroyed. A show started for a
    // named screen has no owner: that screen tells its own reward apart by RewardShow().
    void Show();
    void Show(platform::Object& owner);
    void Show(std::string_view screen);
    // The number of the latest show (1 and up), 0 before the first.
    uint64_t LastShow() const { return showCount; }
    // Inside EventUserEarnedReward: the show being paid, and whether its owner is screen. Outside the
    // event: 0 and false.
    uint64_t RewardShow() const { return payingShow; }
    bool RewardIsFor(const platform::Object& screen) const;
    // Every screen that pays a reward says so here, as it pays, with the number of the show it pays
    // for (RewardShow() inside EventUserEarnedReward): the payout goes to RewardPayouts with the
    // SDK's number of that show and the screen that started it, for the run's watch to check.
    void ReportPayout(uint64_t show, std::string_view paidBy) const;
    // The name a screen goes by in payouts: its object's name.
    static std::string ScreenName(const platform::Object& screen);
    void Hide();
    void Destory();

    void EmitAdLoaded();
    // Reloads 5 seconds later.
    void EmitAdFailedToLoad();
    void EmitAdImpression();
    // Pays the latest show while it runs or has just closed; a reward with no such show is dropped.
    void EmitUserEarnedReward();
    // Pays the show the SDK numbered ticket (see SetShowTicket), however late; ticket 0 means the SDK
    // named no show. Each show pays at most once, and never to a newer show than its own.
    void EmitUserEarnedReward(uint64_t ticket);
    // Reloads 0.2 seconds later.
    void EmitAdClosed();

protected:
    virtual void PerformCreate() {}
    virtual void PerformLoad() {}
    virtual void PerformShow() {}
    virtual void PerformHide() {}
    virtual void PerformDestory() {}
    // From PerformShow: the SDK's own number for the show just started, which its callbacks echo.
    void SetShowTicket(uint64_t ticket);

private:
    // Runs on the registry, which lives for the whole run, so the reload survives the screen that
    // caused it.
    platform::Routine DelayLoadAd(float time);
    void StartDelayLoadAd(float time);

    struct ShowRecord {
        uint64_t number = 0;
        uint64_t ticket = 0;
        bool owned = false;
        platform::Ref<platform::Object> owner;
        // The screen that started the show; empty for none.
        std::string starter;
        bool closed = false;
        bool paid = false;
    };

    void StartShow(platform::Object* owner, std::string starter);
    ShowRecord* FindShow(uint64_t ticket);
    void Pay(ShowRecord& show);

    AdState adState = AdState::None;
    AdType adType = AdType::None;
    uint64_t showCount = 0;
    uint64_t payingShow = 0;
    // Copied out of the record: a handler may start the next show, which moves the records.
    bool payingOwned = false;
    platform::Ref<platform::Object> payingOwner;
    // The latest shows, newest last; a reward for one older than these is dropped.
    std::vector<ShowRecord> shows;
};

}  // namespace ads
