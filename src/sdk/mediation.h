#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "sdk/slot.h"

namespace sdk {

/// One ad that was put before the player.
struct AdImpression {
    /// The whole record, as texts and numbers.
    base::Json ToJson() const;
    std::string ToString() const { return base::ToText(ToJson()); }

    std::string adUnit;  ///< "interstitial", "rewarded_video" or "banner".
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::string country;
    std::string precision;
    std::optional<double> revenue;  ///< US dollars.
};

enum class BannerSize { Standard, Smart };
enum class BannerPosition { Top, Bottom };

/// The ad-mediation network. Its events come on the main thread, and never from inside a call.
class IMediation {
public:
    using Segment = base::OrderedMap<std::string, std::string>;

    struct InterstitialEvents {
        base::Event<> ready;
        base::Event<const std::string&> loadFailed;
        base::Event<> opened;
        base::Event<const AdImpression&> showSucceeded;
        base::Event<const std::string&> showFailed;
        base::Event<> clicked;
        base::Event<> closed;
    };

    struct RewardedEvents {
        base::Event<bool> availabilityChanged;
        base::Event<> opened;
        base::Event<> started;
        base::Event<> ended;
        /// May come shortly after `closed`.
        base::Event<const AdImpression&> rewarded;
        base::Event<const std::string&> showFailed;
        base::Event<> closed;
    };

    struct BannerEvents {
        /// The banner is on screen from now on, until it is hidden.
        base::Event<> loaded;
        base::Event<const std::string&> loadFailed;
        base::Event<> clicked;
        base::Event<const AdImpression&> screenPresented;
        base::Event<> screenDismissed;
    };

    virtual ~IMediation() = default;

    // What it should know before `Initialize`.
    virtual void EnableClientSideCallbacks() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetNetworkStateTracking(bool enabled) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetSegment(const Segment& customValues) = 0;
    /// `listener` may be called on any thread.
    virtual void AddImpressionListener(base::Action<AdImpression> listener) = 0;

    virtual void Initialize(std::string_view appKey) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(std::string_view placement) const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    /// Videos load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedPlacementCapped(std::string_view placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual std::string PluginVersion() const = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    base::Event<> initializationCompleted;
    base::Event<const std::string&> segmentReceived;
    InterstitialEvents interstitial;
    RewardedEvents video;
    BannerEvents banner;
};

}  // namespace sdk
