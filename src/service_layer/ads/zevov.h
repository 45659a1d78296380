#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/future.h"
#include "base/json.h"
#include "engine/scene/component.h"
#include "service_layer/ads/ad_parameters.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel {
class ServiceLayer;
}

namespace Tessel::CrossPromo {
class IAd;
}

namespace Stavin::Jaxvale {

class AnalyticsTracker;
class AppsFlyerProvider;
class BannerMechanism;
class DeviceRegionMechanism;
class IAdsProvider;
class InterstitialMechanism;
class RewardedMechanism;
class WhitelistMechanism;

/// The game's door to advertising. It starts attribution and then mediation as consent allows, and routes each show
/// to mediation or to cross-promotion. Its first use starts it; once its object is destroyed, every call is harmless.
class ZEVOV : public engine::Component {
public:
    static constexpr std::string_view UndefinedConsentMessage =
        "Consent is undefined! Configure the Consent Config Node.";
    static constexpr std::string_view providerTag = "IS";

    // A rewarded show ends in exactly one of the first three.
    static inline base::Event<> VideoSuccessEvent;
    static inline base::Event<> VideoFailEvent;
    static inline base::Event<> VideoCancelEvent;
    static inline base::Event<> VideoDisplayEvent;
    static inline base::Event<> VideoClickEvent;
    static inline base::Event<> InterstitialCloseEvent;
    static inline base::Event<> InterstitialDisplayEvent;
    static inline base::Event<> InterstitialClickEvent;
    static inline base::Event<> InterstitialFailEvent;
    static inline base::Event<> BannerDisplayEvent;
    /// Raised once, when mediation begins to start.
    static inline base::Event<> InitializationStartEvent;
    static inline base::Event<const base::Json&> ReceivedConversionData;
    static inline base::Event<> BackFromBackgroundEvent;
    static inline base::Event<> FbInitComplete;
    // These two reach only those who subscribed before the start.
    static inline base::Event<> LoginInGCSuccessfullEvent;
    static inline base::Event<> LoginInGCFailEvent;
    /// Never raised: the game services have no way to sign out.
    static inline base::Event<> LoggedOutGC;

    /// Creates the facade's persistent object, once.
    static void StartZEVOV();
    /// Starts the facade when it has not started. Empty once it is destroyed.
    static base::Ref<ZEVOV> Instance();
    /// True from the moment at which mediation begins to start.
    static bool InitializationComplete() { return _initializationComplete; }

    /// The remote value when there is one, else the property list's, else empty.
    static std::string GetParameter(std::string_view key);
    static std::string GetLocalParameter(std::string_view key);
    static std::string GetRemoteParameter(std::string_view key);
    static std::string GetAppId() { return GetLocalParameter("appId"); }

    static bool IsInterstitialReady(const std::string& placement);
    /// `withCP` lets the check load a missing cross-promotion video.
    static bool IsRewardedReady(const std::string& placement, bool withCP);
    /// True while mediation shows a video.
    static bool IsRewardedShowed();
    static void ShowInterstitial(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static void ShowBanner();
    static void HideBanner();
    static void ShowMoreGames();
    static void StartCachingInterstitial();
    /// Reports to analytics that a video could not be offered.
    static void TrackNoRewardedVideo(const std::string& placement);

    static void SetCustomUserId(const std::string& id);
    /// True once attribution has answered, failed or timed out.
    static bool HasConversionData();
    static std::optional<base::Json> ConversionData();

    /// In review mode, asks once for consent to the advertising identifier.
    static void SetReviewMode(bool reviewMode);
    static base::Future<Tessel::Privacy::ConsentViewResult> ShowConsent();
    static base::Future<Tessel::Privacy::ConsentViewResult> OpenConsentManagement();

    /// Two letters; empty when the country is not known.
    static std::string GetDeviceRegion();
    static void ShowWifiSettings();
    static void GameCenterLogIn();
    static bool GameCenterIsSignedIn();
    static void GameCenterLogOut() {}
    /// At fractions of the screen, from its top left corner. A counter that is up stays where it is.
    static void ShowFPSCounter(float x, float y);
    static void HideFPSCounter();

    void OnPauseChanged(bool paused) override;

private:
    friend class Tessel::ServiceLayer;

    static void Close();
    static void CheckIfConsentDefined();
    void OnDispose() override { _wasDestroyed = true; }

    // The steps of the start, in their order. They are in zevov_start_up.cpp.
    void Initialize();
    void LoadConfiguration();
    void SetAdEvents();
    void InitGameCenter();
    void OnCoreInitialization();
    void OnCoreDeinitialization();
    void OnFirebaseRemoteConfigInitializedSuccessfulEvent();
    void OnFetchEnded(bool succeeded);
    void OnFbInitComplete();
    void OnConsentChanged(Tessel::Privacy::ConsentType type);
    void CheckAndInitProviders();
    bool CheckIfIdfaReady() const;
    void InitAppsFlyer();
    void InitBannerMechanism();
    void RequestAdStart();
    base::Routine WaitBeforeInitAdsProvider();
    /// The real seconds that a deep link is given to arrive, if it is waited for.
    std::optional<float> ShouldWaitBeforeIS() const;
    void InitAds();

    static inline base::Ref<ZEVOV> _instance;
    static inline bool _wasDestroyed = false;
    static inline bool _initializationComplete = false;

    AdParameters _configuration;
    base::Ref<IAdsProvider> _adsProvider;
    base::Ref<AppsFlyerProvider> _appsFlyer;
    base::Ref<AnalyticsTracker> _analyticsTracker;
    base::Ref<InterstitialMechanism> _interstitialMechanism;
    base::Ref<RewardedMechanism> _rewardedMechanism;
    base::Ref<BannerMechanism> _bannerMechanism;
    base::Ref<WhitelistMechanism> _whitelistMechanism;
    base::Ref<DeviceRegionMechanism> _deviceRegionMechanism;
    base::Ref<engine::SceneObject> _fpsCounterObject;
    base::Shared<Tessel::CrossPromo::IAd> _currentlyDisplayedMoreGames;
    std::optional<std::string> _customUserId;
    bool _isPaused = false;
    bool _isFirstSession = false;
    bool _shouldWaitForAttPopup = false;  ///< For platforms that prompt for the advertising identifier; not this one.
    bool _hasFetchEnded = false;
    bool _isWaitingForFetch = false;
    bool _adsInitialized = false;
    bool _reviewPopupShowed = false;
};

}  // namespace Stavin::Jaxvale
