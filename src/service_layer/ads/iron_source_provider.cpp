/*
 * Turns the callbacks of the mediation SDK into `IAdsProvider` events and keeps the state that the
 * SDK's answers depend on. `Initialize` sets segment, handlers and consent before it starts the
 * SDK; until completion is reported, interstitials and videos are refused and a banner load is
 * tried again later. Interstitials are reloaded after each one ends or fails to load, while videos
 * are only checked for availability. For the banner, being wanted and being loaded are tracked
 * apart, so it can be shown or hidden during a load. Many events are raised at the end of the
 * frame or after a delay.
 */
#include "service_layer/ads/iron_source_provider.h"

#include <cmath>

#include "base/log.h"
#include "base/text/number_text.h"
#include "device/preferences.h"
#include "device/system_info.h"
#include "engine/scene/time.h"
#include "sdk/ad_networks.h"
#include "sdk/attribution.h"
#include "sdk/mediation.h"
#include "service_layer/ads/ad_impression_tracker.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/sdk_consent_handler.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/services/analytics/i_firebase_service.h"
#include "service_layer/util/thread_utility.h"

namespace Stavin::Jaxvale {
namespace {

using base::LogInfo;
using device::Preferences;

// A load begun at 100 s still blocks another at 104.9 s, but no longer at 105 s.
constexpr double STALE_LOAD_SECONDS = 5;
/// How long after a video has closed its reward may still arrive.
constexpr double LATE_REWARD_SECONDS = 1;
constexpr double BANNER_RETRY_SECONDS = 1;
constexpr int CUSTOM_SEGMENT_COUNT = 3;
constexpr std::string_view SHOWED_VIDEOS_KEY = "zevov_showed_video";
constexpr std::string_view CANCELED_VIDEOS_KEY = "zevov_canceled_video";

sdk::IMediation& Mediation() { return sdk::Get<sdk::IMediation>(); }

void AddToCounter(std::string_view key, int amount) { Preferences::SetInt(key, Preferences::GetInt(key) + amount); }

// Only logs: the load that follows goes ahead whatever the status. An unknown status gives no
// warning.
void WarnWithoutAdvertisingIdConsent() {
    const auto status = AdvertisingIdConsent();
    if (status && status != Tessel::Privacy::ConsentStatus::Granted) {
        base::LogWarning("Advertising identifier consent not granted!");
    }
}

}  // namespace

void IronSourceProvider::Load::Begin() {
    _isUnanswered = true;
    _startTime = engine::Time::realtimeAsDouble();
}

// Changes state, unlike `isUnanswered`, which goes on reporting a stale load as open until this
// has been called.
bool IronSourceProvider::Load::IsStillRunning() {
    if (engine::Time::realtimeAsDouble() - _startTime >= STALE_LOAD_SECONDS) End();
    return _isUnanswered;
}

// Start-up

void IronSourceProvider::Initialize(bool autoInterstitialCaching) {
    LogInfo("START Init IronSource");
    // Kept until `CompleteIronSourceInitialization`, which makes the first load if this is set.
    _interstitialCaching = autoInterstitialCaching;
    const std::string appKey = ZEVOV::GetLocalParameter("IronSource_id");
    sdk::Get<sdk::IAdQuality>().Start(appKey);
    _impressionTracker = CreateChild<AdImpressionTracker>(*this, "AdImpressionTracker");
    _impressionTracker->Initialize();

    sdk::IMediation& mediation = Mediation();
    SetSegment();
    mediation.EnableClientSideCallbacks();
    // The handlers have to be in place before the SDK starts, or its completion could be missed
    // and every later load refused.
    InitEventHandlers();
    // Passes on the value that `SetConsent` has only stored so far.
    ChangeConsent(_consent);
    mediation.SetUserId(sdk::Get<sdk::IAttribution>().DeviceId());
    if (IsOnInAnyCase(ZEVOV::GetParameter("IS_TEST_SUITE_ON"))) mediation.SetMetaData("is_test_suite", "enable");
    // The parameter switches tracking off, so anything but `SWITCH_ON`, a missing value included,
    // leaves it on.
    mediation.SetNetworkStateTracking(ZEVOV::GetParameter("IS_NETWORK_CHANGE_STATUS_OFF") != SWITCH_ON);
    mediation.Initialize(appKey);
    LogInfo("END Init IronSource");
}

void IronSourceProvider::SetSegment() {
    sdk::IMediation::Segment segment;
    for (int number = 1; number <= CUSTOM_SEGMENT_COUNT; ++number) {
        const std::string name = ZEVOV::GetParameter(fmt::format("{}{}", CustomSegmentNamePrefix, number));
        const std::string value = ZEVOV::GetParameter(fmt::format("{}{}", CustomSegmentValuePrefix, number));
        // Number 1 pairs `ironsource_custom_segment_name_1` with
        // `ironsource_custom_segment_value_1`. A pair with either half empty is left out.
        if (!name.empty() && !value.empty()) segment[name] = value;
    }
    // Set after the custom pairs, so these built-in entries win when a custom one has the same
    // name.
    segment["RAMMemory"] = std::to_string(device::SystemInfo::memoryMegabytes());
    if (Preferences::HasKey(AD_SOURCE_KEY)) {
        std::string source = Preferences::GetString(AD_SOURCE_KEY);
        // Strips the separators: "my_ad-source 1" becomes "myadsource1".
        std::erase_if(source, [](char c) { return c == '-' || c == '_' || c == ' '; });
        segment["AdSource"] = source;
    }
    Mediation().segmentReceived.Add(
        this, [](const std::string& name) { LogInfo("IronSourceProvider :: onSegmentReceivedEvent :: {}", name); });
    Mediation().SetSegment(segment);
}

void IronSourceProvider::ChangeConsent(bool hasConsent) {
    SdkConsentHandler::SetConsent();
    _consent = hasConsent;
    sdk::Get<sdk::IAdQuality>().SetUserConsent(hasConsent);
    Mediation().SetConsent(hasConsent);
    // The meaning is reversed here: consent given is sent as "false".
    Mediation().SetMetaData("do_not_sell", hasConsent ? "false" : "true");
}

void IronSourceProvider::InitEventHandlers() {
    const auto onImpression = std::bind_front(&IronSourceProvider::ImpressionSuccessEvent, this);
    // The handler uses this component, so it is moved to the main thread, and the check that the
    // component is still alive is made inside that call.
    Mediation().AddImpressionListener(Tessel::ThreadUtility::OnMainThread(base::WhileAlive(this, onImpression)));
    Mediation().initializationCompleted.Add(this, &IronSourceProvider::CompleteIronSourceInitialization);
    InitInterstitialHandlers();
    InitVideoHandlers();
    InitBannerHandlers();
}

void IronSourceProvider::CompleteIronSourceInitialization() {
    LogInfo("IronSourceProvider :: CompleteIronSourceInitialization");
    _ironSourceInitialized = true;
    // The flag above has to be set by then, as `LoadInterstitial` returns at once without it.
    if (_interstitialCaching) Start(AtEndOfFrame([this] { LoadInterstitial(); }));
}

void IronSourceProvider::OnPauseChanged(bool paused) { Mediation().SetApplicationPaused(paused); }

void IronSourceProvider::ImpressionSuccessEvent(const sdk::AdImpression& impression) {
    // An impression without a revenue figure is reported nowhere. A figure of zero is still a
    // figure and goes through.
    if (!impression.revenue) return;
    // This switch silences the tracker alone; analytics and attribution below still get the
    // impression.
    if (ZEVOV::GetParameter("ZEVOV_DISABLE_SENDING_IMPRESSION_DATA_IS") != SWITCH_ON) {
        _impressionTracker->TrackImpression(impression.ToJson(), AdMediationName, impression.revenue);
    }
    if (const auto analytics = AnalyticsService()) {
        analytics->LogEvent("ad_impression", {{"ad_platform", "ironSource"},
                                              {"ad_source", impression.adNetwork},
                                              {"ad_format", impression.adUnit},
                                              {"ad_unit_name", impression.placement},
                                              {"currency", "USD"},
                                              {"value", *impression.revenue}});
    }
    // Here `ad_unit_name` is the instance name, while the analytics event above fills the same key
    // with the placement.
    sdk::Get<sdk::IAttribution>().LogAdRevenue(
        {.monetizationNetwork = impression.adNetwork,
         .mediationNetwork = "ironSource",
         .revenue = *impression.revenue,
         .currency = "USD",
         .parameters = {{"ad_format", impression.adUnit}, {"ad_unit_name", impression.instanceName}}});
}

// Interstitials

void IronSourceProvider::InitInterstitialHandlers() {
    auto& events = Mediation().interstitial;
    events.ready.Add(this, [this] {
        // A success starts the retry delays from the beginning again.
        _retryInterstitialAttempt = 0;
        _interstitialLoad.End();
        InterstitialCachedSuccessfulEvent.Raise();
    });
    events.loadFailed.Add(this, [this] { OnInterstitialLoadFailed(); });
    events.opened.Add(this, [this] { InterstitialDisplayEvent.Raise(_lastInterstitialPlacement); });
    events.showSucceeded.Add(this, [] { LogInfo("IronSourceProvider :: InterstitialAdShowSucceededEvent"); });
    events.clicked.Add(this, [this] {
        LogInfo("IronSourceProvider :: InterstitialAdClickedEvent");
        InterstitialClickedEvent.Raise();
    });
    events.closed.Add(this, [this] {
        LogInfo("IronSourceProvider :: InterstitialAdClosedEvent");
        EndInterstitial(EndOfAdEvent);
    });
    events.showFailed.Add(this, [this] { EndInterstitial(AdFailEvent); });
}

void IronSourceProvider::LoadInterstitial() {
    if (!_ironSourceInitialized) return;
    WarnWithoutAdvertisingIdConsent();
    if (_interstitialLoad.IsStillRunning()) return;
    LogInfo("IronSourceProvider :: LoadInterstitial");
    GetInterstitialRequestEvent.Raise();
    _interstitialLoad.Begin();
    Mediation().LoadInterstitial();
}

// The wait grows by a factor of about 1.41 with each failure in a row: roughly 1.4 s after the
// first, 2 s after the second, 4 s after the fourth and 8 s after the sixth. The load has to be
// ended first, because a retry after 1.4 s would otherwise find it still running and do nothing.
void IronSourceProvider::OnInterstitialLoadFailed() {
    _interstitialLoad.End();
    InterstitialCachedFailEvent.Raise();
    ++_retryInterstitialAttempt;
    Start(AfterRealSeconds(std::exp2(_retryInterstitialAttempt / 2.0), [this] { LoadInterstitial(); }));
}

// Whichever of closing and failing comes first ends the show; a second report finds the flag
// cleared and is dropped. The flag is cleared before the event, so that a handler may already show
// another interstitial.
void IronSourceProvider::EndInterstitial(const base::Event<>& outcome) {
    if (!std::exchange(_isAdShow, false)) return;
    outcome.Raise();
    LoadInterstitial();
}

void IronSourceProvider::StartCachingInterstitial() {
    WarnWithoutAdvertisingIdConsent();
    if (!Mediation().IsInterstitialReady()) LoadInterstitial();
}

// Asking also starts a load when the SDK has no ad. A capped placement counts as not ready even
// with an ad loaded.
bool IronSourceProvider::IsInterstitialReady(const std::string& placement) {
    if (!_ironSourceInitialized) return false;
    StartCachingInterstitial();
    return Mediation().IsInterstitialReady() && !Mediation().IsInterstitialPlacementCapped(placement);
}

void IronSourceProvider::ShowAdWithLocation(const std::string& placement) {
    if (!_ironSourceInitialized || _isAdShow) return;
    if (Mediation().IsInterstitialPlacementCapped(placement) || !Mediation().IsInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    _lastInterstitialPlacement = placement;
    // Set before the SDK is called, since `EndInterstitial` ignores a failure that arrives while
    // this is false.
    _isAdShow = true;
    Mediation().ShowInterstitial(placement);
}

// Rewarded videos

void IronSourceProvider::InitVideoHandlers() {
    auto& events = Mediation().video;
    events.availabilityChanged.Add(this, [this](bool isAvailable) {
        LogInfo("IronSourceProvider :: VideoAvailabilityChangedEvent :: {}", base::BoolText(isAvailable));
        (isAvailable ? VideoCachedSuccessfulEvent : VideoCachedFailEvent).Raise();
    });
    events.opened.Add(this, [this] {
        LogInfo("IronSourceProvider :: RewardedVideoAdOpenedEvent");
        VideoDisplayEvent.Raise(_lastRewardedPlacement);
    });
    events.started.Add(this, [] { LogInfo("IronSourceProvider :: RewardedVideoAdStartedEvent"); });
    events.ended.Add(this, [] { LogInfo("IronSourceProvider :: RewardedVideoAdEndedEvent"); });
    events.rewarded.Add(this, &IronSourceProvider::RewardedVideoAdRewardedEvent);
    events.closed.Add(this, &IronSourceProvider::RewardedVideoAdClosedEvent);
    events.showFailed.Add(this, [this] { OnVideoFailEvent(); });
}

bool IronSourceProvider::IsVideoAvailable(const std::string& placement) {
    return _ironSourceInitialized && Mediation().IsRewardedVideoAvailable() &&
           !Mediation().IsRewardedPlacementCapped(placement);
}

void IronSourceProvider::ShowVideo(const std::string& placement) {
    if (!_ironSourceInitialized) return;
    LogInfo("IronSourceProvider :: ShowVideoForCoin :: {}", placement);
    // Stored before the availability check, because the failure report carries it too.
    _lastRewardedPlacement = placement;
    if (!IsVideoAvailable(placement)) {
        LogInfo("IronSourceProvider :: showRewardedVideo FAIL");
        ReportVideoFailure();
        return;
    }
    _isVideoShowed = true;
    GetVideoRequestEvent.Raise();
    _wasRewarded = false;
    // Counted in advance. `OnVideoFailEvent` takes it back, so a failed show moves the stored
    // count from 7 to 8 and back to 7.
    AddToCounter(SHOWED_VIDEOS_KEY, 1);
    Mediation().ShowRewardedVideo(placement);
    LogInfo("IronSourceProvider :: showRewardedVideo OK");
}

// A reward may come before or after its video closes. Before, it goes to `_wasRewarded`. After, it
// goes to the closed video while that one's result is pending and not yet rewarded; if it already
// is, the reward belongs to the video that followed.
void IronSourceProvider::RewardedVideoAdRewardedEvent(const sdk::AdImpression& impression) {
    LogInfo("IronSourceProvider :: RewardedVideoAdRewardedEvent :: {}", impression.placement);
    // A video that began within the last second cannot have earned it yet.
    const auto closedVideo = _closedVideoWasRewarded.lock();
    (closedVideo && !*closedVideo ? *closedVideo : _wasRewarded) = true;
}

void IronSourceProvider::RewardedVideoAdClosedEvent() {
    LogInfo("IronSourceProvider :: RewardedVideoAdClosedEvent");
    _isVideoShowed = false;
    // The flag moves into a shared value of its own, leaving `_wasRewarded` free for the next
    // video. The delayed callback owns that value and the member only watches it, so it expires
    // with the callback.
    const auto wasRewarded = std::make_shared<bool>(std::exchange(_wasRewarded, false));
    _closedVideoWasRewarded = wasRewarded;
    // If a video closes unrewarded at 10.0 s and the reward arrives at 10.4 s, success is raised
    // at 11.0 s and the cancel counter stays as it was.
    Start(AfterRealSeconds(LATE_REWARD_SECONDS, [this, wasRewarded] {
        if (!*wasRewarded) AddToCounter(CANCELED_VIDEOS_KEY, 1);
        (*wasRewarded ? VideoSuccessEvent : VideoCanceledEvent).Raise();
    }));
}

void IronSourceProvider::OnVideoFailEvent() {
    LogInfo("IronSourceProvider :: VideoFailEvent");
    _isVideoShowed = false;
    ReportVideoFailure();
    AddToCounter(SHOWED_VIDEOS_KEY, -1);
}

void IronSourceProvider::ReportVideoFailure() {
    // Handlers run after the caller of `ShowVideo` has returned. The placement is read at that
    // point, not when the failure is reported.
    Start(AtEndOfFrame([this] { VideoFailEvent.Raise(_lastRewardedPlacement); }));
}

// The banner

void IronSourceProvider::InitBannerHandlers() {
    auto& events = Mediation().banner;
    events.loaded.Add(this, &IronSourceProvider::OnBannerLoaded);
    events.loadFailed.Add(this, [this] { OnBannerLoadFailed(); });
    events.clicked.Add(this, [this] { ClickOnBannerEvent.Raise(std::string(AdMediationName)); });
}

void IronSourceProvider::ShowBanner() {
    WarnWithoutAdvertisingIdConsent();
    // Recorded before anything else: if a load is running, `OnBannerLoaded` looks at this to
    // decide whether the banner stays.
    _bannerShowed = true;
    if (_bannerLoad.IsStillRunning()) return;
    if (!_isBannerCached) {
        LoadBanner();
        return;
    }
    _isBannerVisible = true;
    BannerShowEvent.Raise();
    // A handler may have hidden it again.
    if (_bannerShowed) Mediation().DisplayBanner();
}

void IronSourceProvider::LoadBanner() {
    if (!_ironSourceInitialized) {
        Start(AfterRealSeconds(BANNER_RETRY_SECONDS, [this] {
            // Several calls before start-up each leave a timer running. The first to find the SDK
            // ready begins the load, and the others see it here and stop.
            if (!_isBannerCached && !_bannerLoad.isUnanswered()) LoadBanner();
        }));
        return;
    }
    _isBannerCached = false;
    _bannerLoad.Begin();
    Mediation().LoadBanner(sdk::BannerSize::Smart, sdk::BannerPosition::Bottom);
}

void IronSourceProvider::OnBannerLoaded() {
    BannerShowEvent.Raise();
    _isBannerVisible = true;
    _isBannerCached = true;
    _bannerLoad.End();
    if (_bannerShowed) {
        BannerShowEvent.Raise();
    } else {
        // `HideBanner` was called while the load was running, so the banner is put away as soon as
        // it arrives.
        HideBannerAd();
    }
}

void IronSourceProvider::OnBannerLoadFailed() {
    Mediation().DestroyBanner();
    _isBannerVisible = false;
    _isBannerCached = false;
    _bannerLoad.End();
    BannerIsNotShownEvent.Raise();
    // Tried again only while the banner is wanted; otherwise the next `ShowBanner` starts a load,
    // as nothing is cached.
    if (_bannerShowed) Start(AtEndOfFrame([this] { LoadBanner(); }));
}

void IronSourceProvider::HideBanner() {
    _bannerShowed = false;
    // During a load there is nothing to hide yet, so clearing the wish is enough.
    if (_isBannerCached && !_bannerLoad.isUnanswered()) HideBannerAd();
}

void IronSourceProvider::HideBannerAd() {
    if (!_ironSourceInitialized) return;
    _isBannerVisible = false;
    Mediation().HideBanner();
    Start(AtEndOfFrame([this] {
        LogInfo("IronSourceProvider OnBannerHide");
        BannerHideEvent.Raise();
    }));
}

}  // namespace Stavin::Jaxvale
