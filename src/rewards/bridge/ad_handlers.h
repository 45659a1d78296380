#pragma once

#include "base/object.h"
#include "rewards/bridge/handler_interfaces.h"

namespace sdk {
struct AdImpression;
}

/// The game's ads, through the framework's ad rules. A placement names its ad variant.
class QZAdHandler : public base::Object, public TavraSDK::Interfaces::IAdHandler {
public:
    bool IsInterstitialAvailable(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, std::function<void()> done) override;
    bool IsRewardedAvailable(const std::string& placement) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> result) override;
};

/// Reports each ad impression of the mediation network, with its revenue, to the rewards server.
class QZAdTrackerIS : public base::Object, public TavraSDK::Interfaces::IAdTracker {
public:
    static constexpr int AD_EVENT_RATE_LIMIT = 30;

    /// Subscribes to the mediation's impressions; again, it replaces the earlier subscriptions. They are static, so
    /// they outlast the instance.
    void Init() override;
    /// POST "ads" with {"type", "gameId", "method": placement, "revenue"}; not awaited.
    void SendAdEvent(const std::string& type, const std::string& placement, double revenue) override;

private:
    static void OnInterstitialShown(const sdk::AdImpression& impression);
    static void OnRewarded(const sdk::AdImpression& impression);
    static void OnBannerShown(const sdk::AdImpression& impression);
};

/// Reports to the rewards server only when called.
class QZAdTrackerAL : public base::Object, public TavraSDK::Interfaces::IAdTracker {
public:
    void Init() override {}
    void SendAdEvent(const std::string& type, const std::string& placement, double revenue) override;
};
