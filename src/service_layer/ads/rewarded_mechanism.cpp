/*
 * Shows a rewarded video from the source that `TakeTurn` picks and reports its outcome. Both sides
 * end in the same virtual `OnVideo...` methods, so a subclass that overrides one catches mediation
 * and cross-promotion alike. For cross-promotion, the ad itself is asked whether the reward was
 * earned once it has been hidden.
 */
#include "service_layer/ads/rewarded_mechanism.h"

#include "service_layer/ads/ad_support.h"

namespace Stavin::Jaxvale {

void RewardedMechanism::SetAdsProvider(base::Ref<IAdsProvider> provider) {
    _adsProvider = provider;
    provider->VideoCachedSuccessfulEvent.Add(this, &RewardedMechanism::OnVideoCachedSuccessfulEvent);
    provider->VideoDisplayEvent.Add(this, &RewardedMechanism::OnVideoDisplayEvent);
    provider->VideoSuccessEvent.Add(this, &RewardedMechanism::OnVideoSuccessEvent);
    provider->VideoFailEvent.Add(this, &RewardedMechanism::OnVideoFailEvent);
    provider->VideoCanceledEvent.Add(this, &RewardedMechanism::OnVideoCanceledEvent);
    provider->VideoClickEvent.Add(this, &RewardedMechanism::OnVideoClickEvent);
}

void RewardedMechanism::ShowRewarded(const std::string& placement) {
    switch (TakeTurn(placement)) {
        case Source::CrossPromoTurn:
        case Source::CrossPromoFallback: _cpAd->Show(); break;
        case Source::Mediation:
            // Here it is a mediation show that lets cross-promotion count as ready; for
            // interstitials it is a cross-promotion turn.
            _firstNonCPFired = true;
            _adsProvider->ShowVideo(placement);
            break;
        // Put off so that the caller has returned before a handler hears of the failure.
        case Source::Nothing: Start(AtEndOfFrame([this] { OnVideoFailEvent(_lastPlacement); })); break;
    }
}

bool RewardedMechanism::IsMediationReady(const std::string& placement) {
    return _adsProvider && _adsProvider->IsVideoAvailable(placement);
}

void RewardedMechanism::OnCpHidden() {
    // This runs at the end of the frame, by which time the ad may be gone.
    if (!_cpAd) return;
    // Has to be asked before `ReplaceCpAd`, which destroys the ad.
    const bool isEarned = _cpAd.As<Tessel::CrossPromo::IRewardedAd>()->GrantReward();
    ReplaceCpAd();
    if (isEarned) {
        OnVideoSuccessEvent();
    } else {
        OnVideoCanceledEvent();
    }
}

void RewardedMechanism::OnCpShowFailed() {
    ReplaceCpAd();
    OnVideoFailEvent(_lastPlacement);
}

void RewardedMechanism::ReplaceCpAd() {
    DestroyCpAd();
    // May leave no ad held, when the interval is below 0 or the request yields nothing.
    LoadCpAd();
}

}  // namespace Stavin::Jaxvale
