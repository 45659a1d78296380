#pragma once

#include <map>
#include <string>

#include "base/math/vector.h"
#include "crosspromo/ad_unit_controller_base.h"
#include "crosspromo/ads/more_games.h"
#include "crosspromo/ads/web_view_ad.h"
#include "sdk/cross_promo_native.h"

namespace Tessel::CrossPromo {

/// Hands out web-view ads and routes the native events, which name an ad by its identifier, to the ad. One mechanism
/// for the three units; `Ad` tells them apart.
template <class Ad>
class WebViewController : public AdUnitControllerBase {
public:
    void Initialize() override { controller = this; }
    void Deinitialize() override { controller = nullptr; }
    base::Shared<IAd> GetAdForPlacement(const std::string& placement) override;

    /// The native entry. Events for a unit whose controller is not running are dropped.
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);

    /// Lets go of an ad that its user destroyed before the native layer hid it.
    void Forget(const std::string& adId) { _activeAds.erase(adId); }

    /// Every ad handed out and not yet hidden, destroyed or unloaded.
    const std::map<std::string, base::Shared<Ad>>& activeAds() const { return _activeAds; }

    static inline base::Ref<WebViewController> controller;

    /// The native layer's answer to a show.
    void OnAdExecuted(const std::string& adId, bool success);
    void OnAdClicked(const std::string& adId);
    /// `reward` is the rewarded video's alone.
    void OnAdHidden(const std::string& adId, bool reward = false);
    /// Another banner was shown over this one, which was not destroyed.
    void OnAdOverriden(const std::string& adId)
        requires std::same_as<Ad, Banner>;
    void OnBannerUnloaded(const std::string& adId)
        requires std::same_as<Ad, Banner>;

protected:
    /// The placement's next ready ad, or null.
    base::Shared<AdData> NextReadyAd(const std::string& placement);
    void OnEvent(const std::string& adId, const std::string& eventId, const std::string& data);
    /// The ad, or null after logging `missing`, which a banner's controller logs as an error naming the id.
    base::Shared<Ad> Find(const std::string& adId, const char* missing);

    std::map<std::string, base::Shared<Ad>> _activeAds;
};

class InterstitialController : public WebViewController<Interstitial> {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::Interstitial; }
};

class RewardedController : public WebViewController<Rewarded> {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::Rewarded; }
};

class BannerController : public WebViewController<Banner> {
public:
    AdUnit SupportedAdUnit() const override { return AdUnit::Banner; }
    void Initialize() override;
    /// Video creatives cannot be banners; they are left out.
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
    /// 320 x 50 until set otherwise.
    static base::Vec2 GetSupportedBannerSize();
    /// Starts the native banner class and gives it `Banner::callbackHandler`, once for each native layer.
    static void EnsureListener();

    static inline base::Vec2 supportedBannerSize{0, 0};

private:
    /// The native layer that has the listener.
    static inline base::Ref<sdk::ICrossPromoNative> _listenerTaker;
};

}  // namespace Tessel::CrossPromo
