// AdSdk: the network-neutral adapter base: initialises a network, reports the end, creates placements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdElement.h"
#include "platform/core/Event.h"

namespace ads {

class AdSdk {
public:
    AdSdk() = default;
    virtual ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    platform::Event<> EventSdkInitFinished;

    void Init();
    // The adapter keeps the placement for the rest of the run.
    AdElement& CreateAd(AdType adType, const std::string& adId);
    void EmitInitFinished();
    bool InitFinished() const { return initFinished; }

    virtual std::string ClassName() const { return "AdSdk"; }

protected:
    virtual void PerformInit() {}
    virtual std::unique_ptr<AdElement> PerformCreateAd(AdType adType, const std::string& adId);

private:
    bool initFinished = false;
    std::vector<std::unique_ptr<AdElement>> owned;
};

}  // namespace ads
