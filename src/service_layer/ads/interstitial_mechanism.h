/*
 * Gives callers one place to ask for an interstitial, show it and hear how it went, without
 * telling them which source supplied it. `SetAdsProvider` has to be called before mediation can
 * take part; until then only cross-promotion can answer.
 */
#pragma once

#include "service_layer/ads/fullscreen_mechanism.h"

namespace Stavin::Jaxvale {

/// Shows interstitials, from mediation or from cross-promotion.
class InterstitialMechanism : public FullscreenMechanism {
public:
    InterstitialMechanism() : FullscreenMechanism(Tessel::CrossPromo::AdUnit::Interstitial) {}

    void SetAdsProvider(base::Ref<IAdsProvider> provider);
    void StartCachingInterstitial();
    // Asking can itself request a cross-promotion ad, since loading is allowed here.
    bool IsInterstitialReady(const std::string& placement) { return IsReady(placement, true); }
    bool IsCpInterstitialReady() { return IsCpReady(); }
    bool IsCpInterstitialAllowed() const { return IsCpAllowed(); }
    void ShowInterstitial(const std::string& placement);

    base::Event<> InterstitialCloseEvent;
    base::Event<const std::string&> InterstitialDisplayEvent;  ///< With the placement.
    base::Event<> InterstitialClickEvent;
    base::Event<> InterstitialFailEvent;

private:
    bool IsMediationReady(const std::string& placement) override;
    void OnCpShown() override;
    void OnCpClicked() override { InterstitialClickEvent.Raise(); }
    void OnCpHidden() override;
    void OnCpShowFailed() override;
    void OnClosed();

    // Set when `OnCpShown` hides a visible banner, and used up by `OnClosed`.
    bool _showBannerAgain = false;
};

}  // namespace Stavin::Jaxvale
