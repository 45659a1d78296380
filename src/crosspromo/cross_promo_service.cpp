/*
 * Runs the cross-promotion service: it starts and stops the parts, answers requests for ads and
 * processes impressions and clicks. OnInitialize reads the configuration, creates the waterfall
 * source by its type name and starts the controllers before the source, which reaches them through
 * a callback. Requests go to the unit's controller and yield nothing until `_isInitialized` is
 * set. An impression is offered to the handlers from the highest priority down until one takes it;
 * a click goes to one handler and ends in a future.
 */
#include "crosspromo/cross_promo_service.h"

#include <algorithm>
#include <stdexcept>

#include "base/reflection/type_builder.h"
#include "crosspromo/tracking/impression_and_click.h"
#include "service_layer/config/config.h"
#include "service_layer/core/core.h"
#include "service_layer/core/service_attributes.h"
#include "service_layer/log/log.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"
#include "service_layer/services/assets/i_assets_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/metadata/i_application_metadata_service.h"
#include "service_layer/util/reflection_utility.h"

namespace Tessel::CrossPromo {
namespace {

constexpr int CLICK_TARGET_PRIORITY = 100;
// Started in this order; stopped in the same.
constexpr std::array UNIT_ORDER{AdUnit::EmbeddedSquare, AdUnit::Banner,    AdUnit::Interstitial,
                                AdUnit::Rewarded,       AdUnit::MoreGames, AdUnit::InteractiveIcon};

// Turns a unit into its slot in `_controllers`. The bound is the length of UNIT_ORDER, six, so 0
// to 5 pass and 6 throws; a negative value becomes a huge size_t and throws too. A new unit must
// therefore be added to UNIT_ORDER.
size_t IndexOf(AdUnit adUnit) {
    const auto index = static_cast<size_t>(adUnit);
    if (index >= UNIT_ORDER.size())
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'adUnit')");
    return index;
}

}  // namespace

void CrossPromoService::Describe(base::TypeBuilder<CrossPromoService>& type) {
    type.Base<CoreService>()
        .Attribute(Requires<Assets::IAssetsService>())
        .Attribute(StartsAfter<Privacy::IConsentService, IAdvertisingIdService, IApplicationMetadataService>());
}

// The controllers are made once and outlast each start and stop, so GetAdUnitController has an
// object to return even before OnInitialize. Slots are chosen by the unit's value, so the order of
// these lines does not matter.
CrossPromoService::CrossPromoService() : _downloader(std::make_unique<AssetsDownloadManager>()) {
    _controllers[static_cast<size_t>(AdUnit::EmbeddedSquare)] = std::make_unique<EmbeddedSquareController>();
    _controllers[static_cast<size_t>(AdUnit::Interstitial)] = std::make_unique<InterstitialController>();
    _controllers[static_cast<size_t>(AdUnit::Banner)] = std::make_unique<BannerController>();
    _controllers[static_cast<size_t>(AdUnit::Rewarded)] = std::make_unique<RewardedController>();
    _controllers[static_cast<size_t>(AdUnit::MoreGames)] = std::make_unique<MoreGamesController>();
    _controllers[static_cast<size_t>(AdUnit::InteractiveIcon)] = std::make_unique<InteractiveIconsController>();
    _adFilter = std::make_unique<LocalAdFilter>();
    _clickTarget = std::make_unique<ClickTargetUsingV3Waterfall>(CLICK_TARGET_PRIORITY);
}

CrossPromoService::~CrossPromoService() = default;

void CrossPromoService::OnInitialize() {
    Log::Info("[CP] INITIALIZING");
    _config = Core::Config()->GetDeserializedPropertyTree<CrossPromoConfigNode>(CrossPromoConfigNode::CONFIG_KEY);
    // Without a section the defaults supply the download limit and store addresses, but the start
    // still ends below, because waterfallsSource is empty by default.
    if (!_config) _config = base::MakeShared<CrossPromoConfigNode>();
    _downloader->setMaximumActiveDownloads(_config->maximumConcurrentDownloads);
    AndroidStore::googlePlayWebUrl = _config->googlePlayWebUrl;
    AndroidStore::amazonAppstoreWebUrl = _config->amazonAppstoreWebUrl;
    if (_config->waterfallsSource.empty()) {
        Log::Error("Could not initialize Cross-Promotion service. The waterfall source is not set!");
        return;
    }
    const base::OwnedValue instance = ReflectionUtility::CreateInstance(_config->waterfallsSource);
    _waterfallsSource = ReflectionUtility::As<IWaterfallsSource>(instance);
    if (!_waterfallsSource) {
        Log::Error(
            "Could not initialize Cross-Promotion service. The waterfall source instance type is not assignable to "
            "IWaterfallsSource!");
        return;
    }
    // Set before the parts start, so their calls to GetAd or IsAdAvailable are no longer turned
    // away by the flag. The early returns above leave it false.
    _isInitialized = true;

    // Handlers are found by reflection, so a new IImpressionTarget type needs no entry here. Types
    // that yield no instance are skipped.
    for (const base::TypeInfo* type : ReflectionUtility::GetInheritingTypes(base::TypeOf<IImpressionTarget>())) {
        auto target = ReflectionUtility::As<IImpressionTarget>(ReflectionUtility::CreateInstance(type));
        if (!target) continue;
        _impressionTargets.push_back(target);
        target->Initialize();
    }
    // Highest priority first, and equal ones keep the order in which they were found: 10, 50, 10
    // becomes 50, 10, 10. Impression relies on this order.
    std::ranges::stable_sort(_impressionTargets, std::greater<>(),
                             [](const auto& target) { return target->Priority(); });
    _adFilter->Initialize();
    _clickTarget = std::make_unique<ClickTargetUsingV3Waterfall>(CLICK_TARGET_PRIORITY);
    _clickTarget->Initialize();
    for (const AdUnit unit : UNIT_ORDER) _controllers[static_cast<size_t>(unit)]->Initialize();
    // The source starts after the controllers, since from here on it can ask for one of them
    // through this callback.
    _waterfallsSource->Initialize([this](AdUnit unit) { return &GetAdUnitController(unit); });
    // Support for MoreGames is optional: a source without that interface still serves the other
    // units.
    if (auto* moreGamesSource = dynamic_cast<IMoreGamesWaterfallSource*>(_waterfallsSource.get())) {
        moreGamesSource->AttachMoreGamesController(
            dynamic_cast<IMoreGamesController*>(_controllers[static_cast<size_t>(AdUnit::MoreGames)].get()));
    } else {
        Log::Info("[CP] current waterfallSource does not support MoreGames");
    }
    // A source that someone put in place before the start keeps its place.
    if (!IAdSource::current) IAdSource::current = this;
}

void CrossPromoService::OnDeinitialize() {
    // Clears the global source only if it is this service, so one that was put in place by others
    // survives the stop.
    if (IAdSource::current.get() == this) IAdSource::current = nullptr;
    // The source stops first, because it works through the controllers that are stopped below.
    if (_waterfallsSource) _waterfallsSource->Deinitialize();
    if (!_isInitialized) return;
    for (const auto& target : _impressionTargets) target->Deinitialize();
    _impressionTargets.clear();
    // Puts a fresh, uninitialized handler in place instead of null, so Click can still dereference
    // `_clickTarget`.
    _clickTarget = std::make_unique<ClickTargetUsingV3Waterfall>(CLICK_TARGET_PRIORITY);
    for (const AdUnit unit : UNIT_ORDER) _controllers[static_cast<size_t>(unit)]->Deinitialize();
    _adFilter->Deinitialize();
    _downloader->StopAllDownloads();
    // From here GetAdUnitConfiguration answers with the built-in defaults.
    _config = nullptr;
    _isInitialized = false;
}

// The configuration lookup comes first, so an invalid unit throws here even while the service is
// not running.
bool CrossPromoService::IsAdAvailable(AdUnit adUnit) {
    return IsAdAvailable(adUnit, GetAdUnitConfiguration(adUnit).defaultPlacementIdentifier);
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) {
    if (placement.empty() || !_isInitialized) return false;
    return GetAdUnitController(adUnit).IsAdAvailableForPlacement(placement);
}

base::Shared<IAd> CrossPromoService::GetAd(AdUnit adUnit) {
    return GetAd(adUnit, GetAdUnitConfiguration(adUnit).defaultPlacementIdentifier);
}

base::Shared<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) {
    if (!_isInitialized) return nullptr;
    return GetAdUnitController(adUnit).GetAdForPlacement(placement);
}

// The list has exactly `count` elements, and those for which no ad was ready are null: asking for
// 3 with only two available gives two ads and a null. A negative count gives an empty list.
std::vector<base::Shared<IAd>> CrossPromoService::GetAdsInBulk(AdUnit adUnit, int count) {
    std::vector<base::Shared<IAd>> ads(static_cast<size_t>(std::max(count, 0)));
    for (auto& ad : ads) ad = GetAd(adUnit);
    return ads;
}

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
    return *_controllers[IndexOf(adUnit)];
}

// Usable at any time: before the start and after the stop it returns defaults. A reference into
// the loaded configuration should not be kept past OnDeinitialize, which lets go of the node.
const AdUnitConfiguration& CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
    static const CrossPromoConfigNode defaults;
    const CrossPromoConfigNode& node = _config ? *_config : defaults;
    switch (static_cast<AdUnit>(IndexOf(adUnit))) {
        case AdUnit::EmbeddedSquare: return node.embeddedSquareConfiguration;
        case AdUnit::Banner: return node.bannerConfiguration;
        case AdUnit::Interstitial: return node.interstitialConfiguration;
        case AdUnit::Rewarded: return node.rewardedConfiguration;
        case AdUnit::MoreGames: return node.moreGamesConfiguration;
        case AdUnit::InteractiveIcon: break;
    }
    return node.interactiveIconsConfiguration;
}

// With no filter the answer is false, so nothing passes unchecked.
bool CrossPromoService::CanShowAd(const AdFilterArgs& args) const { return _adFilter && _adFilter->CanShowAd(args); }

// The callback captures `this`, so the queue must not ask it after the service is destroyed.
std::shared_ptr<AdQueue> CrossPromoService::MakeQueue(const std::string& placement) {
    // The filter is asked from the queue's lock, on the main thread and on download callbacks alike.
    return std::make_shared<AdQueue>(placement, *_downloader, [this](const AdData& ad) {
        // The ad has one internal identifier, which is given to the filter as both the bundle id
        // and the numeric id.
        return CanShowAd({.bundleId = ad.internalIdentifier, .numericId = ad.internalIdentifier, .name = ad.name});
    });
}

void CrossPromoService::Start(base::Routine routine) { StartOnHost(std::move(routine)); }

void CrossPromoService::ExecuteImpression(AdUnit adUnit, DisplayedAdInfo adInfo, bool doAdvanceQueue) {
    Start(Impression(adUnit, std::move(adInfo), doAdvanceQueue));
}

// The arguments are taken by value because the routine can outlive its caller; references could
// dangle after the first co_await.
base::Routine CrossPromoService::Impression(AdUnit adUnit, DisplayedAdInfo adInfo, bool doAdvanceQueue) {
    try {
        // The queue moves on before tracking, so this happens even for an ad without tracking
        // addresses. If it throws, the impression is not tracked.
        if (doAdvanceQueue) GetAdUnitController(adUnit).AdvanceQueue(adInfo.placementIdentifier);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[cp] Unexpected error while processing impression.\n {0}.", error.what());
        co_return;
    }
    if (adInfo.impressionTrackingUrls.empty()) co_return;
    // The handlers may change while one of them works.
    const std::vector<base::Shared<IImpressionTarget>> targets = _impressionTargets;
    for (const auto& target : targets) {
        // A handler that throws counts as not having handled the impression, so the next one is
        // asked. Only a true result ends the search.
        bool handled = false;
        try {
            handled = co_await target->ExecuteImpression(adUnit, adInfo);
        } catch (const std::exception& error) {
            Log::WarningFormat("[cp] Error when processing impression.\n{0}", error.what());
        }
        if (handled) co_return;
    }
    Log::Warning("[cp] Could not find suitable target for impression!");
}

// Returns without waiting for the click; the caller learns from the future whether something was
// opened.
base::Future<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, DisplayedAdInfo adInfo) {
    base::Future<bool> result;
    Start(Click(adUnit, std::move(adInfo), result));
    return result;
}

base::Routine CrossPromoService::Click(AdUnit adUnit, DisplayedAdInfo adInfo, base::Future<bool> result) {
    bool opened = false;
    try {
        opened = co_await _clickTarget->ExecuteClick(adUnit, std::move(adInfo));
    } catch (const std::exception& error) {
        Log::WarningFormat("[cp] Error when processing click.\n{0}", error.what());
    }
    // Reached after an exception too, with `opened` still false. Without the catch above, a failed
    // click would leave the caller waiting on the future.
    result.Complete(opened);
}

}  // namespace Tessel::CrossPromo
