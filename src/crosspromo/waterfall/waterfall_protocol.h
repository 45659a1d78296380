#pragma once

#include <functional>
#include <string>

#include "base/routine.h"
#include "crosspromo/waterfall/waterfall_records.h"
#include "service_layer/config/config_node.h"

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
    /// The More Games page comes from the same server.
    std::string MoreGamesServiceUrl() const { return ServiceUrl(); }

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

/// What the two sources share of the server protocol.
class CrossPromoWaterfallSourceUtils {
public:
    static constexpr const char* QueueApiRoute = "/api/runtime/queue";
    static constexpr const char* MoreGamesApiRoute = "/api/runtime/MoreGamesQueue";
    static constexpr const char* SkAdNSignatureApiRoute = "api/get-skad-signature";  ///< Not requested.
    static constexpr const char* ZERO_ID = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* DEFAULT_UTM_SOURCE = "stavin_crosspromo";

    /// The unit's name on the wire; "unknown" for More Games.
    static std::string GetAdUnitTypeString(AdUnit unit);
    /// "android", "amazon" or "samsung".
    static std::string GetPlatformID(const CrossPromoWaterfallSourceConfigNode& config);
    /// The package of the store that installed the game, else the one of the platform id.
    static std::string GetVendorBundleId(const CrossPromoWaterfallSourceConfigNode& config);

    /// The query for these units, as the device describes itself.
    static CrossPromoWaterfallQuery BuildQuery(const std::string& productId, const std::string& idfa,
                                               std::vector<std::string> adUnits,
                                               const CrossPromoWaterfallSourceConfigNode& config);

    /// The store of the platform, else Google Play, with the package of its store app; null without either.
    struct StoreChoice {
        const CrossPromoAndroidTarget* target = nullptr;
        std::string vendorBundleId;
    };
    static StoreChoice ChooseStoreTarget(const CrossPromoClickTarget& clickTargets, const std::string& platformId,
                                         const std::string& prefix);

    /// How a post of one of the sources logs itself.
    struct PostTexts {
        std::string prefix;
        const char* posting;         ///< The address and the body.
        const char* transportError;  ///< The error text.
        const char* noResponse;      ///< The attempt, the attempts and the request address.
    };
    /// Posts the query to the route of the service, and tries again while the server answers with a failure status
    /// other than 400. A success with content goes to `received`.
    static base::Routine Post(PostTexts texts, std::string service, std::string route, CrossPromoWaterfallQuery query,
                              std::function<void(const std::string&)> received);
};

}  // namespace Tessel::CrossPromo
