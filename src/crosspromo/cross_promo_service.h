#pragma once

#include <array>
#include <memory>
#include <vector>

#include "crosspromo/ads/web_view_controllers.h"
#include "crosspromo/cross_promo_config_node.h"
#include "crosspromo/downloads/assets_download_manager.h"
#include "service_layer/core/core_service.h"

namespace Tessel::CrossPromo {

/// Ads for the publisher's other games, for the ad facade to fall back on. It owns a controller for each unit, the
/// ad source, the downloader, the filter and the tracking handlers.
class CrossPromoService : public CoreService, public IAdSource {
public:
    static void Describe(base::TypeBuilder<CrossPromoService>& type);

    CrossPromoService();
    ~CrossPromoService() override;

    IWaterfallsSource* WaterfallsSource() const { return _waterfallsSource.get(); }
    AssetsDownloadManager& assetsDownloadManager() { return *_downloader; }
    const CrossPromoConfigNode* config() const { return _config.get(); }

    bool IsAdAvailable(AdUnit adUnit);
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement);
    base::Shared<IAd> GetAd(AdUnit adUnit) override;
    base::Shared<IAd> GetAd(AdUnit adUnit, const std::string& placement);
    /// Exactly `count` slots, each filled by one `GetAd` for the default placement.
    std::vector<base::Shared<IAd>> GetAdsInBulk(AdUnit adUnit, int count);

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
