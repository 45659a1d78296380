/*
 * Connects the rewards code to the game's ads in two directions. The handler turns a placement
 * name into an ad variant and passes availability checks and shows to AdManager. The trackers send
 * ad revenue to the rewards server: one listens to mediation events once Init has run, and both
 * can be called directly. Every report ends in PostAdEvent, so all share one request format and
 * one rate limit.
 */
#include "rewards/bridge/ad_handlers.h"

#include "base/log.h"
#include "framework/services/ad_manager.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"
#include "sdk/mediation.h"

namespace {

// Only the type is filled in; the variant's other fields keep their defaults.
QAL::AdVariantReference Variant(const std::string& placement) {
    QAL::AdVariantReference variant;
    variant.type = placement;
    return variant;
}

// The answer is ignored, so a refused or failed post is not repeated and the caller learns nothing
// of it.
void PostAdEvent(const std::string& type, const std::string& placement, double revenue) {
    const base::Json body = {{"type", type},
                             {"gameId", TavraSDK::Settings::TavraSettings::_GameID()},
                             {"method", placement},
                             {"revenue", revenue}};
    TavraSDK::WebRequests::RequestHandler::DoPost("ads", body, QZAdTrackerIS::AD_EVENT_RATE_LIMIT);
}

/// `trace` heads the impression's text in the log.
void Report(std::string_view trace, std::string_view type, const sdk::AdImpression& impression) {
    base::LogInfo("{}{}", trace, impression.ToString());
    // The impression is logged even without revenue, but only one that carries a revenue is
    // posted. A revenue of 0 that is present still counts and is sent.
    if (!impression.revenue) return;
    PostAdEvent(std::string(type), impression.instanceName, *impression.revenue);
}

}  // namespace

bool QZAdHandler::IsInterstitialAvailable(const std::string& placement) {
    return QAL::Ads::AdManager::IsInterstitialAvailable(Variant(placement));
}

void QZAdHandler::ShowInterstitial(const std::string& placement, std::function<void()> done) {
    // The wrapper lets callers pass an empty function, which would throw if it were called
    // directly.
    QAL::Ads::AdManager::ShowInterstitial(Variant(placement), false, [done = std::move(done)] {
        if (done) done();
    });
}

bool QZAdHandler::IsRewardedAvailable(const std::string& placement) {
    return QAL::Ads::AdManager::IsRewardedAvailable(Variant(placement), "");
}

void QZAdHandler::ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> result) {
    QAL::Ads::AdManager::ShowRewarded(Variant(placement), [result = std::move(result)](bool rewarded) {
        if (result) result(rewarded);
    });
}

void QZAdTrackerIS::Init() {
    const auto mediation = sdk::Find<sdk::IMediation>();
    // Without mediation nothing is subscribed, but SendAdEvent still works, as it does not depend
    // on Init.
    if (!mediation) {
        base::LogWarning("No ad mediation: ad revenue is not reported to the rewards server");
        return;
    }
    // Each handler is removed before it is added, so a second Init does not report every
    // impression twice.
    mediation->interstitial.showSucceeded.Remove(&OnInterstitialShown);
    mediation->interstitial.showSucceeded.Add(&OnInterstitialShown);
    mediation->video.rewarded.Remove(&OnRewarded);
    mediation->video.rewarded.Add(&OnRewarded);
    mediation->banner.screenPresented.Remove(&OnBannerShown);
    mediation->banner.screenPresented.Add(&OnBannerShown);
}

void QZAdTrackerIS::SendAdEvent(const std::string& type, const std::string& placement, double revenue) {
    PostAdEvent(type, placement, revenue);
}

// The three handlers differ only in log text and type code. An interstitial with instance name
// "home" and revenue 0.02 is posted with type "INT", method "home" and revenue 0.02.
void QZAdTrackerIS::OnInterstitialShown(const sdk::AdImpression& impression) {
    Report("Tracked Intestitial Revenue: \n", "INT", impression);
}

void QZAdTrackerIS::OnRewarded(const sdk::AdImpression& impression) {
    Report("Tracked Rewarded Revenue: \n", "RV", impression);
}

void QZAdTrackerIS::OnBannerShown(const sdk::AdImpression& impression) {
    Report("Tracked Banner Revenue: \n", "BANNER", impression);
}

// Takes the same path as the other tracker, including its rate limit, so the server cannot tell
// from the body which tracker sent it.
void QZAdTrackerAL::SendAdEvent(const std::string& type, const std::string& placement, double revenue) {
    PostAdEvent(type, placement, revenue);
}
