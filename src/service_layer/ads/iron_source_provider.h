#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "service_layer/ads/i_ads_provider.h"

namespace sdk {
struct AdImpression;
}

namespace Stavin::Jaxvale {

class AdImpressionTracker;

/// Drives the mediation SDK: keeps an interstitial loaded, shows what is asked for, and reports paid impressions.
class IronSourceProvider : public engine::Component, public IAdsProvider {
public:
    static constexpr std::string_view AdMediationName = "IronSource";
    static constexpr std::string_view UsercentricsTemplateId = "2bvixB149";
    static constexpr std::string_view CustomSegmentNamePrefix = "ironsource_custom_segment_name_";
    static constexpr std::string_view CustomSegmentValuePrefix = "ironsource_custom_segment_value_";

    void Initialize(bool autoInterstitialCaching) override;
    void SetConsent(bool hasConsent) override { _consent = hasConsent; }
    /// Tells the SDKs now.
    void ChangeConsent(bool hasConsent);

    void StartCachingInterstitial() override;
    bool IsInterstitialReady(const std::string& placement) override;
    void ShowAdWithLocation(const std::string& placement) override;

    bool IsVideoAvailable(const std::string& placement) override;
    bool IsVideoShowed() const override { return _isVideoShowed; }
    void ShowVideo(const std::string& placement) override;

    void ShowBanner() override;
    void HideBanner() override;
    bool isBannerVisible() const { return _isBannerVisible; }

    void OnPauseChanged(bool paused) override;

private:
    /// A load that the SDK has not answered stops counting after a while, so that another can be tried.
    class Load {
    public:
        void Begin();
        void End() { _isUnanswered = false; }
        bool isUnanswered() const { return _isUnanswered; }
        /// Ends a stale load.
        bool IsStillRunning();

    private:
        bool _isUnanswered = false;
        double _startTime = 0;
    };

    void SetSegment();
    void InitEventHandlers();
    void InitInterstitialHandlers();
    void InitVideoHandlers();
    void InitBannerHandlers();
    void CompleteIronSourceInitialization();
    void ImpressionSuccessEvent(const sdk::AdImpression& impression);

    void LoadInterstitial();
    void OnInterstitialLoadFailed();
    void EndInterstitial(const base::Event<>& outcome);

    void RewardedVideoAdRewardedEvent(const sdk::AdImpression& impression);
    void RewardedVideoAdClosedEvent();
    void OnVideoFailEvent();
    void ReportVideoFailure();

    void LoadBanner();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void HideBannerAd();

    base::Ref<AdImpressionTracker> _impressionTracker;
    bool _ironSourceInitialized = false;
    bool _consent = false;

    bool _interstitialCaching = false;
    bool _isAdShow = false;
    Load _interstitialLoad;
    int _retryInterstitialAttempt = 0;
    std::string _lastInterstitialPlacement;

    bool _isVideoShowed = false;
    bool _wasRewarded = false;
    /// The reward flag of the video that has closed, for as long as its result is not out.
    std::weak_ptr<bool> _closedVideoWasRewarded;
    std::string _lastRewardedPlacement;

    bool _bannerShowed = false;  ///< The banner is wanted, whether or not there is one yet.
    bool _isBannerVisible = false;
    bool _isBannerCached = false;
    Load _bannerLoad;
};

}  // namespace Stavin::Jaxvale
