// AdElement: one named ad placement with its forgiving state machine, events and automatic reload.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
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
    platform::Event<AdElement&> EventUserEarnedReward;

    std::string id;

    // The adapter's placements override the read to turn Loading into Loaded once the SDK is ready.
    virtual AdState GetAdState();
    virtual void SetAdState(AdState state);
    virtual AdType GetAdType() const;
    virtual void SetAdType(AdType type);

    void Create();
    void Load();
    // Shows only when the state reads Loaded.
    void Show();
    void Hide();
    void Destory();

    void EmitAdLoaded();
    // Reloads 5 seconds later.
    void EmitAdFailedToLoad();
    void EmitAdImpression();
    // Pays at most once per show: a repeated report for the same show is dropped.
    void EmitUserEarnedReward();
    // Reloads 0.2 seconds later.
    void EmitAdClosed();

protected:
    virtual void PerformCreate() {}
    virtual void PerformLoad() {}
    virtual void PerformShow() {}
    virtual void PerformHide() {}
    virtual void PerformDestory() {}

private:
    // Runs on the registry, which lives for the whole run, so the reload survives the screen that
    // caused it.
    platform::Routine DelayLoadAd(float time);
    void StartDelayLoadAd(float time);

    AdState adState = AdState::None;
    AdType adType = AdType::None;
    bool rewardPaidThisShow = false;
};

}  // namespace ads
