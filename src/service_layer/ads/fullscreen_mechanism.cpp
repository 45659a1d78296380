/*
 * Decides for a fullscreen show whether mediation or cross-promotion supplies the ad, and holds
 * the cross-promotion ad in `_cpAd`. Remote parameters set the interval and the cap; `TakeTurn`
 * weighs them against two counters and returns a source, which the subclass then shows. What
 * happens to the ad comes back through the virtual handlers.
 */
#include "service_layer/ads/fullscreen_mechanism.h"

#include "base/enum_names.h"
#include "base/text/number_text.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {

void FullscreenMechanism::Initialize() {
    FollowRemoteConfig(this, [this] { GetConfiguration(); });
}

void FullscreenMechanism::GetConfiguration() {
    const std::string unit = base::EnumName(_adUnit);
    if (ZEVOV::GetParameter("Cp" + unit + "PossibleFirst") == SWITCH_ON) _firstNonCPFired = true;
    // A missing value keeps the earlier interval, while text that is no number gives 0.
    if (const std::string interval = ZEVOV::GetParameter("Wnel" + unit + "Interval"); !interval.empty()) {
        _cpInterval = base::TryParse<int>(interval).value_or(0);
        if (_cpInterval >= 1 && _firstNonCPFired && !_cpAd) LoadCpAd();
    }
    if (const std::string cap = ZEVOV::GetParameter("Wnel" + unit + "MaxNumber"); !cap.empty()) {
        _cpMaxNumber = base::TryParse<int>(cap).value_or(NO_CAP);
    }
}

// With an interval of 3, three mediation shows bring the counter to 3 and the next call is a
// cross-promotion turn, which sets it back to 0. If no ad can be had then, the counter stays, so
// the turn is put off and not lost.
FullscreenMechanism::Source FullscreenMechanism::TakeTurn(const std::string& placement) {
    _lastPlacement = placement;
    const bool isCpTurn = _cpInterval >= 1 && _normalAdsCounter >= _cpInterval && IsCpReady() && IsCpAllowed();
    if (!isCpTurn) {
        if (IsMediationReady(placement)) {
            ++_normalAdsCounter;
            return Source::Mediation;
        }
        if (_cpInterval < 0 || !IsCpReady() || !IsCpAllowed()) return Source::Nothing;
    }
    _normalAdsCounter = 0;
    ++_cpCounter;
    return isCpTurn ? Source::CrossPromoTurn : Source::CrossPromoFallback;
}

bool FullscreenMechanism::IsReady(const std::string& placement, bool mayLoad) {
    if (IsMediationReady(placement)) return true;
    if (!_firstNonCPFired || _cpInterval < 0 || !IsCpAllowed()) return false;
    return mayLoad ? IsCpReady() : _cpAd != nullptr;
}

bool FullscreenMechanism::IsCpReady() {
    if (!_cpAd) LoadCpAd();
    return _cpAd != nullptr;
}

// Call it with no ad held: overwriting one would leave its handlers attached. When the request
// yields nothing, the next `IsCpReady` asks again.
void FullscreenMechanism::LoadCpAd() {
    if (_cpInterval < 0) return;
    _cpAd = Tessel::CrossPromo::IAdSource::Request(_adUnit);
    if (!_cpAd) return;
    _cpAd->Clicked.Add(this, &FullscreenMechanism::OnCpClicked);
    _cpAd->Shown.Add(this, &FullscreenMechanism::OnCpShown);
    _cpAd->Hidden.Add(this, [this] { Start(AtEndOfFrame([this] { OnCpHidden(); })); });
    _cpAd->ShowFailed.Add(this, [this] { Start(AtEndOfFrame([this] { OnCpShowFailed(); })); });
}

void FullscreenMechanism::DestroyCpAd() {
    // The member is emptied and the handlers are removed first, so nothing raised by `Destroy`
    // comes back here.
    const auto ad = std::exchange(_cpAd, nullptr);
    if (!ad) return;
    for (base::Event<>* event : {&ad->Clicked, &ad->Shown, &ad->Hidden, &ad->ShowFailed}) event->RemoveAll(this);
    ad->Destroy();
}

}  // namespace Stavin::Jaxvale
