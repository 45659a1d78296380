/*
 * Builds the queries for the cross-promotion server, posts them, and picks the store that a click
 * on a promoted game leads to. The configuration decides the server address and may replace the
 * detected store platform; that platform id then shapes the query, and ChooseStoreTarget takes
 * such an id to choose among the click targets. Post runs as a routine that suspends during each
 * request and between attempts. It reports failures only to the log, so a caller learns of one
 * only by its callback not being run. Nothing here keeps state between calls.
 */
#include "crosspromo/waterfall/waterfall_protocol.h"

#include "base/platform.h"
#include "base/reflection/type_builder.h"
#include "device/http.h"
#include "device/locale.h"
#include "device/system_info.h"
#include "engine/scene/waits.h"
#include "engine/window/screen.h"
#include "sdk/cross_promo_servers.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/json/json.h"
#include "service_layer/log/log.h"

namespace Tessel::CrossPromo {
namespace {

// Counts the first try too: a post that keeps failing sends three requests with two waits between
// them, 6 seconds of waiting in all.
constexpr int ATTEMPTS = 3;
constexpr double RETRY_SECONDS = 3;

constexpr const char* AMAZON_VENDOR = "com.amazon.venezia";
constexpr const char* GOOGLE_PLAY_VENDOR = "com.android.vending";
constexpr const char* SAMSUNG_VENDOR = "com.sec.android.app.samsungapps";
constexpr const char* APPLE_VENDOR = "com.apple.appstore";

std::string ProductionServerUrl() {
    // The servers slot may have no implementation registered; the address is then empty rather
    // than an error.
    const auto servers = sdk::Find<sdk::ICrossPromoServers>();
    return servers ? servers->QueueServer() : "";
}

/// The service address with its path replaced by the route.
std::string RequestAddress(const std::string& service, const std::string& route) {
    const size_t scheme = service.find("://");
    const size_t pathStart = service.find_first_of("/?#", scheme == std::string::npos ? 0 : scheme + 3);
    return service.substr(0, pathStart) + route;
}

}  // namespace

void CrossPromoWaterfallSourceConfigNode::Describe(base::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type) {
    using Node = CrossPromoWaterfallSourceConfigNode;
    // The strings are the keys of the configuration section, so renaming one stops existing
    // sections from setting that value. `emulateTargetStore` is the switch and
    // `emulatedTargetStore` the store it switches to; the two keys differ by one letter.
    type.Base<ConfigNode>()
        .Field("useProductionServer", &Node::useProductionServer)
        .Field("customServerUrl", &Node::customServerUrl)
        .Field("queryForBanners", &Node::queryForBanners)
        .Field("queryForEmbeddedSquare", &Node::queryForEmbeddedSquare)
        .Field("queryForInterstitials", &Node::queryForInterstitials)
        .Field("queryForRewarded", &Node::queryForRewarded)
        .Field("queryForMoreGames", &Node::queryForMoreGames)
        .Field("queryForInteractiveIcons", &Node::queryForInteractiveIcons)
        .Field("useDifferentAppIdInEditor", &Node::useDifferentAppIdInEditor)
        .Field("applicationIdentifier", &Node::applicationIdentifier)
        .Field("editorIdfa", &Node::editorIdfa)
        .Field("bannerHtmlContainer", &Node::bannerHtmlContainer)
        .Field("useGlobalRegion", &Node::useGlobalRegion)
        .Field("emulateTargetStore", &Node::emulateTargetStore)
        .Field("emulatedTargetStore", &Node::emulatedTargetStore);
}

std::string CrossPromoWaterfallSourceConfigNode::ServiceUrl() const {
    // The production flag wins even when a custom address is filled in, so testing against another
    // server takes both settings.
    if (useProductionServer) return ProductionServerUrl();
    if (!customServerUrl.empty()) return customServerUrl;
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return ProductionServerUrl();
}

// These names go over the wire and don't always follow the enumerator: EmbeddedSquare is
// "embedded", and InteractiveIcon is the plural "interactiveIcons".
std::string CrossPromoWaterfallSourceUtils::GetAdUnitTypeString(AdUnit unit) {
    switch (unit) {
        case AdUnit::EmbeddedSquare: return "embedded";
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded";
        case AdUnit::InteractiveIcon: return "interactiveIcons";
        default: return "unknown";
    }
}

std::string CrossPromoWaterfallSourceUtils::GetPlatformID(const CrossPromoWaterfallSourceConfigNode& config) {
    // Emulation comes before every check of the device, so it also replaces "ios" on an iPhone.
    if (config.emulateTargetStore) {
        switch (config.emulatedTargetStore) {
            case EmulatedStore::GooglePlay: return "android";
            case EmulatedStore::AmazonApps: return "amazon";
            case EmulatedStore::SamsungGalaxy: return "samsung";
        }
        // Reached only by a value outside the enumeration, since each named store returns above.
        throw ArgumentError(base::Format("Could not match store {0}.", config.emulatedTargetStore));
    }
    if (base::Platform::isIPhone()) return "ios";
    // Only the Amazon installer is told apart here. A game installed by the Samsung store reports
    // "android"; "samsung" comes from emulation alone.
    return device::Application::installerName() == AMAZON_VENDOR ? "amazon" : "android";
}

std::string CrossPromoWaterfallSourceUtils::GetVendorBundleId(const CrossPromoWaterfallSourceConfigNode& config) {
    // A known installer outranks the configuration: an emulated store shows in this result only
    // when the device names no installer.
    if (std::string installer = device::Application::installerName(); !installer.empty()) return installer;
    const std::string platform = GetPlatformID(config);
    if (platform == "amazon") return AMAZON_VENDOR;
    if (platform == "samsung") return SAMSUNG_VENDOR;
    if (platform == "ios") return APPLE_VENDOR;
    return GOOGLE_PLAY_VENDOR;
}

CrossPromoWaterfallQuery CrossPromoWaterfallSourceUtils::BuildQuery(const std::string& productId,
                                                                    const std::string& idfa,
                                                                    std::vector<std::string> adUnits,
                                                                    const CrossPromoWaterfallSourceConfigNode& config) {
    const std::string region = device::Locale::Current().country;
    // Follows emulation, while `mobile` below follows the real device, so the two can differ.
    const std::string platform = GetPlatformID(config);
    const base::Vec2i size = engine::Screen::size();
    CrossPromoWaterfallQuery query;
    query.productId = productId;
    query.idfa = idfa;
    query.userCountry = region;
    // `userCountry` keeps the real region even when the query asks for the global one.
    query.userRegion = config.useGlobalRegion ? "Global" : region;
    query.resolution = {.width = size.x, .height = size.y};
    query.osType = platform;
    query.osVersion = device::SystemInfo::operatingSystem();
    query.deviceMemory = 0;
    const std::string mobile = base::Platform::isIPhone() ? "ios" : "android";
    // The device's own system comes first, then the store platform if it differs, then the web. An
    // Amazon install gives "android", "amazon", "web"; a plain iPhone gives "ios", "web", without
    // naming "ios" twice.
    query.supportedClickTargets.push_back(mobile);
    if (platform != mobile) query.supportedClickTargets.push_back(platform);
    query.supportedClickTargets.emplace_back("web");
    query.adUnits = std::move(adUnits);
    return query;
}

CrossPromoWaterfallSourceUtils::StoreChoice CrossPromoWaterfallSourceUtils::ChooseStoreTarget(
    const CrossPromoClickTarget& clickTargets, const std::string& platformId, const std::string& prefix) {
    if (platformId == "amazon" && clickTargets.amazonStore) {
        // The result points into `clickTargets` and owns nothing, so the caller must keep that
        // object alive and unchanged while it uses the target.
        return {.target = &*clickTargets.amazonStore, .vendorBundleId = AMAZON_VENDOR};
    }
    if (platformId == "samsung" && clickTargets.samsungStore) {
        return {.target = &*clickTargets.samsungStore, .vendorBundleId = SAMSUNG_VENDOR};
    }
    // Reached by "amazon" or "samsung" when the answer lacks that store, and by any other id,
    // "ios" included. Only "android" expects Google Play, so the others leave a trace in the log.
    if (platformId != "android") {
        Log::InfoFormat(
            "{0} Source platform is {1}, but click targets for this platform were not included. Defaulting to Google "
            "Play Store.",
            prefix, platformId);
    }
    // The caller must check `target` for null before use; the package is empty in that case too.
    if (!clickTargets.googlePlay) return {};
    return {.target = &*clickTargets.googlePlay, .vendorBundleId = GOOGLE_PLAY_VENDOR};
}

base::Routine CrossPromoWaterfallSourceUtils::Post(PostTexts texts, std::string service, std::string route,
                                                   CrossPromoWaterfallQuery query,
                                                   std::function<void(const std::string&)> received) {
    // Refers to the routine's own copy of `texts`. The parameters are taken by value because the
    // routine outlives the call that starts it, and references to the caller's objects could
    // dangle after the first suspension.
    const std::string& prefix = texts.prefix;
    const std::string address = RequestAddress(service, route);
    // Serialized once, ahead of the loop, so each attempt sends the same body and the log shows
    // what was sent.
    const JsonHttpContent content(query);
    Log::InfoFormat(texts.posting, prefix, service, content.body);
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        if (attempt > 1) Log::InfoFormat("{0} Querying {1} on attempt {2} of {3}", prefix, address, attempt, ATTEMPTS);
        device::HttpRequest request{.method = device::HttpMethod::Post, .url = address, .body = content.body};
        request.headers.emplace_back("Content-Type", std::string(JsonHttpContent::MEDIA_TYPE) + "; charset=utf-8");
        const device::HttpResponse response = co_await device::Http::Send(std::move(request));
        // A failure of the transport ends the post at once, even on the first attempt; only an
        // answer with a failing status leads to a retry.
        if (response.failure != device::HttpFailure::None) {
            Log::ErrorFormat(texts.transportError, prefix, response.error);
            Log::WarningFormat(texts.noResponse, prefix, attempt, ATTEMPTS, address);
            co_return;
        }
        // The same body would be refused again, so a 400 is final.
        if (response.status == 400) {
            Log::ErrorFormat(
                "{0} Bad Request. No retry attempts will be made.\nRequest sent:{1}\nResponse received:{2}", prefix,
                content.body, response.body);
            co_return;
        }
        // Must stand before the general success check: 204 is a success status as well, and would
        // hand an empty body to `received`.
        if (response.status == 204) {
            Log::InfoFormat("{0} queue request was successful, but no content is available for this app.", prefix);
            co_return;
        }
        if (response.isSuccess()) {
            Log::Info(" JSON RESPONSE " + response.body);
            // Runs inside the routine, at most once per post, and before the routine ends.
            received(response.body);
            co_return;
        }
        Log::WarningFormat(
            "{0} Could not fetch data from server on attempt {1} of {2}. Http return code: {3}. Waiting {4} seconds to "
            "retry.",
            prefix, attempt, ATTEMPTS, response.status, RETRY_SECONDS);
        // No wait after the last attempt, as nothing follows it but the final error.
        if (attempt < ATTEMPTS) co_await engine::Seconds(RETRY_SECONDS);
    }
    Log::ErrorFormat("{0} Could not fetch queue data after {1} failed attempts.", prefix, ATTEMPTS);
}

}  // namespace Tessel::CrossPromo
