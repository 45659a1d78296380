#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/reflection/type_builder.h"

namespace Tessel::CrossPromo {

class AdData;

/// Where a click on a promoted game leads: its store page, or its web page. Queue entries, queued ads and shown ads
/// carry it alike.
struct StoreTarget {
    std::string appStoreProductPageId;
    std::string appStoreId;
    std::string alternativeClickUrl;
    std::string bundleId;
    std::string vendorBundleId;  ///< Package of the store app that opens the product page.
    bool useDefaultPage = false;
    std::string storeUrl;
    std::string webUrl;
    std::string utmSource;
};

/// One promoted game of a server queue, as the controllers take it.
struct WaterfallEntry : StoreTarget {
    static void Describe(base::TypeBuilder<WaterfallEntry>& type);

    std::string internalId;  ///< The promoted app's bundle id.
    std::string targetPlacement;
    std::string hostAssetUrl;                             ///< The page that hosts the creative; may be empty.
    std::map<std::string, std::string> contentAssetsUrl;  ///< The creative's address under "video".
    std::string displayName;
    std::string creationId;
    std::string mediaType;
    std::vector<std::string> impressionUrls;
    std::vector<std::string> clickUrls;
};

/// One shown ad, as the tracking and click handlers see it. A value: each routine works on its own copy.
struct DisplayedAdInfo : StoreTarget {
    static void Describe(base::TypeBuilder<DisplayedAdInfo>& type);

    static DisplayedAdInfo FromAdData(const AdData& adData, const std::string& placement);
    std::string ToString() const;

    std::string placementIdentifier;
    std::string creationId;
    std::string promotedAppId;
    std::string promotedAppName;
    std::vector<std::string> clickTrackingUrls;
    std::vector<std::string> impressionTrackingUrls;
    std::string promotedMediaType;
    bool alreadyClicked = false;
    bool alreadyImpressed = false;
};

/// The question put to the ad filter.
struct AdFilterArgs {
    std::string bundleId;
    std::string numericId;
    std::string advertisingIdentifier;
    std::string idfv;
    std::string name;
};

}  // namespace Tessel::CrossPromo
