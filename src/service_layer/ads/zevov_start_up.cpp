// The order in which the ad stack starts: services, consent, attribution, the optional waits, and then mediation.

#include "base/text/number_text.h"
#include "device/preferences.h"
#include "engine/assets/assets.h"
#include "engine/scene/waits.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/analytics_tracker.h"
#include "service_layer/ads/apps_flyer_provider.h"
#include "service_layer/ads/banner_mechanism.h"
#include "service_layer/ads/device_region_mechanism.h"
#include "service_layer/ads/interstitial_mechanism.h"
#include "service_layer/ads/iron_source_provider.h"
#include "service_layer/ads/jx_core_modules.h"
#include "service_layer/ads/rewarded_mechanism.h"
#include "service_layer/ads/tester_gui.h"
#include "service_layer/ads/whitelist_mechanism.h"
#include "service_layer/ads/zevov.h"
#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/analytics/i_firebase_crashlytics_service.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/game_services/i_game_services_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"
#include "service_layer/services/social/i_facebook_service.h"

namespace Stavin::Jaxvale {
namespace {

using Tessel::Core;
using Tessel::Log;
using Tessel::Facebook::IFacebookService;
using Tessel::Privacy::ConsentStatus;
using Tessel::Privacy::IConsentService;

constexpr std::string_view CONFIGURATION_RESOURCE = "Android/AndroidConfiguration";
// A missing key counts as 1. On a fresh install Initialize therefore reads 1 and writes 0, and
// from the next launch on it reads 0, which is no longer a first session.
constexpr std::string_view FIRST_SESSION_KEY = "ZEVOV_FIRST_SESSION";
// Used when the configured wait is not a readable number.
constexpr float DEFAULT_DEEP_LINK_SECONDS = 6;

// Only an exact match with SWITCH_ON counts; any other value leaves the switch off.
bool IsOnLocally(std::string_view key) { return ZEVOV::GetLocalParameter(key) == SWITCH_ON; }

// Attaches the module versions to crash reports. Without a crash service it does nothing, so
// callers need not check for one.
void ReportVersionsToCrashReporting() {
    const auto crashes = Core::GetService<Tessel::IFirebaseCrashlyticsService>();
    if (!crashes) return;
    crashes->SetCustomKey("ZEVOV Version", std::string(ZEVOV_VERSION));
    for (const auto& [module, version] : JXCoreModules::Modules()) crashes->SetCustomKey(module, version);
}

}  // namespace

void ZEVOV::Initialize() {
    // Comes first because later steps, such as InitAppsFlyer, look their keys up in
    // `_configuration`.
    LoadConfiguration();
    _interstitialMechanism = CreateChild<InterstitialMechanism>(*this, "InterstitialMechanism");
    _rewardedMechanism = CreateChild<RewardedMechanism>(*this, "RewardedMechanism");
    _whitelistMechanism = CreateChild<WhitelistMechanism>(*this, "WhitelistMechanism");
    _deviceRegionMechanism = CreateChild<DeviceRegionMechanism>(*this, "DeviceRegionMechanism");
    _analyticsTracker = CreateChild<AnalyticsTracker>(*this, "AnalyticsTracker");
    // Before mediation starts, so that a show which comes earlier also reports how it ended.
    SetAdEvents();
    // These may be the first use of the services, whose start can call back into the facade: all parts exist by now.
    _interstitialMechanism->Initialize();
    _rewardedMechanism->Initialize();

    // The answer is read before the key is overwritten and is kept in the field, because
    // ShouldWaitBeforeIS asks for it much later.
    _isFirstSession = device::Preferences::GetInt(FIRST_SESSION_KEY, 1) == 1;
    if (_isFirstSession) device::Preferences::SetInt(FIRST_SESSION_KEY, 0);

    InitGameCenter();
    // The core may be up already, and then its event has passed, so the handler is called
    // directly. The subscriptions below serve every later start and stop of the core.
    if (Core::IsInitialized()) OnCoreInitialization();
    Core::InitializationSucceeded.Add(this, &ZEVOV::OnCoreInitialization);
    Core::WillDeinitialize.Add(this, &ZEVOV::OnCoreDeinitialization);
}

void ZEVOV::LoadConfiguration() {
    // A missing resource reaches the reader as empty text and is not reported here. InitAppsFlyer
    // checks for the keys it needs and logs the error.
    _configuration = ReadPropertyList(engine::Assets::ReadResource(CONFIGURATION_RESOURCE).value_or(""));
}

// Passes the events of the two mechanisms on to the facade's own events. Those that analytics
// counts go through a lambda and the others straight through Relay. The lambdas use
// `_analyticsTracker`, so it has to exist before an ad event can arrive.
void ZEVOV::SetAdEvents() {
    InterstitialMechanism& interstitial = *_interstitialMechanism;
    Relay(this, interstitial.InterstitialCloseEvent, InterstitialCloseEvent);
    interstitial.InterstitialDisplayEvent.Add(this, [this](const std::string& placement) {
        _analyticsTracker->TrackDisplay(AdType::interstitial, placement);
        InterstitialDisplayEvent.Raise();
    });
    Relay(this, interstitial.InterstitialClickEvent, InterstitialClickEvent);
    Relay(this, interstitial.InterstitialFailEvent, InterstitialFailEvent);

    RewardedMechanism& rewarded = *_rewardedMechanism;
    rewarded.VideoCachedSuccessfulEvent.Add(this, [this] { _analyticsTracker->TrackFill(AdType::rewarded); });
    rewarded.VideoCanceledEvent.Add(this, [this] {
        VideoCancelEvent.Raise();
        _analyticsTracker->TrackFill(AdType::rewarded);
    });
    Relay(this, rewarded.VideoClickEvent, VideoClickEvent);
    Relay(this, rewarded.VideoSuccessEvent, VideoSuccessEvent);
    rewarded.VideoFailEvent.Add(this, [this](const std::string& placement) {
        _analyticsTracker->TrackAdFail(AdType::rewarded, placement);
        VideoFailEvent.Raise();
    });
    rewarded.VideoDisplayEvent.Add(this, [this](const std::string& placement) {
        _analyticsTracker->TrackDisplay(AdType::rewarded, placement);
        VideoDisplayEvent.Raise();
    });
}

// Passes the results of the game service's sign-in on to the facade's events. The status that
// comes with a failure is dropped.
void ZEVOV::InitGameCenter() {
    const auto games = Core::GetService<Tessel::IGameServicesService>();
    if (!games) return;
    games->LogInSuccessful.Add(this, [handlers = LoginInGCSuccessfullEvent] { handlers.Raise(); });
    games->LogInFailed.Add(this, [handlers = LoginInGCFailEvent](sdk::SignInStatus) { handlers.Raise(); });
}

// Runs at each start of the core. Every service is optional: a missing one skips its own block and
// leaves the rest to go on.
void ZEVOV::OnCoreInitialization() {
    Log::Info("ZEVOV :: OnCoreInitialization");
    if (const auto consent = Core::GetService<IConsentService>()) {
        consent->ConsentChanged.Add(this, &ZEVOV::OnConsentChanged);
    }
    if (const auto remote = RemoteConfigService()) {
        // Both outcomes are subscribed to before the fetch can begin below, so that a result which
        // comes at once is not missed.
        remote->RemoteConfigLoadingSucceeded.Add(this, [this] { OnFetchEnded(true); });
        remote->RemoteConfigLoadingFailed.Add(this, [this] { OnFetchEnded(false); });
        // If remote config is already initialized, its event has passed and the handler is called
        // directly; otherwise the event calls it.
        if (remote->IsRemoteConfigInitialized()) {
            OnFirebaseRemoteConfigInitializedSuccessfulEvent();
        } else {
            remote->FirebaseRemoteConfigInitializedSuccessful.Add(
                this, &ZEVOV::OnFirebaseRemoteConfigInitializedSuccessfulEvent);
        }
    }
    ReportVersionsToCrashReporting();
    // Covers consent that was given before this point. Later answers arrive through
    // OnConsentChanged, which runs the same check.
    CheckAndInitProviders();

    if (const auto social = Core::GetService<IFacebookService>()) {
        if (social->IsSdkInitialized()) {
            OnFbInitComplete();
        } else {
            social->SdkInitialized.Add(this, &ZEVOV::OnFbInitComplete);
        }
    }
}

void ZEVOV::OnCoreDeinitialization() {
    // OnCoreInitialization subscribes again at the next start. Without this removal each consent
    // change would then be handled twice.
    if (const auto consent = Core::GetService<IConsentService>()) consent->ConsentChanged.RemoveAll(this);
}

void ZEVOV::OnFirebaseRemoteConfigInitializedSuccessfulEvent() {
    const auto remote = RemoteConfigService();
    // Makes the handler run once per subscription. The result of the fetch below comes back
    // through OnFetchEnded.
    remote->FirebaseRemoteConfigInitializedSuccessful.RemoveAll(this);
    Log::Info("ZEVOV :: OnFirebaseRemoteConfigInitializedSuccessfulEvent");
    remote->FetchRemoteConfig();
}

// Success and failure both end the wait, so a failed fetch does not keep ads from starting.
void ZEVOV::OnFetchEnded(bool succeeded) {
    if (const auto remote = RemoteConfigService()) {
        remote->RemoteConfigLoadingSucceeded.RemoveAll(this);
        remote->RemoteConfigLoadingFailed.RemoveAll(this);
    }
    // Has to be set before RequestAdStart, which reads it and would otherwise go back to waiting
    // after a failed fetch.
    _hasFetchEnded = true;
    // Starts ads only if RequestAdStart was held back earlier. The exchange clears the flag, so
    // one fetch releases at most one waiting request.
    if (std::exchange(_isWaitingForFetch, false)) RequestAdStart();
    if (succeeded && GetParameter("TESTER_GUI_ON") == SWITCH_ON) CreateChild<TesterGUI>(*this, "TesterGUI");
}

void ZEVOV::OnFbInitComplete() {
    Core::GetService<IFacebookService>()->SdkInitialized.RemoveAll(this);
    FbInitComplete.Raise();
}

void ZEVOV::OnConsentChanged(Tessel::Privacy::ConsentType type) {
    Log::InfoFormat("ZEVOV :: OnConsentChanged type=>{0}", type);
    // Any type of consent triggers the whole check; the type itself is only logged.
    CheckAndInitProviders();
}

// Can run any number of times, since each step first checks whether its work is done. With consent
// still Unknown only the banner mechanism is created. Once an answer is there and the advertising
// ID is settled, a single pass creates AppsFlyer and requests the ad start.
void ZEVOV::CheckAndInitProviders() {
    const ConsentStatus status = ConsentStatusOf(AppsFlyerProvider::UsercentricsTemplateId);
    const bool isIdfaReady = CheckIfIdfaReady();
    Log::InfoFormat("ZEVOV :: CheckAndInitProviders :: GetConsentStatus=>{0}, IfIdfaReady=>{1} ", status, isIdfaReady);

    // A refusal is an answer too: the provider is still created, and InitAppsFlyer hands it the
    // refusal through SetConsent.
    if (status != ConsentStatus::Unknown && !_appsFlyer && isIdfaReady) InitAppsFlyer();
    if (!_bannerMechanism) InitBannerMechanism();
    // Has to follow InitAppsFlyer, which leaves `_appsFlyer` empty when the configuration lacks
    // its keys. Ads then do not start.
    if (_appsFlyer && isIdfaReady) RequestAdStart();
    _analyticsTracker->TrackNoTablet();
}

bool ZEVOV::CheckIfIdfaReady() const {
    // Ready at once when no popup is to be awaited. Otherwise there must be a definite status,
    // granted or not; a missing status counts as Unknown.
    return !_shouldWaitForAttPopup || AdvertisingIdConsent().value_or(ConsentStatus::Unknown) != ConsentStatus::Unknown;
}

void ZEVOV::InitAppsFlyer() {
    if (!_configuration.contains("appId") || !_configuration.contains("AppsFlyer_devKey")) {
        Log::ErrorFormat("Ads cannot start: {0} must be a property list with appId and AppsFlyer_devKey",
                         CONFIGURATION_RESOURCE);
        return;
    }
    Log::Info("ZEVOV :: InitAppsFlyer");
    _appsFlyer = CreateChild<AppsFlyerProvider>(*this, "AppsFlyerProvider");
    _appsFlyer->ReceivedConversionData.Add(this, [] {
        if (const auto data = ConversionData()) ReceivedConversionData.Raise(*data);
    });
    // The provider gets its consent before Initialize, so that it does not start without knowing
    // the answer.
    _appsFlyer->SetConsent(ConsentStatusOf(AppsFlyerProvider::UsercentricsTemplateId) == ConsentStatus::Granted);
    _appsFlyer->Initialize(GetAppId(), GetLocalParameter("AppsFlyer_devKey"));
    if (_customUserId) _appsFlyer->SetCustomUserId(*_customUserId);
}

void ZEVOV::InitBannerMechanism() {
    _bannerMechanism = CreateChild<BannerMechanism>(*this, "BannerMechanism");
    Relay(this, _bannerMechanism->BannerShown, BannerDisplayEvent);
}

// Starts the ad routine, or notes that it must wait for the remote config. It waits only when the
// service exists, the local switch is on, nothing is loaded and no fetch has ended. OnFetchEnded
// then calls it again.
void ZEVOV::RequestAdStart() {
    if (_adsInitialized) return;
    const auto remote = RemoteConfigService();
    _isWaitingForFetch =
        remote && IsOnLocally("initialize_after_remote_config") && !remote->IsRemoteConfigLoaded() && !_hasFetchEnded;
    if (!_isWaitingForFetch) Start(WaitBeforeInitAdsProvider());
}

base::Routine ZEVOV::WaitBeforeInitAdsProvider() {
    // Set before the first wait, so that a consent change during the waits does not start a second
    // routine.
    _adsInitialized = true;
    co_await engine::EndOfFrame();
    if (const auto seconds = ShouldWaitBeforeIS()) co_await engine::RealSeconds(*seconds);

    // `_appsFlyer` exists here, since the start is first requested only after its creation. If the
    // conversion data has not come by the end of the timed wait, its arrival starts mediation
    // instead.
    if (IsOnLocally("wait_for_deeplink") && !_appsFlyer->HasConversionData()) {
        _appsFlyer->ReceivedConversionData.Add(this, &ZEVOV::InitAds);
    } else {
        InitAds();
    }
}

// Gives the seconds to wait, or nothing when this is not the first session or deep links are not
// awaited. In a first session with the switch on, "2.5" gives 2.5 seconds, and text that is not a
// number gives 6.
std::optional<float> ZEVOV::ShouldWaitBeforeIS() const {
    if (!_isFirstSession || !IsOnLocally("wait_for_deeplink")) return std::nullopt;
    // Property lists that are in use have the misspelt key.
    const char* key = _configuration.contains("deeplink_wait_time") ? "deeplink_wait_time" : "deepling_wait_time";
    return base::TryParse<float>(GetLocalParameter(key)).value_or(DEFAULT_DEEP_LINK_SECONDS);
}

void ZEVOV::InitAds() {
    // InitAds may have been called by this very event, and later conversion data must not call it
    // again.
    _appsFlyer->ReceivedConversionData.Remove(this, &ZEVOV::InitAds);
    if (!Core::GetService<IConsentService>() || _initializationComplete) return;
    // Set before the event is raised, so that a handler which leads back here finds the work
    // already claimed.
    _initializationComplete = true;
    InitializationStartEvent.Raise();

    _adsProvider = CreateChild<IronSourceProvider>(*this, "IronSourceProvider");
    _adsProvider->SetConsent(ConsentStatusOf(IronSourceProvider::UsercentricsTemplateId) == ConsentStatus::Granted);
    _adsProvider->BannerShowEvent.Add(this, [this] {
        _analyticsTracker->TrackDisplay(AdType::banner, "");
        BannerDisplayEvent.Raise();
    });
    // The mechanisms and the banner handler are connected before Initialize, so that they hear
    // what the provider reports from its start on.
    if (_bannerMechanism) _bannerMechanism->SetAdsProvider(_adsProvider);
    _interstitialMechanism->SetAdsProvider(_adsProvider);
    _rewardedMechanism->SetAdsProvider(_adsProvider);
    _adsProvider->Initialize(!IsOnLocally("manual_interstitial_caching"));
}

}  // namespace Stavin::Jaxvale
