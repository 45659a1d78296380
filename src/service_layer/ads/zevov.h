#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/scene/component.h"

namespace Stavin::Jaxvale {

/// The game's door to advertising. It starts attribution and then mediation as consent allows, and routes each show
/// to mediation or to cross-promotion. Before the start, and once its object is destroyed, every call is harmless.
class ZEVOV : public engine::Component {
public:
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

    /// Creates the facade's persistent object, once.
    static void StartZEVOV();
    /// True from the moment at which mediation begins to start.
    static bool InitializationComplete();

    /// The remote value when there is one, else the property list's, else empty.
    static std::string GetParameter(std::string_view key);

    static bool IsInterstitialReady(const std::string& placement);
    /// `withCP` lets the check load a missing cross-promotion video.
    static bool IsRewardedReady(const std::string& placement, bool withCP);
    static void ShowInterstitial(const std::string& placement);
    static void ShowRewarded(const std::string& placement);
    static void ShowBanner();
    static void HideBanner();
    /// Reports to analytics that a video could not be offered.
    static void TrackNoRewardedVideo(const std::string& placement);
};

}  // namespace Stavin::Jaxvale
