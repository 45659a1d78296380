/*
 * Forwards static calls to the mechanisms owned by a single persistent component. Most calls go
 * through Instance, which starts the facade on first use and gives an empty reference once the
 * component was destroyed, so callers test it before they touch a mechanism. Show calls also tell
 * the banner about fullscreen ads. Parameters come from remote config first and from the local
 * configuration second. Close destroys the component and resets the static state, which would
 * otherwise outlive it.
 */
#include "service_layer/ads/zevov.h"

#include "base/text/strings.h"
#include "engine/engine.h"
#include "sdk/phone_system.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/analytics_tracker.h"
#include "service_layer/ads/apps_flyer_provider.h"
#include "service_layer/ads/banner_mechanism.h"
#include "service_layer/ads/device_region_mechanism.h"
#include "service_layer/ads/fps_counter.h"
#include "service_layer/ads/interstitial_mechanism.h"
#include "service_layer/ads/iron_source_provider.h"
#include "service_layer/ads/rewarded_mechanism.h"
#include "service_layer/core/core.h"
#include "service_layer/log/log.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/game_services/i_game_services_service.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Stavin::Jaxvale {
namespace {

using Tessel::Core;
using Tessel::Log;
using Tessel::Privacy::ConsentStatus;
using Tessel::Privacy::ConsentType;
using Tessel::Privacy::ConsentViewResult;
using Tessel::Privacy::IConsentService;

// Returns a future that is already complete and carries an error, so callers handle a missing
// service like a failed request.
base::Future<ConsentViewResult> NoConsentService() {
    base::Future<ConsentViewResult> result;
    result.Complete({.Error = "There is no consent service"});
    return result;
}

base::Future<ConsentViewResult> AskForConsent(ConsentType type) {
    const auto consent = Core::GetService<IConsentService>();
    return consent ? consent->AskForConsentAsync(type) : NoConsentService();
}

}  // namespace

void ZEVOV::StartZEVOV() {
    // Besides a running facade, a destroyed one and a quitting engine also block the start, so a
    // late call during shutdown creates no new object.
    if (_wasDestroyed || _instance || engine::Engine::isQuitting()) return;
    const auto host = engine::SceneObject::Create("ZEVOV");
    host->MarkPersistent();
    _instance = host->AddComponent<ZEVOV>();
    // Runs after _instance is set. Static calls made during Initialize then find the facade, where
    // an empty _instance would make them create a second one.
    _instance->Initialize();
}

base::Ref<ZEVOV> ZEVOV::Instance() {
    StartZEVOV();
    return _wasDestroyed ? nullptr : _instance;
}

// The events are static and keep their subscribers when the component goes, so each is cleared by
// hand. A new event must be added here as well. ReceivedConversionData is cleared apart because
// its type differs from that of the list.
void ZEVOV::Close() {
    if (_instance) _instance->object().DestroyImmediate();
    // Must follow the destruction, since OnDispose sets this flag to true. Reset earlier, it would
    // be set again and the facade could not restart.
    _wasDestroyed = false;
    _initializationComplete = false;
    ReceivedConversionData.Clear();
    for (base::Event<>* event :
         {&VideoSuccessEvent, &VideoFailEvent, &VideoCancelEvent, &VideoDisplayEvent, &VideoClickEvent,
          &InterstitialCloseEvent, &InterstitialDisplayEvent, &InterstitialClickEvent, &InterstitialFailEvent,
          &BannerDisplayEvent, &InitializationStartEvent, &BackFromBackgroundEvent, &FbInitComplete,
          &LoginInGCSuccessfullEvent, &LoginInGCFailEvent, &LoggedOutGC}) {
        event->Clear();
    }
}

// An empty remote value counts as absent: remote "" with local "5" gives "5".
std::string ZEVOV::GetParameter(std::string_view key) {
    std::string remote = GetRemoteParameter(key);
    return remote.empty() ? GetLocalParameter(key) : remote;
}

std::string ZEVOV::GetLocalParameter(std::string_view key) {
    const auto self = Instance();
    if (!self) return "";
    const auto found = self->_configuration.find(key);
    return found == self->_configuration.end() ? "" : found->second;
}

// Reads the service directly and does not start the facade, unlike GetLocalParameter.
std::string ZEVOV::GetRemoteParameter(std::string_view key) {
    const auto remote = _wasDestroyed ? nullptr : RemoteConfigService();
    const std::string* value = remote ? remote->RemoteConfig().Find(std::string(key)) : nullptr;
    return value ? *value : "";
}

// Only logs a warning when either status is unknown; the calling ad request goes on regardless.
void ZEVOV::CheckIfConsentDefined() {
    if (ConsentStatusOf(IronSourceProvider::UsercentricsTemplateId) == ConsentStatus::Unknown ||
        AdvertisingIdConsent() == ConsentStatus::Unknown) {
        Log::Warning(UndefinedConsentMessage);
    }
}

bool ZEVOV::IsInterstitialReady(const std::string& placement) {
    if (!Instance()) return false;
    CheckIfConsentDefined();
    return _instance->_interstitialMechanism->IsInterstitialReady(placement);
}

bool ZEVOV::IsRewardedReady(const std::string& placement, bool withCP) {
    if (!Instance()) return false;
    CheckIfConsentDefined();
    return _instance->_rewardedMechanism->IsRewardedReady(placement, withCP);
}

bool ZEVOV::IsRewardedShowed() { return Instance() && _instance->_rewardedMechanism->IsRewardedShowed(); }

// Readiness decides only whether the banner is told of a fullscreen ad. The show request goes to
// the mechanism either way.
void ZEVOV::ShowInterstitial(const std::string& placement) {
    if (!Instance()) return;
    if (IsInterstitialReady(placement) && _instance->_bannerMechanism)
        _instance->_bannerMechanism->FullscreenAdShowed();
    _instance->_interstitialMechanism->ShowInterstitial(placement);
}

void ZEVOV::ShowRewarded(const std::string& placement) {
    if (!Instance()) return;
    // Passing true lets this check load a missing cross-promotion video before the show.
    if (IsRewardedReady(placement, true) && _instance->_bannerMechanism)
        _instance->_bannerMechanism->FullscreenAdShowed();
    _instance->_rewardedMechanism->ShowRewarded(placement);
}

void ZEVOV::ShowBanner() {
    if (!Instance()) return;
    CheckIfConsentDefined();
    if (_instance->_bannerMechanism) _instance->_bannerMechanism->ShowBanner();
}

void ZEVOV::HideBanner() {
    if (Instance() && _instance->_bannerMechanism) _instance->_bannerMechanism->HideBanner(true);
}

void ZEVOV::ShowMoreGames() {
    if (!Instance()) return;
    const auto ad = Tessel::CrossPromo::IAdSource::Request(Tessel::CrossPromo::AdUnit::MoreGames);
    // Stored before the null check, so a failed request also replaces the previous ad. The shared
    // reference keeps the new ad alive after this method returns.
    _instance->_currentlyDisplayedMoreGames = ad;
    if (!ad) return;
    // The banner subscribes before Show, so it cannot miss an event raised during that call.
    if (BannerMechanism* banner = _instance->_bannerMechanism.get()) {
        ad->Shown.Add(banner, &BannerMechanism::MoreGamesShowed);
        ad->Hidden.Add(banner, &BannerMechanism::AfterMoreGames);
    }
    ad->Show();
}

void ZEVOV::StartCachingInterstitial() {
    if (Instance()) _instance->_interstitialMechanism->StartCachingInterstitial();
}

void ZEVOV::TrackNoRewardedVideo(const std::string& placement) {
    if (Instance()) _instance->_analyticsTracker->TrackAdFail(AdType::rewarded, placement);
}

void ZEVOV::SetCustomUserId(const std::string& id) {
    if (!Instance()) return;
    // Kept as well as forwarded, because _appsFlyer may not exist yet.
    _instance->_customUserId = id;
    if (_instance->_appsFlyer) _instance->_appsFlyer->SetCustomUserId(id);
}

// Tests _instance directly, so asking does not start the facade.
bool ZEVOV::HasConversionData() {
    return _instance && _instance->_appsFlyer && _instance->_appsFlyer->HasConversionData();
}

std::optional<base::Json> ZEVOV::ConversionData() {
    return HasConversionData() ? _instance->_appsFlyer->ConversionData() : std::nullopt;
}

// Asks at most once for each facade instance. A parameter of "false", in whatever case, returns
// before the flag is set, so a later call can still ask; a missing parameter does not stop the
// request. A denied status uses up the one attempt without asking.
void ZEVOV::SetReviewMode(bool reviewMode) {
    if (!reviewMode || !Instance() || _instance->_reviewPopupShowed) return;
    if (base::EqualsIgnoreCase(GetParameter("ZEVOV_SHOW_IDFA_POPUP"), "FALSE")) return;
    _instance->_reviewPopupShowed = true;
    if (AdvertisingIdConsent() == ConsentStatus::Denied) return;
    // With no consent service the future already holds an error, which ends up in the same log
    // line.
    AskForConsent(ConsentType::AdvertisingIdentifier).Then(_instance.get(), [](const ConsentViewResult& result) {
        if (!result.Error.empty()) Log::ErrorFormat("ZEVOV :: SetReviewMode :: {0}", result.Error);
    });
}

base::Future<ConsentViewResult> ZEVOV::ShowConsent() { return AskForConsent(ConsentType::All); }

base::Future<ConsentViewResult> ZEVOV::OpenConsentManagement() {
    const auto consent = Core::GetService<IConsentService>();
    return consent ? consent->OpenConsentManagementAsync() : NoConsentService();
}

std::string ZEVOV::GetDeviceRegion() {
    return Instance() ? _instance->_deviceRegionMechanism->GetDeviceLocalization() : "";
}

// Needs no running facade, so it starts none and only checks that none was destroyed.
void ZEVOV::ShowWifiSettings() {
    if (!_wasDestroyed) sdk::Get<sdk::IPhoneSystem>().OpenWifiSettings();
}

// Does nothing until the facade has been started by another call.
void ZEVOV::GameCenterLogIn() {
    if (!_instance) return;
    if (const auto games = Core::GetService<Tessel::IGameServicesService>()) games->LogIn();
}

bool ZEVOV::GameCenterIsSignedIn() {
    const auto games = _instance ? Core::GetService<Tessel::IGameServicesService>() : nullptr;
    return games && games->IsLoggedIn();
}

// The stored object marks that a counter is up, which limits the facade to one at a time.
void ZEVOV::ShowFPSCounter(float x, float y) {
    if (!Instance() || _instance->_fpsCounterObject) return;
    _instance->_fpsCounterObject = engine::SceneObject::Create("fpsCounter");
    _instance->_fpsCounterObject->AddComponent<FPSCounter>()->SetPosition(x, y);
}

void ZEVOV::HideFPSCounter() {
    // The exchange empties the reference along with the destruction, so the next ShowFPSCounter
    // can create a new counter.
    if (_instance && _instance->_fpsCounterObject) std::exchange(_instance->_fpsCounterObject, nullptr)->Destroy();
}

// Raises the event only on a change from paused to running. A first call with false finds
// _isPaused already false and raises nothing.
void ZEVOV::OnPauseChanged(bool paused) {
    if (std::exchange(_isPaused, paused) && !paused) BackFromBackgroundEvent.Raise();
}

}  // namespace Stavin::Jaxvale
