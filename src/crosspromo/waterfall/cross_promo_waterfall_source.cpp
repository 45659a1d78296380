/*
 * Turns the server's answer about promoted games into waterfall entries for the ad unit
 * controllers. Initialize reads the configuration and the app id; then a consent decision, or the
 * lack of a consent service, starts a query with the fetched advertising id or the zero id. The
 * query runs as a routine on the engine host, its body goes to ProcessQueueResponse, and that
 * builds the entries through ConvertToWaterfallEntry and passes them on per unit. The config
 * pointer doubles as the sign that the source is live: Deinitialize clears it, and both the query
 * and the answer check it.
 */
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"

#include <algorithm>
#include <cctype>

#include "base/json.h"
#include "base/reflection/record_json.h"
#include "base/reflection/type_builder.h"
#include "base/text/url.h"
#include "device/system_info.h"
#include "engine/window/screen.h"
#include "sdk/cross_promo_servers.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/json/json.h"
#include "service_layer/log/log.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "service_layer/services/metadata/i_application_metadata_service.h"

namespace Tessel::CrossPromo {
namespace {

using Privacy::ConsentStatus;
using Utils = CrossPromoWaterfallSourceUtils;

constexpr const char* PREFIX = "[CPWaterfallSource]";

/// The first asset of that format, compared without regard to case.
const QueueAsset* FindAsset(const std::vector<QueueAsset>& assets, std::string_view format) {
    // Lengths have to agree too, so "HDBANNERFORMAT" matches "hdBannerFormat" while "hdBanner"
    // does not. The characters go in as unsigned char because std::tolower is undefined for
    // negative values, which a plain char can hold for text beyond ASCII.
    const auto found = std::ranges::find_if(assets, [&](const QueueAsset& asset) {
        return std::ranges::equal(asset.adUnitFormat, format,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    });
    // Points into the caller's vector, so it is valid only while that vector is alive and
    // unchanged.
    return found == assets.end() ? nullptr : &*found;
}

/// The first format when it has an address, else the second.
const QueueAsset* FindAssetWithUrl(const std::vector<QueueAsset>& assets, std::string_view first,
                                   std::string_view second) {
    const QueueAsset* asset = FindAsset(assets, first);
    // The second format also steps in when the first is listed with an empty address. It may have
    // an empty address itself, so the caller still has to check the url of what it gets.
    if (asset && !asset->url.empty()) return asset;
    return FindAsset(assets, second);
}

std::vector<std::string> TrackingUrls(const std::vector<CrossPromoAnalytics::Tracker>& trackers,
                                      const std::string& suffix) {
    std::vector<std::string> urls;
    for (const auto& tracker : trackers) urls.push_back(tracker.uri + suffix);
    return urls;
}

bool IsLandscape() {
    const base::Vec2i size = engine::Screen::size();
    // The window size decides, so 1920 by 1080 is landscape and 1080 by 1920 is not; the reported
    // orientation only breaks the tie of a square window.
    if (size.x != size.y) return size.x > size.y;
    return engine::Screen::orientation() == engine::ScreenOrientation::Landscape;
}

/// The units in the order in which an answer is read, with their names in the log.
struct UnitQueue {
    AdUnit unit;
    const char* name;
    // A pointer to the config flag, so that one loop can test a different flag for each unit.
    bool CrossPromoWaterfallSourceConfigNode::*isAskedFor;
};
// MoreGames has no row because its answer is fetched and read by the separate more games source.
constexpr UnitQueue UNIT_QUEUES[] = {
    {AdUnit::Banner, "Banner", &CrossPromoWaterfallSourceConfigNode::queryForBanners},
    {AdUnit::EmbeddedSquare, "EmbeddedSquare", &CrossPromoWaterfallSourceConfigNode::queryForEmbeddedSquare},
    {AdUnit::InteractiveIcon, "InteractiveIcon", &CrossPromoWaterfallSourceConfigNode::queryForInteractiveIcons},
    {AdUnit::Interstitial, "Interstitial", &CrossPromoWaterfallSourceConfigNode::queryForInterstitials},
    {AdUnit::Rewarded, "Rewarded", &CrossPromoWaterfallSourceConfigNode::queryForRewarded}};

}  // namespace

void CrossPromoWaterfallSource::Describe(base::TypeBuilder<CrossPromoWaterfallSource>& type) {
    type.Base<IWaterfallsSource>();
}

void CrossPromoWaterfallSource::Run(base::Routine routine) {
    // Without a host the routine is dropped and nothing is queried.
    if (const auto host = Core::EngineHost()) _routines.push_back(host->StartRoutine(std::move(routine)));
    // Handles of finished routines are cleared out on each call, so the list does not grow with
    // every consent change.
    std::erase_if(_routines, [](const auto& handle) { return !handle.isRunning(); });
}

void CrossPromoWaterfallSource::StopRoutines() {
    for (const auto& routine : _routines) routine.Stop();
    _routines.clear();
}

void CrossPromoWaterfallSource::Initialize(AdControllerLookup getAdController) {
    // Has to come before the more games source is replaced below: the callback of a running more
    // games query points to the old source and would reach a destroyed object.
    StopRoutines();
    _getAdController = std::move(getAdController);
    _config = Core::Config()->GetDeserializedPropertyTree<CrossPromoWaterfallSourceConfigNode>(
        CrossPromoWaterfallSourceConfigNode::CONFIG_KEY);
    // A missing config section gives a node with its default values, so _config is set from here
    // until Deinitialize.
    if (!_config) _config = base::MakeShared<CrossPromoWaterfallSourceConfigNode>();
    _moreGamesSource.emplace(_config);
    const auto metadata = Core::GetService<IApplicationMetadataService>();
    // The store's identifier wins; the device's application identifier fills in when that is empty
    // or there is no metadata service. If both are empty, QueryServiceForAds sends nothing.
    _appId = metadata ? metadata->StoreApplicationIdentifier() : "";
    if (_appId.empty()) _appId = device::Application::identifier();

    const auto consent = Core::GetService<Privacy::IConsentService>();
    const auto advertising = Core::GetService<IAdvertisingIdService>();
    if (consent && advertising) {
        // The result is thrown away and an exception ignored here, since FetchThenQuery makes its
        // own call and deals with the outcome once consent is granted.
        try {
            (void)advertising->GetAdvertisingIdInfoAsync();
        } catch (const std::exception&) {
        }
        // Handles the status that already stands; the handler below covers later changes and
        // passes over other consent types.
        ReadConsent();
        consent->ConsentChanged.Add(this, [this](Privacy::ConsentType type) {
            if (type == Privacy::ConsentType::AdvertisingIdentifier) ReadConsent();
        });
    } else {
        // Also reached when just the advertising id service is missing. The query then starts
        // without waiting for a decision, and FetchThenQuery uses the zero id if it finds no
        // advertising service.
        Log::WarningFormat(
            "{0} Consent Service implementation is not available in project. App might be liable for using IDFA w/o "
            "consent.",
            PREFIX);
        FetchAdvertisingIdAndQuery();
    }
}

void CrossPromoWaterfallSource::Deinitialize() {
    // The handler captures this, so it has to be off the event before the source goes away.
    if (const auto consent = Core::GetService<Privacy::IConsentService>()) consent->ConsentChanged.RemoveAll(this);
    StopRoutines();
    _getAdController = nullptr;
    _config = nullptr;
}

void CrossPromoWaterfallSource::ReadConsent() {
    const auto consent = Core::GetService<Privacy::IConsentService>();
    if (!consent) return;
    const auto consents = consent->GetConsents(Privacy::ConsentType::AdvertisingIdentifier);
    // Only the first entry counts, and an empty list reads as Unknown.
    ProcessConsentStatus(consents.empty() ? ConsentStatus::Unknown : consents.front().Status);
}

void CrossPromoWaterfallSource::ProcessConsentStatus(ConsentStatus status) {
    // The first status passes even if it equals the initial Unknown. For example, Unknown,
    // Granted, Granted gives a log line, then a fetch and a query, then a stop here, so a repeated
    // status does not ask the server again.
    if (status == _lastConsentStatus && !_isFirstConsentCallback) {
        Log::InfoFormat("{0} consent status not actually changed", PREFIX);
        return;
    }
    _isFirstConsentCallback = false;
    _lastConsentStatus = status;
    Log::InfoFormat("{0} Processing consent status change, new status is {1}", PREFIX, status);
    // Denied still queries, but with the zero id in place of one fetched earlier. Unknown sends
    // nothing and leaves it to ConsentChanged to bring a decision.
    switch (status) {
        case ConsentStatus::Denied:
            _idfa = Utils::ZERO_ID;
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
        _idfa = Utils::ZERO_ID;
        QueryServiceForAds();
        co_return;
    }
    // Optional so that the future can be obtained inside the try and awaited outside it; the catch
    // covers just the call, not the wait.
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
        // The platform has an identifier but could not deliver it: the id falls back to zeros and
        // the query still goes out.
        Log::Error("[CPWaterfallSource] There was an error fetching advertising identifier " + info.ErrorMessage);
        _idfa = Utils::ZERO_ID;
    } else {
        Log::InfoFormat("{0} This platform does not support advertising identifier.", PREFIX);
        _idfa = Utils::ZERO_ID;
    }
    QueryServiceForAds();
}

void CrossPromoWaterfallSource::QueryServiceForAds() {
    // _config is null before Initialize and after Deinitialize.
    if (!_config) return;
    Log::InfoFormat("{0} Querying service for ads ", PREFIX);
    if (_appId.empty()) {
        Log::WarningFormat("{0} App Id is not set . Won't query service for ads.", PREFIX);
        return;
    }
    const CrossPromoWaterfallSourceConfigNode& config = *_config;
    if (config.queryForEmbeddedSquare || config.queryForInterstitials || config.queryForRewarded ||
        config.queryForInteractiveIcons) {
        // One request carries the wanted units together, each under its wire name; more games go
        // out in a request of their own below.
        std::vector<std::string> units;
        if (config.queryForBanners) units.push_back(Utils::GetAdUnitTypeString(AdUnit::Banner));
        if (config.queryForEmbeddedSquare) units.push_back(Utils::GetAdUnitTypeString(AdUnit::EmbeddedSquare));
        if (config.queryForRewarded) units.push_back(Utils::GetAdUnitTypeString(AdUnit::Rewarded));
        if (config.queryForInterstitials) units.push_back(Utils::GetAdUnitTypeString(AdUnit::Interstitial));
        if (config.queryForInteractiveIcons) units.push_back(Utils::GetAdUnitTypeString(AdUnit::InteractiveIcon));
        CrossPromoWaterfallQuery query = Utils::BuildQuery(_appId, _idfa, std::move(units), config);
        query.idfv = _idfv;
        Run(QueryForAdUnitsQueue(std::move(query)));
    }
    if (config.queryForMoreGames) {
        CrossPromoWaterfallQuery query = Utils::BuildQuery(_appId, _idfa, {"moreGames"}, config);
        query.idfv = _idfv;
        // Kept in the same routine list, so StopRoutines ends it along with the queue query.
        Run(_moreGamesSource->QueryForMoreGames(std::move(query)));
    }
}

base::Routine CrossPromoWaterfallSource::QueryForAdUnitsQueue(CrossPromoWaterfallQuery query) {
    const Utils::PostTexts texts{
        .prefix = PREFIX,
        .posting = "{0} url:{1} -> {2}  ",
        .transportError = "{0} Http request error {1}. This usually means that there is no connection to the server.",
        .noResponse = "{0} Could not fetch data from server on attempt {1} of {2}.No response, uri={3}"};
    // The callback uses this, so the routine must be stopped before the source is destroyed;
    // Deinitialize does that through StopRoutines.
    return Utils::Post(texts, _config->ServiceUrl(), Utils::QueueApiRoute, std::move(query),
                       [this](const std::string& body) { ProcessQueueResponse(body); });
}

void CrossPromoWaterfallSource::ProcessQueueResponse(const std::string& body) {
    std::optional<CrossPromoWaterfallResponse> response;
    try {
        response = *Json::DeserializeFromString<CrossPromoWaterfallResponse>(body);
    } catch (const base::FormatError& error) {
        // The response stays empty here, so the check below ends the call and _lastResponse keeps
        // the previous answer.
        Log::ErrorFormat("{0} Can't deserialize as object: {1}", PREFIX, error.what());
    }
    if (!response) {
        Log::InfoFormat("{0} Queue response was successful, but the response body is null!", PREFIX);
        return;
    }
    if (response->productId != _appId) {
        // A different id is only logged; the answer is still used.
        Log::WarningFormat("{0} Queue response has a different app id than queried!. Queried: `{1}` Got: `{2}`", PREFIX,
                           _appId, response->productId);
    }
    if (!_config) {
        Log::WarningFormat(
            "{0} Service has been de-initialized before the response has arrived from the server, therefore it cannot "
            "be processed.",
            PREFIX);
        return;
    }
    // Stored before the queues are read, because the loop below works with iterators and
    // references into _lastResponse.
    _lastResponse = std::move(response);
    // Read once, so the entries of one answer are all built for the same orientation. Turning the
    // device later does not rebuild them.
    const bool landscape = IsLandscape();
    for (const UnitQueue& unit : UNIT_QUEUES) {
        if (!((*_config).*unit.isAskedFor)) continue;
        const std::string wireName = Utils::GetAdUnitTypeString(unit.unit);
        // The wire name has to match exactly, unlike asset formats, where case is ignored. The
        // first match is taken.
        const auto queue = std::ranges::find(_lastResponse->queues, wireName, &CrossPromoQueue::adUnit);
        if (queue == _lastResponse->queues.end() || queue->queue.empty()) {
            // The controller is not called for an unfilled unit, so this answer replaces nothing
            // there.
            Log::WarningFormat("{0} No Fill. Response for {1} was successful, but the queue is empty.", PREFIX,
                               unit.name);
            continue;
        }
        const std::vector<QueueItem>& items = queue->queue;
        Log::InfoFormat("{0} processing {1} response {2} count", PREFIX, unit.name, items.size());
        IAdUnitController* controller = _getAdController ? _getAdController(unit.unit) : nullptr;
        if (!controller) {
            Log::ErrorFormat("{0} Could not communicate with Ad Controller to set waterfalls data", PREFIX);
            return;
        }
        std::vector<WaterfallEntry> entries;
        for (const QueueItem& item : items) {
            // Skipped items leave the rest in the server's order.
            if (auto entry = ConvertToWaterfallEntry(item, unit.unit, *_config, landscape)) {
                entries.push_back(std::move(*entry));
            }
        }
        Log::InfoFormat("{0} {1} processing queue of items {2} found {3} waterfall items", PREFIX, unit.name,
                        items.size(), entries.size());
        // Called even when no item could be converted, then with an empty list. Three items of
        // which one lacks a store target give two entries.
        controller->SetWaterfallsData(std::move(entries));
    }
}

std::optional<WaterfallEntry> CrossPromoWaterfallSource::ConvertToWaterfallEntry(
    const QueueItem& item, AdUnit unit, const CrossPromoWaterfallSourceConfigNode& config, bool isLandscape) {
    WaterfallEntry entry;
    entry.targetPlacement = "default";
    entry.displayName = item.productName;
    const QueueAsset* content = nullptr;
    const char* missing = nullptr;
    // Each case picks content, the asset that must have an address for the entry to survive, and
    // missing, the text logged when there is no such asset. MoreGames sets neither and so ends in
    // nullopt below.
    switch (unit) {
        case AdUnit::EmbeddedSquare:
            content = FindAsset(item.assets, "hdEmbeddedFormat");
            missing = "{0} EmbeddedVideoFormat  url not found for {1}";
            break;
        case AdUnit::Banner:
            // The configured container wins; the servers' banner host is used only when that is
            // empty and the servers can be found. Otherwise the address stays empty.
            entry.hostAssetUrl = config.bannerHtmlContainer.empty() && sdk::Find<sdk::ICrossPromoServers>()
                                     ? sdk::Find<sdk::ICrossPromoServers>()->BannerHost()
                                     : config.bannerHtmlContainer;
            entry.creationId = entry.hostAssetUrl;
            content = FindAssetWithUrl(item.assets, "hdBannerFormat", "sdBannerFormat");
            missing = "{0} banner video url url not found for {1}";
            if (content && content->url.ends_with(".mp4")) {
                Log::WarningFormat("{0} banner video url with unsupported format : MP4 {1}", PREFIX, entry.displayName);
            }
            break;
        case AdUnit::Interstitial:
        case AdUnit::Rewarded: {
            const bool isRewarded = unit == AdUnit::Rewarded;
            const std::string kind = isRewarded ? "Rewarded" : "Interstitial";
            const std::string landscape = isLandscape ? "Landscape" : "";
            // The names are put together from unit and orientation: a rewarded ad looks for
            // "htmlRewardedFormatLandscape" and "videoRewardedFormatLandscape" in landscape, and
            // for the same names without "Landscape" otherwise. The html host may be missing; the
            // video may not.
            if (const QueueAsset* host = FindAsset(item.assets, "html" + kind + "Format" + landscape)) {
                entry.hostAssetUrl = host->url;
            }
            content = FindAsset(item.assets, "video" + kind + "Format" + landscape);
            missing = isRewarded ? "{0} VideoRewardedFormat  url not found for {1}"
                                 : "{0} VideoInterstitialFormat  url not found for {1}";
            break;
        }
        case AdUnit::InteractiveIcon:
            content = FindAssetWithUrl(item.assets, "bigInteractiveIconsFormat", "smallInteractiveIconsFormat");
            missing = "{0} interactive icon asset url not found for {1}";
            break;
        case AdUnit::MoreGames: break;
    }
    // An asset that was found but has an empty address gets past this message and is caught by the
    // next check.
    if (!content && missing) Log::WarningFormat(missing, PREFIX, base::ToText(base::ToJson(item)));
    if (!content || content->url.empty()) {
        Log::WarningFormat(
            "{0} The entry does not have video content! The entry will be skipped. ProductName: {1}. ProductId: {2} ",
            PREFIX, entry.displayName, item.productId);
        return std::nullopt;
    }
    entry.contentAssetsUrl["video"] = content->url;
    // Appended as they stand, "&" also where the address has no query.
    const std::string suffix = "&af_ad_id=" + base::EncodeAddressText(content->assetId) +
                               "&af_ad=" + base::EncodeAddressText(content->originalName);
    // Asset id 12 and original name intro put &af_ad_id=12&af_ad=intro at the end of each address,
    // so impressions and clicks both name the creative that was picked above.
    entry.impressionUrls = TrackingUrls(item.analytics.onImpression, suffix);
    entry.clickUrls = TrackingUrls(item.analytics.onClick, suffix);
    // The product page and the web address are taken over whichever store is chosen below.
    entry.appStoreProductPageId = item.clickTargets.appStore.productPageId;
    entry.webUrl = item.clickTargets.web.url;

    const auto store = Utils::ChooseStoreTarget(item.clickTargets, Utils::GetPlatformID(config), PREFIX);
    if (!store.target) {
        Log::ErrorFormat(
            "{0} There is missing a click target. The entry will be skipped! ProductName: {1}. ProductId: {2}", PREFIX,
            entry.displayName, item.productId);
        return std::nullopt;
    }
    entry.useDefaultPage = store.target->useDefaultPage;
    entry.storeUrl = store.target->url;
    // An entry from a queue gets the default source when its store target names none; more games
    // entries keep the empty text.
    entry.utmSource = store.target->utmSource.empty() ? Utils::DEFAULT_UTM_SOURCE : store.target->utmSource;
    // Both ids take the bundle id of the chosen store target, not the item's productId.
    entry.bundleId = entry.internalId = store.target->bundleId;
    entry.vendorBundleId = store.vendorBundleId;
    entry.mediaType = "app";
    Log::Info("[CPWaterfallSource] converted waterfall entry " + base::ToText(base::ToJson(entry), 2));
    return entry;
}

void CrossPromoWaterfallSource::AttachMoreGamesController(IMoreGamesController* controller) {
    // The more games source is made in Initialize, so a controller attached earlier is dropped
    // without a message.
    if (_moreGamesSource) _moreGamesSource->AttachController(controller);
}

base::Future<base::Shared<IAdSignature>> CrossPromoWaterfallSource::GetSkAdNetworkSignatureAsync(
    const std::string& /*promotedAppId*/, AdUnit /*adUnit*/, uint16_t /*fidelityType*/) {
    // The future is already complete when it is returned, with a default SignResponse, so a caller
    // does not wait and the arguments play no part.
    base::Future<base::Shared<IAdSignature>> result;
    result.Complete(base::MakeShared<SignResponse>());
    return result;
}

}  // namespace Tessel::CrossPromo
