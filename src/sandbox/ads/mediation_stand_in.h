/*
 * Plays the part of the mediation SDK for the sandbox. The configuration calls defined inline do
 * nothing but write their name and arguments to the journal through Record. The readiness queries
 * read two flags that start out false, so no ad is reported ready until something has set its
 * flag. The ads on screen are held by reference beside those flags, and impressions go out through
 * one event that listeners join.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/mediation.h"

namespace sandbox {

// Declared by name only, since the members and signatures below merely refer to them. A source
// file that calls into either ad has to include test_ad.h itself.
class FullscreenTestAd;
class TestAd;

/// Serves the test ads of screens/sandbox. Questions about readiness, which the game asks every frame, are not
/// journalled.
class MediationStandIn : public StandIn, public sdk::IMediation {
public:
    explicit MediationStandIn(const SandboxSettings& settings);

    void EnableClientSideCallbacks() override { Record("enableClientSideCallbacks"); }
    void SetUserId(std::string_view userId) override { Record("setUserId", {{"userId", userId}}); }
    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetNetworkStateTracking(bool enabled) override { Record("setNetworkStateTracking", {{"enabled", enabled}}); }
    void SetConsent(bool hasConsent) override { Record("setConsent", {{"consent", hasConsent}}); }
    void SetSegment(const Segment& customValues) override;
    // Joining the event leaves no journal entry, unlike the setters around it.
    void AddImpressionListener(base::Action<sdk::AdImpression> listener) override { _impressions.Add(listener); }

    void Initialize(std::string_view appKey) override;
    void SetApplicationPaused(bool paused) override { Record("setApplicationPaused", {{"paused", paused}}); }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _hasInterstitial; }
    // Both capped queries share IsCapped, so one placement name gets the same answer as an
    // interstitial and as a rewarded video.
    bool IsInterstitialPlacementCapped(std::string_view placement) const override { return IsCapped(placement); }
    void ShowInterstitial(const std::string& placement) override;

    bool IsRewardedVideoAvailable() const override { return _hasVideo; }
    bool IsRewardedPlacementCapped(std::string_view placement) const override { return IsCapped(placement); }
    void ShowRewardedVideo(const std::string& placement) override;

    /// Whatever is asked for, it is 320 x 50 and at the bottom.
    void LoadBanner(sdk::BannerSize size, sdk::BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    std::string PluginVersion() const override { return "0.0.0-test"; }
    void ValidateIntegration() override { Record("validateIntegration"); }
    void LaunchTestSuite() override { Record("launchTestSuite"); }

private:
    bool IsCapped(std::string_view placement) const;
    void Load(base::Action<> loaded, base::Action<> failed) const;
    void LoadVideo();
    /// Puts the ad on screen on a later frame and calls `opened`, or raises `failed`.
    void Show(bool isLoaded, std::string screen, base::Action<FullscreenTestAd&> opened, base::Action<> failed);
    void OpenBanner();
    sdk::AdImpression Impression(const std::string& adUnit, const std::string& placement) const;

    // Held by reference: the settings must outlive this object, and a change made to them later is
    // seen here.
    const SandboxSettings& _settings;
    base::Event<sdk::AdImpression> _impressions;
    base::Ref<FullscreenTestAd> _fullscreenAd;
    base::Ref<TestAd> _banner;
    bool _hasInterstitial = false;
    bool _hasVideo = false;
};

}  // namespace sandbox
