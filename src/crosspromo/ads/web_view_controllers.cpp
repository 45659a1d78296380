/*
 * Hands out interstitial, rewarded and banner ads for web views and carries native events back to
 * them. GetAdForPlacement wraps a ready queue element in an ad under a fresh GUID and keeps it in
 * `_activeAds`; the native layer calls the static HandleAdEvent with that GUID, and OnEvent of the
 * running controller passes the event to the ad found in the map. An interstitial or rewarded ad
 * leaves the map when hidden, a banner when unloaded. Initialize must run before events arrive,
 * because it sets the static `controller` they go through.
 */
#include "crosspromo/ads/web_view_controllers.h"

#include <algorithm>

#include "base/random.h"
#include "base/text/strings.h"
#include "service_layer/log/log.h"

namespace Tessel::CrossPromo {
namespace {

/// "true" or "false" in any letter case, between blanks; anything else is false.
bool ParseFlag(const std::string& data) {
    std::string text(base::Trim(data));
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

// Looks only at the asset listed under "video" and cuts the query and fragment before the test:
// "clip.mp4?v=2" becomes "clip.mp4" and counts as video. The suffix is case-sensitive, and an
// entry without that key is no video.
bool IsVideo(const WaterfallEntry& entry) {
    const auto video = entry.contentAssetsUrl.find("video");
    if (video == entry.contentAssetsUrl.end()) return false;
    std::string_view path = video->second;
    path = path.substr(0, path.find_first_of("?#"));
    return path.ends_with(".mp4");
}

template <class Ad>
const WebViewKind& KindOf() {
    if constexpr (std::same_as<Ad, Interstitial>) return INTERSTITIAL_KIND;
    if constexpr (std::same_as<Ad, Rewarded>) return REWARDED_KIND;
    if constexpr (std::same_as<Ad, Banner>) return BANNER_KIND;
}

}  // namespace

template <class Ad>
base::Shared<AdData> WebViewController<Ad>::NextReadyAd(const std::string& placement) {
    constexpr bool isRewarded = std::same_as<Ad, Rewarded>;
    if (!IsAvailable()) return nullptr;
    if (isRewarded) Log::Info("Rewarded placement " + placement);
    const auto queue = QueueOf(placement);
    if (!queue) {
        if (isRewarded) Log::InfoFormat("[CP] No waterfall queue for {0}", placement);
        return nullptr;
    }
    if (isRewarded) Log::InfoFormat("[CP] queue size for {0} is {1}", placement, queue->size());
    auto ad = queue->GetNextReadyQueueElement(true, true);
    if (!ad && isRewarded) Log::InfoFormat("[CP] GetNextReadyQueueElement returned null, placement = {0}", placement);
    return ad;
}

// The map shares ownership, so the ad stays alive for native events even if the caller drops its
// pointer. Each call makes a new GUID, which keeps two ads with the same creative apart.
template <class Ad>
base::Shared<IAd> WebViewController<Ad>::GetAdForPlacement(const std::string& placement) {
    const base::Shared<AdData> data = NextReadyAd(placement);
    if (!data) return nullptr;
    const std::string identifier = base::Random::Guid();
    auto ad = base::MakeShared<Ad>(identifier, data->localHostAssetUrl(), data->localContentAssetUrl(),
                                   DisplayedAdInfo::FromAdData(*data, placement));
    _activeAds.emplace(identifier, ad);
    if constexpr (std::same_as<Ad, Banner>) Log::InfoFormat("[CP] Add banner id to banners. Id: {0}", identifier);
    return ad;
}

template <class Ad>
base::Shared<Ad> WebViewController<Ad>::Find(const std::string& adId, const char* missing) {
    const auto found = _activeAds.find(adId);
    if (found != _activeAds.end()) return found->second;
    if constexpr (std::same_as<Ad, Banner>) {
        // A banner's text is a format that takes the id; the other units' texts are logged as they
        // stand.
        Log::ErrorFormat(missing, adId);
    } else {
        Log::Warning(missing);
    }
    return nullptr;
}

// Each `Ad` type has its own static `controller`, so an event of one unit cannot reach the
// controller of another.
template <class Ad>
void WebViewController<Ad>::HandleAdEvent(const std::string& adId, const std::string& eventId,
                                          const std::string& data) {
    if (!controller) {
        Log::Error(KindOf<Ad>().noController);
        return;
    }
    controller->OnEvent(adId, eventId, data);
}

// Event ids must match exactly, while the flag in `data` is read loosely: "shown" with " True "
// calls OnAdExecuted(adId, true), and with empty data it passes false.
template <class Ad>
void WebViewController<Ad>::OnEvent(const std::string& adId, const std::string& eventId, const std::string& data) {
    constexpr bool isBanner = std::same_as<Ad, Banner>;
    constexpr bool isRewarded = std::same_as<Ad, Rewarded>;
    if (isBanner) {
        Log::InfoFormat("[CP] Native callback from banner ad. adId: {0}, eventId: {1}, data: {2}", adId, eventId, data);
    }
    if (eventId == "shown") return OnAdExecuted(adId, ParseFlag(data));
    if (eventId == "click") return OnAdClicked(adId);
    if (eventId == "hidden" || (isRewarded && eventId == "OnAdHidden")) return OnAdHidden(adId, ParseFlag(data));
    // This has to be `if constexpr`: the two handlers exist for Banner alone, so a plain `if`
    // would not compile for the other units.
    if constexpr (isBanner) {
        if (eventId == "override") return OnAdOverriden(adId);
        if (eventId == "unloaded") return OnBannerUnloaded(adId);
    }
    Log::Error("[CP] Unrecognized ad event " + eventId + KindOf<Ad>().unrecognizedFor + adId + " and data: " + data);
}

template <class Ad>
void WebViewController<Ad>::OnAdExecuted(const std::string& adId, bool success) {
    if (const auto ad = Find(adId, KindOf<Ad>().executedMissing)) ad->OnExecuted(success);
}

template <class Ad>
void WebViewController<Ad>::OnAdClicked(const std::string& adId) {
    if (const auto ad = Find(adId, KindOf<Ad>().clickedMissing)) ad->Click();
}

// The ad is erased after its hide call, so a later second event for the same id finds nothing and
// HideWithResult is not run again. A banner stays in the map until its unload event.
template <class Ad>
void WebViewController<Ad>::OnAdHidden(const std::string& adId, bool reward) {
    if constexpr (std::same_as<Ad, Banner>) {
        // The banner's own `Hide` raises `Hidden`.
        Log::InfoFormat("[CP] Banner with id {0} hidden.", adId);
    } else if (const auto ad = Find(adId, KindOf<Ad>().hiddenMissing)) {
        if constexpr (std::same_as<Ad, Rewarded>) {
            ad->HideWithResult(reward);
        } else {
            ad->Hide();
        }
        _activeAds.erase(adId);
    }
}

// The banner is only marked and stays in the map, so its later unload event still finds it.
template <class Ad>
void WebViewController<Ad>::OnAdOverriden(const std::string& adId)
    requires std::same_as<Ad, Banner>
{
    Log::Warning("[CP] You've shown another banner w/o properly destroying previous banner.");
    if (const auto found = _activeAds.find(adId); found != _activeAds.end()) {
        found->second->MarkOverridden();
    } else {
        Log::WarningFormat("[CP] Couldn't match banner on overriden event! Id: {0}", adId);
    }
}

template <class Ad>
void WebViewController<Ad>::OnBannerUnloaded(const std::string& adId)
    requires std::same_as<Ad, Banner>
{
    if (_activeAds.erase(adId) > 0) {
        Log::InfoFormat("[CP] Remove banner from banners. Id: {0}", adId);
    } else {
        Log::WarningFormat("[CP] Couldn't match banner on unload event! Id: {0}", adId);
    }
}

// The template's members are defined here and not in the header, so each unit needs its
// instantiation in this place to link. Members whose `requires` clause fails are left out.
template class WebViewController<Interstitial>;
template class WebViewController<Rewarded>;
template class WebViewController<Banner>;

void BannerController::Initialize() {
    WebViewController::Initialize();
    // Called for its side effect: it fills in the default size if none was set.
    GetSupportedBannerSize();
}

void BannerController::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    // Filters the by-value list before the base class sees it, so no video entry gets into a
    // banner queue.
    std::erase_if(entries, IsVideo);
    AdUnitControllerBase::SetWaterfallsData(std::move(entries));
}

base::Vec2 BannerController::GetSupportedBannerSize() {
    constexpr float TOLERANCE = 1e-10f;
    const base::Vec2 size = supportedBannerSize;
    // Compares the squared length, so only a size of practically zero is replaced: {0, 0} gives 0
    // and becomes {320, 50}, while {300, 250} gives 152500 and stays.
    if (size.x * size.x + size.y * size.y < TOLERANCE) supportedBannerSize = {320, 50};
    return supportedBannerSize;
}

void BannerController::EnsureListener() {
    const auto native = sdk::Find<sdk::ICrossPromoNative>();
    if (!native) return;
    // Compares the layers by address, so repeated calls do nothing until a different native layer
    // appears. With no layer present nothing is recorded, and a later call tries again.
    if (_listenerTaker.get() != native.get()) {
        _listenerTaker = native;
        native->CallStatic(BANNER_KIND.javaClass, "Initialize", {});
        native->SetAdEventListener(BANNER_KIND.javaClass, Banner::callbackHandler);
    }
}

}  // namespace Tessel::CrossPromo
