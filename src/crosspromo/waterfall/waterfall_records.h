#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/reflection/type_builder.h"
#include "crosspromo/interfaces.h"

// What the cross-promotion server is asked and answers. The keys are the field names, in declaration order; a text
// that may be absent is optional and goes as null. Any object or list of an answer may be missing: it reads as empty.

namespace Tessel::CrossPromo {

struct CrossPromoScreenResolution {
    static void Describe(base::TypeBuilder<CrossPromoScreenResolution>& type);

    int width = 0;
    int height = 0;
};

/// The body of a queue or More Games query.
struct CrossPromoWaterfallQuery {
    static void Describe(base::TypeBuilder<CrossPromoWaterfallQuery>& type);

    std::string productId;
    std::string idfa;
    std::optional<std::string> idfv;
    std::optional<std::string> gaid;
    std::string userCountry;  ///< Two-letter region of the device locale.
    std::string userRegion;   ///< "Global", or the same region.
    CrossPromoScreenResolution resolution;
    std::string osType;
    std::string osVersion;
    int deviceMemory = 0;
    std::optional<std::string> userAgent;
    std::vector<std::string> supportedClickTargets;
    std::vector<std::string> adUnits;
};

/// A creative or page of a promoted game.
struct QueueAsset {
    static void Describe(base::TypeBuilder<QueueAsset>& type);

    std::string url;
    std::string adUnitFormat;  ///< Compared without regard to case.
    std::string assetId;
    std::string originalName;
};

/// A store on Android that can show the promoted game.
struct CrossPromoAndroidTarget {
    static void Describe(base::TypeBuilder<CrossPromoAndroidTarget>& type);

    std::string url;
    bool useDefaultPage = false;
    std::string bundleId;
    std::string utmSource;
};

/// Where a click on a promoted game may lead. A store that the server leaves out is absent, not empty.
struct CrossPromoClickTarget {
    struct AppStore {
        static void Describe(base::TypeBuilder<AppStore>& type);

        std::string url;
        bool useDefaultPage = false;
        std::string appleId;
        std::string productPageId;
    };
    struct Web {
        static void Describe(base::TypeBuilder<Web>& type);

        std::string url;
    };

    static void Describe(base::TypeBuilder<CrossPromoClickTarget>& type);

    AppStore appStore;
    Web web;
    std::optional<CrossPromoAndroidTarget> googlePlay;
    std::optional<CrossPromoAndroidTarget> amazonStore;
    std::optional<CrossPromoAndroidTarget> samsungStore;
};

/// The tracking addresses of a promoted game. Each is called with a GET, whatever its method.
struct CrossPromoAnalytics {
    struct Tracker {
        static void Describe(base::TypeBuilder<Tracker>& type);

        std::string uri;
        std::string method;
    };

    static void Describe(base::TypeBuilder<CrossPromoAnalytics>& type);

    std::vector<Tracker> onClick;
    std::vector<Tracker> onImpression;
};

/// One promoted game of a queue.
struct QueueItem {
    static void Describe(base::TypeBuilder<QueueItem>& type);

    std::string productName;
    std::string productId;
    std::vector<QueueAsset> assets;
    CrossPromoClickTarget clickTargets;
    CrossPromoAnalytics analytics;
    std::string clickTarget;  ///< The older form of `clickTargets`; not read.
};

struct CrossPromoQueue {
    static void Describe(base::TypeBuilder<CrossPromoQueue>& type);

    std::string adUnit;  ///< The unit's name on the wire.
    std::vector<QueueItem> queue;
};

/// The answer to a queue query: one queue per unit.
struct CrossPromoWaterfallResponse {
    static void Describe(base::TypeBuilder<CrossPromoWaterfallResponse>& type);

    std::string productId;  ///< The app that the server answered for.
    std::vector<CrossPromoQueue> queues;
};

/// The answer to a More Games query: the page, and by promoted bundle id, in the answer's order, where a click leads
/// and what tracks it.
struct MoreGamesClickInfos {
    static void Describe(base::TypeBuilder<MoreGamesClickInfos>& type);

    std::string htmlUrl;
    base::OrderedMap<std::string, CrossPromoClickTarget> clickTargets;
    base::OrderedMap<std::string, CrossPromoAnalytics> analytics;
};

/// A request for a store signature of a promoted game. Declared only: no request is sent.
struct SignRequest {
    static void Describe(base::TypeBuilder<SignRequest>& type);
    /// Its compact JSON.
    std::string ToString() const;

    std::string promotedAppId;
    std::string sourceAppId;
    std::string adUnit;
    std::string apiVersion = "2.1";
    uint16_t fidelityType = 0;
};

/// A store signature of a promoted game; empty, since none is requested.
class SignResponse : public base::Object, public IAdSignature {
public:
    static void Describe(base::TypeBuilder<SignResponse>& type);

    std::string Signature() const override { return signature; }
    std::string Nonce() const override { return nonce; }
    int64_t Timestamp() const override { return timestamp; }
    int CampaignId() const override { return campaignId; }
    std::string PromotedAppId() const override { return promotedAppId; }
    std::string PromotingAppId() const override { return sourceAppId; }

    std::string promotedAppId;
    std::string sourceAppId;
    std::string nonce;
    std::string signature;
    uint16_t campaignId = 0;
    int64_t timestamp = 0;
    std::string adNetworkSourceIdentifier;
};

/// What identifies the device and the app in a report. Declared only: nothing sends it.
struct PayloadBase {
    static void Describe(base::TypeBuilder<PayloadBase>& type);

    std::string idfa;
    std::string idfv;
    std::string appId;
};

/// A report of what happened to a promoted game's ad. Declared only: nothing sends it.
struct EventPayload : PayloadBase {
    static void Describe(base::TypeBuilder<EventPayload>& type);

    std::string eventType;
    std::string adUnitType;
    std::string promotedAppName;
    std::string promotedAppId;
    std::string promotedAppType;
    std::string clickTrackingUrl;
    std::string assetUrl;
};

}  // namespace Tessel::CrossPromo
