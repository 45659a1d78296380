#include "crosspromo/waterfall/cross_promo_waterfall_source.h"

#include <algorithm>

#include "base/reflection/record_json.h"
#include "base/reflection/type_builder.h"
#include "base/text/url.h"
#include "device/http.h"
#include "device/locale.h"
#include "device/system_info.h"
#include "engine/scene/waits.h"
#include "engine/window/screen.h"
#include "sdk/cross_promo_servers.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/log/log.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/services/metadata/i_application_metadata_service.h"

namespace Tessel::CrossPromo {
namespace {

using base::Json;
using Privacy::ConsentStatus;

constexpr const char* PREFIX = "[CPWaterfallSource]";
constexpr const char* MORE_GAMES_PREFIX = "[MoreGames Waterfall Source] ";
constexpr int ATTEMPTS = 3;
constexpr double RETRY_SECONDS = 3;

/// A text member, or empty when it is absent or no text.
std::string Text(const Json& object, const char* key) {
    if (!object.is_object()) return "";
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

const Json& Member(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

bool Flag(const Json& object, const char* key) {
    const Json& value = Member(object, key);
    return value.is_boolean() && value.get<bool>();
}

/// The address of the first asset of that format, compared without regard to case; empty when none has one.
const Json* FindAsset(const Json& assets, std::string_view format) {
    if (!assets.is_array()) return nullptr;
    for (const Json& asset : assets) {
        std::string name = Text(asset, "adUnitFormat");
        if (name.size() == format.size() &&
            std::ranges::equal(name, format, [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return &asset;
        }
    }
    return nullptr;
}

const Json* FindAssetWithUrl(const Json& assets, std::string_view first, std::string_view second) {
    const Json* asset = FindAsset(assets, first);
    if (asset && !Text(*asset, "url").empty()) return asset;
    return FindAsset(assets, second);
}

std::vector<std::string> TrackingUrls(const Json& list, const std::string& suffix) {
    std::vector<std::string> urls;
    if (!list.is_array()) return urls;
    for (const Json& tracker : list) {
        const std::string uri = Text(tracker, "uri");
        urls.push_back(uri + suffix);
    }
    return urls;
}

std::string ProductionServerUrl() {
    const auto servers = sdk::Find<sdk::ICrossPromoServers>();
    return servers ? servers->QueueServer() : "";
}

/// The service address with its path replaced by the route.
std::string RequestAddress(const std::string& service, const std::string& route) {
    const size_t scheme = service.find("://");
    const size_t pathStart = service.find_first_of("/?#", scheme == std::string::npos ? 0 : scheme + 3);
    return service.substr(0, pathStart) + route;
}

bool IsLandscape() {
    const base::Vec2i size = engine::Screen::size();
    if (size.x != size.y) return size.x > size.y;
    return engine::Screen::orientation() == engine::ScreenOrientation::Landscape;
}

}  // namespace

void CrossPromoWaterfallSourceConfigNode::Describe(base::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type) {
    using Node = CrossPromoWaterfallSourceConfigNode;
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
    if (useProductionServer) return ProductionServerUrl();
    if (!customServerUrl.empty()) return customServerUrl;
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return ProductionServerUrl();
}

namespace WaterfallProtocol {

std::string GetAdUnitTypeString(AdUnit unit) {
    switch (unit) {
        case AdUnit::EmbeddedSquare: return "embedded";
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded";
        case AdUnit::InteractiveIcon: return "interactiveIcons";
        default: return "unknown";
    }
}

std::string GetPlatformID(const CrossPromoWaterfallSourceConfigNode& config) {
    if (config.emulateTargetStore) {
        switch (config.emulatedTargetStore) {
            case EmulatedStore::GooglePlay: return "android";
            case EmulatedStore::AmazonApps: return "amazon";
            case EmulatedStore::SamsungGalaxy: return "samsung";
        }
        throw ArgumentError(base::Format("Could not match store {0}.", config.emulatedTargetStore));
    }
    return device::Application::installerName() == "com.amazon.venezia" ? "amazon" : "android";
}

Json BuildQuery(const std::string& productId, const std::string& idfa, const std::vector<std::string>& adUnits,
                const CrossPromoWaterfallSourceConfigNode& config) {
    const std::string region = device::Locale::Current().country;
    const std::string platform = GetPlatformID(config);
    Json targets = Json::array({"android"});
    if (platform != "android") targets.push_back(platform);
    targets.push_back("web");
    const base::Vec2i size = engine::Screen::size();
    Json query = Json::object();
    query["productId"] = productId;
    query["idfa"] = idfa;
    query["idfv"] = nullptr;
    query["gaid"] = nullptr;
    query["userCountry"] = region;
    query["userRegion"] = config.useGlobalRegion ? "Global" : region;
    query["resolution"] = Json{{"width", size.x}, {"height", size.y}};
    query["osType"] = platform;
    query["osVersion"] = device::SystemInfo::operatingSystem();
    query["deviceMemory"] = 0;
    query["userAgent"] = nullptr;
    query["supportedClickTargets"] = targets;
    query["adUnits"] = adUnits;
    return query;
}

std::optional<std::pair<Json, std::string>> ChooseStoreTarget(const Json& clickTargets, const std::string& platformId,
                                                              const std::string& prefix) {
    const Json* target = nullptr;
    std::string vendor;
    if (platformId == "amazon") {
        target = &Member(clickTargets, "amazonStore");
        vendor = "com.amazon.venezia";
    } else if (platformId == "samsung") {
        target = &Member(clickTargets, "samsungStore");
        vendor = "com.sec.android.app.samsungapps";
    }
    if (!target || !target->is_object()) {
        if (platformId != "android") {
            Log::InfoFormat(
                "{0} Source platform is {1}, but click targets for this platform were not included. Defaulting to "
                "Google Play Store.",
                prefix, platformId);
        }
        target = &Member(clickTargets, "googlePlay");
        vendor = "com.android.vending";
    }
    if (!target->is_object()) return std::nullopt;
    return std::pair(*target, vendor);
}

std::optional<WaterfallEntry> ConvertToWaterfallEntry(const Json& item, AdUnit unit,
                                                      const CrossPromoWaterfallSourceConfigNode& config,
                                                      bool isLandscape) {
    WaterfallEntry entry;
    entry.targetPlacement = "default";
    entry.displayName = Text(item, "productName");
    const std::string productId = Text(item, "productId");
    const Json& assets = Member(item, "assets");
    const Json* content = nullptr;
    const char* missing = nullptr;
    switch (unit) {
        case AdUnit::EmbeddedSquare:
            content = FindAsset(assets, "hdEmbeddedFormat");
            missing = "{0} EmbeddedVideoFormat  url not found for {1}";
            break;
        case AdUnit::Banner:
            entry.hostAssetUrl = config.bannerHtmlContainer.empty() && sdk::Find<sdk::ICrossPromoServers>()
                                     ? sdk::Find<sdk::ICrossPromoServers>()->BannerHost()
                                     : config.bannerHtmlContainer;
            entry.creationId = entry.hostAssetUrl;
            content = FindAssetWithUrl(assets, "hdBannerFormat", "sdBannerFormat");
            missing = "{0} banner video url url not found for {1}";
            if (content && Text(*content, "url").ends_with(".mp4")) {
                Log::WarningFormat("{0} banner video url with unsupported format : MP4 {1}", PREFIX, entry.displayName);
            }
            break;
        case AdUnit::Interstitial:
        case AdUnit::Rewarded: {
            const bool isRewarded = unit == AdUnit::Rewarded;
            const std::string kind = isRewarded ? "Rewarded" : "Interstitial";
            const std::string landscape = isLandscape ? "Landscape" : "";
            if (const Json* host = FindAsset(assets, "html" + kind + "Format" + landscape)) {
                entry.hostAssetUrl = Text(*host, "url");
            }
            content = FindAsset(assets, "video" + kind + "Format" + landscape);
            missing = isRewarded ? "{0} VideoRewardedFormat  url not found for {1}"
                                 : "{0} VideoInterstitialFormat  url not found for {1}";
            break;
        }
        case AdUnit::InteractiveIcon:
            content = FindAssetWithUrl(assets, "bigInteractiveIconsFormat", "smallInteractiveIconsFormat");
            missing = "{0} interactive icon asset url not found for {1}";
            break;
        case AdUnit::MoreGames: break;
    }
    if (!content && missing) Log::WarningFormat(missing, PREFIX, item.dump());
    const std::string contentUrl = content ? Text(*content, "url") : "";
    if (contentUrl.empty()) {
        Log::WarningFormat(
            "{0} The entry does not have video content! The entry will be skipped. ProductName: {1}. ProductId: {2} ",
            PREFIX, entry.displayName, productId);
        return std::nullopt;
    }
    entry.contentAssetsUrl["video"] = contentUrl;
    // Appended as they stand, "&" also where the address has no query.
    const std::string suffix = "&af_ad_id=" + base::EncodeAddressText(Text(*content, "assetId")) +
                               "&af_ad=" + base::EncodeAddressText(Text(*content, "originalName"));
    const Json& analytics = Member(item, "analytics");
    entry.impressionUrls = TrackingUrls(Member(analytics, "onImpression"), suffix);
    entry.clickUrls = TrackingUrls(Member(analytics, "onClick"), suffix);
    const Json& clickTargets = Member(item, "clickTargets");
    entry.appStoreProductPageId = Text(Member(clickTargets, "appStore"), "productPageId");
    entry.webUrl = Text(Member(clickTargets, "web"), "url");

    const auto store = ChooseStoreTarget(clickTargets, GetPlatformID(config), PREFIX);
    if (!store) {
        Log::ErrorFormat(
            "{0} There is missing a click target. The entry will be skipped! ProductName: {1}. ProductId: {2}", PREFIX,
            entry.displayName, productId);
        return std::nullopt;
    }
    const auto& [target, vendor] = *store;
    entry.useDefaultPage = Flag(target, "useDefaultPage");
    entry.storeUrl = Text(target, "url");
    entry.utmSource = Text(target, "utmSource");
    if (entry.utmSource.empty()) entry.utmSource = DEFAULT_UTM_SOURCE;
    entry.bundleId = entry.internalId = Text(target, "bundleId");
    entry.vendorBundleId = vendor;
    entry.mediaType = "app";
    return entry;
}

}  // namespace WaterfallProtocol

void CrossPromoWaterfallSource::Describe(base::TypeBuilder<CrossPromoWaterfallSource>& type) {
    type.Base<IWaterfallsSource>();
}

void CrossPromoWaterfallSource::Run(base::Routine routine) {
    if (const auto host = Core::EngineHost()) _routines.push_back(host->StartRoutine(std::move(routine)));
    std::erase_if(_routines, [](const auto& handle) { return !handle.isRunning(); });
}

void CrossPromoWaterfallSource::Initialize(AdControllerLookup getAdController) {
    _getAdController = std::move(getAdController);
    _config = Core::Config()->GetDeserializedPropertyTree<CrossPromoWaterfallSourceConfigNode>(
        CrossPromoWaterfallSourceConfigNode::CONFIG_KEY);
    if (!_config) _config = base::MakeShared<CrossPromoWaterfallSourceConfigNode>();
    const auto metadata = Core::GetService<IApplicationMetadataService>();
    _appId = metadata ? metadata->StoreApplicationIdentifier() : "";
    if (_appId.empty()) _appId = device::Application::identifier();

    const auto consent = Core::GetService<Privacy::IConsentService>();
    const auto advertising = Core::GetService<IAdvertisingIdService>();
    if (consent && advertising) {
        try {
            (void)advertising->GetAdvertisingIdInfoAsync();
        } catch (const std::exception&) {
        }
        ReadConsent();
        consent->ConsentChanged.Add(this, [this](Privacy::ConsentType type) {
            if (type == Privacy::ConsentType::AdvertisingIdentifier) ReadConsent();
        });
    } else {
        Log::WarningFormat(
            "{0} Consent Service implementation is not available in project. App might be liable for using IDFA w/o "
            "consent.",
            PREFIX);
        FetchAdvertisingIdAndQuery();
    }
}

void CrossPromoWaterfallSource::Deinitialize() {
    if (const auto consent = Core::GetService<Privacy::IConsentService>()) consent->ConsentChanged.RemoveAll(this);
    for (const auto& routine : _routines) routine.Stop();
    _routines.clear();
    _getAdController = nullptr;
    _config = nullptr;
}

void CrossPromoWaterfallSource::ReadConsent() {
    const auto consent = Core::GetService<Privacy::IConsentService>();
    if (!consent) return;
    const auto consents = consent->GetConsents(Privacy::ConsentType::AdvertisingIdentifier);
    ProcessConsentStatus(consents.empty() ? ConsentStatus::Unknown : consents.front().Status);
}

void CrossPromoWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    if (status == _lastConsentStatus && !_isFirstConsentCallback) {
        Log::InfoFormat("{0} consent status not actually changed", PREFIX);
        return;
    }
    _isFirstConsentCallback = false;
    _lastConsentStatus = status;
    Log::InfoFormat("{0} Processing consent status change, new status is {1}", PREFIX, status);
    switch (status) {
        case ConsentStatus::Denied:
            _idfa = WaterfallProtocol::ZERO_ID;
            QueryServiceForAds();
            break;
        case ConsentStatus::Granted: FetchAdvertisingIdAndQuery(); break;
        case ConsentStatus::Unknown: Log::InfoFormat("{0} unknown consent status {1}", PREFIX, status); break;
    }
}

void CrossPromoWaterfallSource::FetchAdvertisingIdAndQuery() { Run(FetchThenQuery()); }

base::Routine CrossPromoWaterfallSource::FetchThenQuery() {
    const auto advertising = Core::GetService<IAdvertisingIdService>();
    if (!advertising) {
        Log::WarningFormat(
            "{0} Advertisements service is not available in the project, and the advertising identifier can't be "
            "fetched",
            PREFIX);
        _idfa = WaterfallProtocol::ZERO_ID;
        QueryServiceForAds();
        co_return;
    }
    std::optional<base::Future<AdvertisingIdInfo>> fetch;
    try {
        fetch = advertising->GetAdvertisingIdInfoAsync();
    } catch (const std::exception& error) {
        Log::Error(std::string("[CPWaterfallSource] Error fetching Advertising Identifier. ") + error.what());
        co_return;
    }
    const AdvertisingIdInfo info = co_await *fetch;
    // A source that was stopped meanwhile has stopped this routine too.
    if (info.IsSupported && info.ErrorMessage.empty()) {
        _idfa = info.Id;
    } else if (info.IsSupported) {
        Log::Error("[CPWaterfallSource] There was an error fetching advertising identifier " + info.ErrorMessage);
        _idfa = WaterfallProtocol::ZERO_ID;
    } else {
        Log::InfoFormat("{0} This platform does not support advertising identifier.", PREFIX);
        _idfa = WaterfallProtocol::ZERO_ID;
    }
    QueryServiceForAds();
}

void CrossPromoWaterfallSource::QueryServiceForAds() {
    if (!_config) return;
    Log::InfoFormat("{0} Querying service for ads ", PREFIX);
    if (_appId.empty()) {
        Log::WarningFormat("{0} App Id is not set . Won't query service for ads.", PREFIX);
        return;
    }
    const CrossPromoWaterfallSourceConfigNode& config = *_config;
    if (config.queryForEmbeddedSquare || config.queryForInterstitials || config.queryForRewarded ||
        config.queryForInteractiveIcons) {
        std::vector<std::string> units;
        if (config.queryForBanners) units.emplace_back("banner");
        if (config.queryForEmbeddedSquare) units.emplace_back("embedded");
        if (config.queryForRewarded) units.emplace_back("rewarded");
        if (config.queryForInterstitials) units.emplace_back("interstitial");
        if (config.queryForInteractiveIcons) units.emplace_back("interactiveIcons");
        const Json query = WaterfallProtocol::BuildQuery(_appId, _idfa, units, config);
        Run(Post(WaterfallProtocol::QueueApiRoute, query.dump(), false));
    }
    if (config.queryForMoreGames) {
        const Json query = WaterfallProtocol::BuildQuery(_appId, _idfa, {"moreGames"}, config);
        Run(Post(WaterfallProtocol::MoreGamesApiRoute, query.dump(), true));
    }
}

base::Routine CrossPromoWaterfallSource::Post(std::string route, std::string body, bool isMoreGames) {
    const std::string prefix = isMoreGames ? MORE_GAMES_PREFIX : PREFIX;
    const std::string service = _config->ServiceUrl();
    const std::string address = RequestAddress(service, route);
    if (isMoreGames) {
        Log::InfoFormat("{0} url: {1} {2}", prefix, service, body);
    } else {
        Log::InfoFormat("{0} url:{1} -> {2}  ", prefix, service, body);
    }
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
        if (attempt > 1) Log::InfoFormat("{0} Querying {1} on attempt {2} of {3}", prefix, address, attempt, ATTEMPTS);
        device::HttpRequest request{.method = device::HttpMethod::Post, .url = address, .body = body};
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
        const device::HttpResponse response = co_await device::Http::Send(std::move(request));
        if (response.failure != device::HttpFailure::None) {
            Log::ErrorFormat(
                isMoreGames
                    ? "{0} Http request error: {1}. This usually means there is no connection to the server."
                    : "{0} Http request error {1}. This usually means that there is no connection to the server.",
                prefix, response.error);
            if (isMoreGames) {
                Log::WarningFormat("{0} Could not fetch data from server on attempt {1} of {2}.No response.", prefix,
                                   attempt, ATTEMPTS);
            } else {
                Log::WarningFormat("{0} Could not fetch data from server on attempt {1} of {2}.No response, uri={3}",
                                   prefix, attempt, ATTEMPTS, address);
            }
            co_return;
        }
        if (response.status == 400) {
            Log::ErrorFormat(
                "{0} Bad Request. No retry attempts will be made.\nRequest sent:{1}\nResponse received:{2}", prefix,
                body, response.body);
            co_return;
        }
        if (response.status == 204) {
            Log::InfoFormat("{0} queue request was successful, but no content is available for this app.", prefix);
            co_return;
        }
        if (response.isSuccess()) {
            Log::Info(" JSON RESPONSE " + response.body);
            if (isMoreGames) {
                ProcessMoreGamesResponse(response.body);
            } else {
                ProcessQueueResponse(response.body);
            }
            co_return;
        }
        Log::WarningFormat(
            "{0} Could not fetch data from server on attempt {1} of {2}. Http return code: {3}. Waiting {4} seconds to "
            "retry.",
            prefix, attempt, ATTEMPTS, response.status, RETRY_SECONDS);
        if (attempt < ATTEMPTS) co_await engine::Seconds(RETRY_SECONDS);
    }
    Log::ErrorFormat("{0} Could not fetch queue data after {1} failed attempts.", prefix, ATTEMPTS);
}

void CrossPromoWaterfallSource::ProcessQueueResponse(const std::string& body) {
    Json response;
    try {
        response = Json::parse(body);
    } catch (const Json::exception& error) {
        Log::ErrorFormat("{0} Can't deserialize as object: {1}", PREFIX, error.what());
        return;
    }
    if (!response.is_object()) {
        Log::InfoFormat("{0} Queue response was successful, but the response body is null!", PREFIX);
        return;
    }
    const std::string answeredFor = Text(response, "productId");
    if (answeredFor != _appId) {
        Log::WarningFormat("{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`", PREFIX,
                           _appId, answeredFor);
    }
    if (!_config) {
        Log::WarningFormat(
            "{0} Service has been de-initialized before the response has arrived from the server, therefore it cannot "
            "be processed.",
            PREFIX);
        return;
    }
    const std::pair<AdUnit, bool> units[] = {{AdUnit::Banner, _config->queryForBanners},
                                             {AdUnit::EmbeddedSquare, _config->queryForEmbeddedSquare},
                                             {AdUnit::InteractiveIcon, _config->queryForInteractiveIcons},
                                             {AdUnit::Interstitial, _config->queryForInterstitials},
                                             {AdUnit::Rewarded, _config->queryForRewarded}};
    const char* names[] = {"Banner", "EmbeddedSquare", "InteractiveIcon", "Interstitial", "Rewarded"};
    const bool landscape = IsLandscape();
    for (size_t i = 0; i < std::size(units); ++i) {
        const auto [unit, isOn] = units[i];
        if (!isOn) continue;
        const Json* items = nullptr;
        const Json& queues = Member(response, "queues");
        if (queues.is_array()) {
            for (const Json& queue : queues) {
                if (Text(queue, "adUnit") == WaterfallProtocol::GetAdUnitTypeString(unit)) {
                    items = &Member(queue, "queue");
                    break;
                }
            }
        }
        if (!items || !items->is_array() || items->empty()) {
            Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.", PREFIX,
                               names[i]);
            continue;
        }
        Log::InfoFormat("{0} processing {1} response {2} count", PREFIX, names[i], items->size());
        IAdUnitController* controller = _getAdController ? _getAdController(unit) : nullptr;
        if (!controller) {
            Log::ErrorFormat("{0} Could not communicate with Ad Controller to set waterfalls data", PREFIX);
            return;
        }
        std::vector<WaterfallEntry> entries;
        for (const Json& item : *items) {
            if (auto entry = WaterfallProtocol::ConvertToWaterfallEntry(item, unit, *_config, landscape)) {
                Log::Info("[CPWaterfallSource] converted waterfall entry " + base::ToJson(*entry).dump(2));
                entries.push_back(std::move(*entry));
            }
        }
        Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items", PREFIX, names[i],
                        items->size(), entries.size());
        controller->SetWaterfallsData(std::move(entries));
    }
}

void CrossPromoWaterfallSource::ProcessMoreGamesResponse(const std::string& body) {
    Json response;
    try {
        response = Json::parse(body);
        if (!response.is_object()) throw std::runtime_error("The answer is no object.");
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error deserializing response. Error message: {1}.", MORE_GAMES_PREFIX, error.what());
        return;
    }
    std::vector<std::pair<std::string, DisplayedAdInfo>> adInfos;  // A fresh list per answer, in its order.
    const Json& clickTargets = Member(response, "clickTargets");
    const Json& analytics = Member(response, "analytics");
    if (clickTargets.is_object()) {
        for (const auto& [bundleId, targets] : clickTargets.items()) {
            const auto store = WaterfallProtocol::ChooseStoreTarget(targets, WaterfallProtocol::GetPlatformID(*_config),
                                                                    MORE_GAMES_PREFIX);
            if (!store) {
                Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped!. ProductId: {1}",
                                 MORE_GAMES_PREFIX, bundleId);
                continue;
            }
            DisplayedAdInfo info;
            const Json& tracking = Member(analytics, bundleId.c_str());
            info.clickTrackingUrls = TrackingUrls(Member(tracking, "onClick"), "");
            info.impressionTrackingUrls = TrackingUrls(Member(tracking, "onImpression"), "");
            info.bundleId = Text(store->first, "bundleId");
            info.vendorBundleId = store->second;
            info.useDefaultPage = Flag(store->first, "useDefaultPage");
            info.storeUrl = Text(store->first, "url");
            info.utmSource = Text(store->first, "utmSource");
            adInfos.emplace_back(bundleId, std::move(info));
        }
    }
    _moreGamesData.emplace(Text(response, "htmlUrl"), std::move(adInfos));
    if (_moreGamesController) _moreGamesController->SetMoreGamesData(_moreGamesData->first, _moreGamesData->second);
}

void CrossPromoWaterfallSource::AttachMoreGamesController(IMoreGamesController* controller) {
    _moreGamesController = controller;
    if (controller && _moreGamesData) controller->SetMoreGamesData(_moreGamesData->first, _moreGamesData->second);
}

base::Future<base::Shared<IAdSignature>> CrossPromoWaterfallSource::GetSkAdNetworkSignatureAsync(
    const std::string& /*promotedAppId*/, AdUnit /*adUnit*/, uint16_t /*fidelityType*/) {
    base::Future<base::Shared<IAdSignature>> result;
    result.Complete(nullptr);
    return result;
}

}  // namespace Tessel::CrossPromo
