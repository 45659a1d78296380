#pragma once

#include <array>
#include <memory>
#include <vector>

#include "crosspromo/ads/embedded_square.h"
#include "crosspromo/ads/more_games.h"
#include "crosspromo/ads/web_view_controllers.h"
#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/downloads/assets_download_manager.h"
#include "crosspromo/icons/interactive_icon.h"
#include "service_layer/core/core_service.h"
#include "service_layer/core/exceptions.h"

namespace Tessel::CrossPromo {

/// Ads for the publisher's other games, for the ad facade to fall back on. It owns a controller for each unit, the
/// ad source, the downloader, the filter and the tracking handlers.
class CrossPromoService : public CoreService, public IAdSource {
public:
    static void Describe(base::TypeBuilder<CrossPromoService>& type);

    CrossPromoService();
    ~CrossPromoService() override;

    /// False also after a start that found no usable ad source.
    bool IsInitialized() const override { return _isInitialized; }
    IWaterfallsSource* WaterfallsSource() const { return _waterfallsSource.get(); }
    AssetsDownloadManager& assetsDownloadManager() { return *_downloader; }
    const CrossPromoConfigNode* config() const { return _config.get(); }

    bool IsAdAvailable(AdUnit adUnit);
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement);
    base::Shared<IAd> GetAd(AdUnit adUnit) override;
    base::Shared<IAd> GetAd(AdUnit adUnit, const std::string& placement);
    /// Exactly `count` slots, each filled by one `GetAd` for the default placement.
    std::vector<base::Shared<IAd>> GetAdsInBulk(AdUnit adUnit, int count);

    /// The typed forms: the unit follows from the ad's type, and the ad is one of that type or nothing. Another type
    /// is an `ArgumentError`.
    template <class T>
    static AdUnit ConvertTypeToAdUnit() {
        if constexpr (std::same_as<T, Banner>) return AdUnit::Banner;
        if constexpr (std::same_as<T, EmbeddedSquare>) return AdUnit::EmbeddedSquare;
        if constexpr (std::same_as<T, Interstitial>) return AdUnit::Interstitial;
        if constexpr (std::same_as<T, Rewarded>) return AdUnit::Rewarded;
        if constexpr (std::same_as<T, MoreGames>) return AdUnit::MoreGames;
        if constexpr (std::same_as<T, InteractiveIcon>) return AdUnit::InteractiveIcon;
        throw ArgumentError(fmt::format("Unsupported ad type: {0}", typeid(T).name()));
    }
    template <class T>
    base::Shared<T> GetAd(const std::string& placement) {
        return GetAd(ConvertTypeToAdUnit<T>(), placement).template As<T>();
    }
    template <class T>
    base::Shared<T> GetAd() {
        return GetAd(ConvertTypeToAdUnit<T>()).template As<T>();
    }
    template <class T>
    bool IsAdAvailable() {
        return IsAdAvailable(ConvertTypeToAdUnit<T>());
    }
    template <class T>
    bool IsAdAvailable(const std::string& placement) {
        return IsAdAvailable(ConvertTypeToAdUnit<T>(), placement);
    }
    template <class T>
    std::vector<base::Shared<T>> GetAdsInBulk(int count) {
        std::vector<base::Shared<T>> ads;
        for (const auto& ad : GetAdsInBulk(ConvertTypeToAdUnit<T>(), count))
            ads.push_back(ad ? ad.template As<T>() : nullptr);
        return ads;
    }

    /// Throws `std::out_of_range` naming "adUnit" for a value outside the units.
    IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
    const AdUnitConfiguration& GetAdUnitConfiguration(AdUnit adUnit) const;

    bool CanShowAd(const AdFilterArgs& args) const;
    /// Fire and forget.
    void ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo, bool doAdvanceQueue);
    base::Future<bool> ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo adInfo);

    /// A new queue for a placement, on this service's downloader and filter.
    std::shared_ptr<AdQueue> MakeQueue(const std::string& placement);

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    base::Routine Impression(AdUnit adUnit, DisplayedAdInfo adInfo, bool doAdvanceQueue);
    base::Routine Click(AdUnit adUnit, DisplayedAdInfo adInfo, base::Future<bool> result);
    void Start(base::Routine routine);

    base::Shared<CrossPromoConfigNode> _config;
    std::array<std::unique_ptr<IAdUnitController>, 6> _controllers;
    std::unique_ptr<IAdFilter> _adFilter;
    base::Shared<IWaterfallsSource> _waterfallsSource;
    std::vector<base::Shared<IImpressionTarget>> _impressionTargets;
    std::unique_ptr<IClickTarget> _clickTarget;
    std::unique_ptr<AssetsDownloadManager> _downloader;
    bool _isInitialized = false;
};

}  // namespace Tessel::CrossPromo
