#pragma once

#include <string>

#include "engine/scene/component.h"
#include "service_layer/ads/cross_promo_ads.h"
#include "service_layer/ads/i_ads_provider.h"

namespace Stavin::Jaxvale {

/// What interstitials and rewarded videos share: the turns that mediation and cross-promotion take.
class FullscreenMechanism : public engine::Component {
public:
    /// Follows the remote parameters "Cp<Unit>PossibleFirst", "Wnel<Unit>Interval" and "Wnel<Unit>MaxNumber".
    void Initialize();

protected:
    enum class Source { CrossPromoTurn, Mediation, CrossPromoFallback, Nothing };

    explicit FullscreenMechanism(Tessel::CrossPromo::AdUnit adUnit) : _adUnit(adUnit) {}

    /// Picks where the next ad comes from, and counts it.
    Source TakeTurn(const std::string& placement);
    /// Whether a show would find an ad. `mayLoad` lets it ask cross-promotion for one.
    bool IsReady(const std::string& placement, bool mayLoad);

    /// Loads an ad when none is held.
    bool IsCpReady();
    /// False once the cap is reached.
    bool IsCpAllowed() const { return _cpMaxNumber < 0 || _cpCounter < _cpMaxNumber; }
    void LoadCpAd();
    void DestroyCpAd();

    virtual bool IsMediationReady(const std::string& placement) = 0;
    virtual void OnCpShown() = 0;
    virtual void OnCpClicked() = 0;
    // These two come at the end of the frame, when the ad is no longer inside its own event.
    virtual void OnCpHidden() = 0;
    virtual void OnCpShowFailed() = 0;

    base::Ref<IAdsProvider> _adsProvider;
    base::Shared<Tessel::CrossPromo::IAd> _cpAd;
    std::string _lastPlacement;
    /// From now on a cross-promotion ad counts as ready when mediation has none.
    bool _firstNonCPFired = false;

private:
    static constexpr int NO_CAP = -1;

    void GetConfiguration();

    Tessel::CrossPromo::AdUnit _adUnit;
    int _normalAdsCounter = 0;  ///< Mediation shows since the last cross-promotion one.
    /// Cross-promotion takes a turn after this many. With 0 it only stands in, and below 0 it is never used.
    int _cpInterval = 0;
    int _cpCounter = 0;
    int _cpMaxNumber = NO_CAP;
};

}  // namespace Stavin::Jaxvale
