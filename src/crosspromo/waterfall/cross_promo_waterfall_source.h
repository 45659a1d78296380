#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "crosspromo/interfaces.h"
#include "service_layer/config/config_node.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel::CrossPromo {

enum class EmulatedStore { GooglePlay, AmazonApps, SamsungGalaxy };

/// The section "CrossPromoWaterfallSourceConfigNode": which server, and which queues to ask for.
class CrossPromoWaterfallSourceConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "CrossPromoWaterfallSourceConfigNode";
    static void Describe(base::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type);
    std::string Key() const override { return CONFIG_KEY; }

    /// The production address when asked for, or when the custom one is empty.
    std::string ServiceUrl() const;

    bool useProductionServer = true;
    std::string customServerUrl;
    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;
    bool queryForMoreGames = false;
    bool queryForInteractiveIcons = true;
    bool useDifferentAppIdInEditor = false;                           ///< Not read on a device.
    std::string applicationIdentifier;                                ///< Not read on a device.
    std::string editorIdfa = "11122233-0000-0000-0000-000000000000";  ///< Not read on a device.
    std::string bannerHtmlContainer;                                  ///< Empty: the page that the servers slot names.
    bool useGlobalRegion = false;
    bool emulateTargetStore = false;
    EmulatedStore emulatedTargetStore = EmulatedStore::GooglePlay;
};

namespace WaterfallProtocol {

inline constexpr const char* QueueApiRoute = "/api/runtime/queue";
inline constexpr const char* MoreGamesApiRoute = "/api/runtime/MoreGamesQueue";
inline constexpr const char* SkAdNSignatureApiRoute = "api/get-skad-signature";
inline constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";
inline constexpr const char* DEFAULT_UTM_SOURCE = "stavin_crosspromo";

std::string GetAdUnitTypeString(AdUnit unit);
/// "android", "amazon" or "samsung".
std::string GetPlatformID(const CrossPromoWaterfallSourceConfigNode& config);
/// The query body, keys in protocol order; absent texts are null.
base::Json BuildQuery(const std::string& productId, const std::string& idfa, const std::vector<std::string>& adUnits,
                      const CrossPromoWaterfallSourceConfigNode& config);
/// Null for an item that has no creative or no store target.
std::optional<WaterfallEntry> ConvertToWaterfallEntry(const base::Json& item, AdUnit unit,
                                                      const CrossPromoWaterfallSourceConfigNode& config,
                                                      bool isLandscape);
/// The store target of a `clickTargets` object for the platform, and its vendor package; null without one.
std::optional<std::pair<base::Json, std::string>> ChooseStoreTarget(const base::Json& clickTargets,
                                                                    const std::string& platformId,
                                                                    const std::string& prefix);

}  // namespace WaterfallProtocol

/// Asks the cross-promotion server for its queues once per consent decision, and fills the controllers.
class CrossPromoWaterfallSource : public base::Object, public IWaterfallsSource, public IMoreGamesWaterfallSource {
public:
    static void Describe(base::TypeBuilder<CrossPromoWaterfallSource>& type);

    void Initialize(AdControllerLookup getAdController) override;
    void Deinitialize() override;
    base::Future<base::Shared<IAdSignature>> GetSkAdNetworkSignatureAsync(const std::string& promotedAppId,
                                                                          AdUnit adUnit,
                                                                          uint16_t fidelityType) override;
    void AttachMoreGamesController(IMoreGamesController* controller) override;

    const std::string& appId() const { return _appId; }

private:
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    void ReadConsent();
    void FetchAdvertisingIdAndQuery();
    base::Routine FetchThenQuery();
    void QueryServiceForAds();
    base::Routine Post(std::string route, std::string body, bool isMoreGames);
    void ProcessQueueResponse(const std::string& body);
    void ProcessMoreGamesResponse(const std::string& body);
    void Run(base::Routine routine);

    AdControllerLookup _getAdController;
    base::Shared<CrossPromoWaterfallSourceConfigNode> _config;
    std::string _idfa = WaterfallProtocol::ZERO_ID;
    std::string _appId;
    Privacy::ConsentStatus _lastConsentStatus = Privacy::ConsentStatus::Unknown;
    bool _isFirstConsentCallback = true;
    base::Subscription _consentSubscription = base::Subscription::None;
    std::vector<base::RoutineHandle> _routines;
    IMoreGamesController* _moreGamesController = nullptr;
    std::optional<std::pair<std::string, std::vector<std::pair<std::string, DisplayedAdInfo>>>> _moreGamesData;
};

}  // namespace Tessel::CrossPromo
