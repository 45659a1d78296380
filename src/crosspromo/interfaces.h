#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/future.h"
#include "base/reflection/type_builder.h"
#include "crosspromo/ad_records.h"
#include "service_layer/ads/cross_promo_ads.h"

namespace Tessel::CrossPromo {

/// What the native layer's events do to a cross-promotion ad, apart from its life cycle in `IAd`.
class IAdInteractions {
public:
    virtual ~IAdInteractions() = default;

    /// Runs the click flow.
    virtual void Click() = 0;
    /// Records the impression; only the first call counts.
    virtual void Impress() = 0;
};

class IAdUnitController {
public:
    virtual ~IAdUnitController() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// A new ad, or nothing.
    virtual base::Shared<IAd> GetAdForPlacement(const std::string& placement) = 0;
    virtual void SetWaterfallsData(std::vector<WaterfallEntry> entries) = 0;
    virtual bool IsAdAvailableForPlacement(const std::string& placement) = 0;
    virtual void AdvanceQueue(const std::string& placement) = 0;
};

class IAdSignature {
public:
    virtual ~IAdSignature() = default;

    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual int64_t Timestamp() const = 0;
    virtual int CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

using AdControllerLookup = std::function<IAdUnitController*(AdUnit)>;

/// Fills the controllers.
class IWaterfallsSource {
public:
    static void Describe(base::TypeBuilder<IWaterfallsSource>& type) { type.Interface(); }
    virtual ~IWaterfallsSource() = default;

    virtual void Initialize(AdControllerLookup getAdController) = 0;
    virtual void Deinitialize() = 0;
    virtual base::Future<base::Shared<IAdSignature>> GetSkAdNetworkSignatureAsync(const std::string& promotedAppId,
                                                                                  AdUnit adUnit,
                                                                                  uint16_t fidelityType) = 0;
};

class IMoreGamesController {
public:
    virtual ~IMoreGamesController() = default;

    /// `adInfos` by promoted bundle id, in the order of the answer; nothing when the answer has none.
    virtual void SetMoreGamesData(
        const std::string& contentUrl,
        const std::optional<std::vector<std::pair<std::string, DisplayedAdInfo>>>& adInfos) = 0;
};

class IMoreGamesWaterfallSource {
public:
    virtual ~IMoreGamesWaterfallSource() = default;
    virtual void AttachMoreGamesController(IMoreGamesController* controller) = 0;
};

/// Handles a click: tracking, and opening the page.
class IClickTarget {
public:
    virtual ~IClickTarget() = default;

    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// Whether it opened the store or web page itself.
    virtual base::Future<bool> ExecuteClick(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

/// Handles an impression.
class IImpressionTarget {
public:
    static void Describe(base::TypeBuilder<IImpressionTarget>& type) { type.Interface(); }
    virtual ~IImpressionTarget() = default;

    virtual int Priority() const = 0;
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    /// Whether it handled the impression.
    virtual base::Future<bool> ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo) = 0;
};

/// Keeps games out of rotation.
class IAdFilter {
public:
    virtual ~IAdFilter() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual bool CanShowAd(const AdFilterArgs& args) = 0;
};

}  // namespace Tessel::CrossPromo
