/*
 * Carries out the source that `TakeTurn` picks for an interstitial and reports the outcome through
 * one set of events, whichever side supplied the ad. Clicks, displays and failures from the
 * provider are relayed as they are. Closing goes through `OnClosed` for both sides, because a
 * banner hidden for a cross-promotion ad has to return first.
 */
#include "service_layer/ads/interstitial_mechanism.h"

#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/banner_mechanism.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {

void InterstitialMechanism::SetAdsProvider(base::Ref<IAdsProvider> provider) {
    _adsProvider = provider;
    provider->EndOfAdEvent.Add(this, &InterstitialMechanism::OnClosed);
    Relay(this, provider->InterstitialClickedEvent, InterstitialClickEvent);
    Relay(this, provider->InterstitialDisplayEvent, InterstitialDisplayEvent);
    Relay(this, provider->AdFailEvent, InterstitialFailEvent);
}

void InterstitialMechanism::StartCachingInterstitial() {
    if (_adsProvider) _adsProvider->StartCachingInterstitial();
}

void InterstitialMechanism::ShowInterstitial(const std::string& placement) {
    switch (TakeTurn(placement)) {
        case Source::CrossPromoTurn: _firstNonCPFired = true; [[fallthrough]];
        // `TakeTurn` names cross-promotion only after `IsCpReady` has succeeded, so the ad is not
        // null here.
        case Source::CrossPromoFallback: _cpAd->Show(); break;
        case Source::Mediation: _adsProvider->ShowAdWithLocation(placement); break;
        case Source::Nothing: Start(AtEndOfFrame([this] { InterstitialFailEvent.Raise(); })); break;
    }
}

bool InterstitialMechanism::IsMediationReady(const std::string& placement) {
    return _adsProvider && _adsProvider->IsInterstitialReady(placement);
}

void InterstitialMechanism::OnCpShown() {
    if (BannerMechanism::BannerOnScreen()) {
        ZEVOV::HideBanner();
        _showBannerAgain = true;
    }
    InterstitialDisplayEvent.Raise(_lastPlacement);
}

void InterstitialMechanism::OnCpHidden() {
    // No new ad is requested here; the next `IsCpReady` does that.
    DestroyCpAd();
    OnClosed();
}

void InterstitialMechanism::OnCpShowFailed() {
    DestroyCpAd();
    InterstitialFailEvent.Raise();
}

void InterstitialMechanism::OnClosed() {
    // The exchange clears the flag before the event goes out, so a hidden banner is brought back
    // once.
    if (std::exchange(_showBannerAgain, false)) ZEVOV::ShowBanner();
    InterstitialCloseEvent.Raise();
}

}  // namespace Stavin::Jaxvale
