#pragma once

#include "service_layer/ads/fullscreen_mechanism.h"

namespace Stavin::Jaxvale {

/// Shows rewarded videos, from mediation or from cross-promotion. The text that an event carries is the placement.
class RewardedMechanism : public FullscreenMechanism {
public:
    RewardedMechanism() : FullscreenMechanism(Tessel::CrossPromo::AdUnit::Rewarded) {}

    void SetAdsProvider(base::Ref<IAdsProvider> provider);
    bool IsRewardedReady(const std::string& placement, bool withCP) { return IsReady(placement, withCP); }
    bool IsRewardedShowed() const { return _adsProvider && _adsProvider->IsVideoShowed(); }
    bool IsCpRewardedReady() { return IsCpReady(); }
    bool IsCpRewardedAllowed() const { return IsCpAllowed(); }
    void ShowRewarded(const std::string& placement);

    base::Event<> VideoCachedSuccessfulEvent;
    base::Event<const std::string&> VideoDisplayEvent;
    base::Event<> VideoSuccessEvent;
    base::Event<const std::string&> VideoFailEvent;
    base::Event<> VideoCanceledEvent;
    base::Event<> VideoClickEvent;

protected:
    virtual void OnVideoCachedSuccessfulEvent() { VideoCachedSuccessfulEvent.Raise(); }
    virtual void OnVideoDisplayEvent(const std::string& placement) { VideoDisplayEvent.Raise(placement); }
    virtual void OnVideoSuccessEvent() { VideoSuccessEvent.Raise(); }
    virtual void OnVideoFailEvent(const std::string& placement) { VideoFailEvent.Raise(placement); }
    virtual void OnVideoCanceledEvent() { VideoCanceledEvent.Raise(); }
    virtual void OnVideoClickEvent() { VideoClickEvent.Raise(); }

private:
    bool IsMediationReady(const std::string& placement) override;
    void OnCpShown() override { OnVideoDisplayEvent(_lastPlacement); }
    void OnCpClicked() override { OnVideoClickEvent(); }
    void OnCpHidden() override;
    void OnCpShowFailed() override;
    /// Done before the outcome is raised, so that a handler which shows another video gets the new ad.
    void ReplaceCpAd();
};

}  // namespace Stavin::Jaxvale
