#pragma once

#include <string>

#include "base/event.h"

namespace Stavin::Jaxvale {

/// An ad-mediation network, as the mechanisms see it. The text that an event carries is the placement.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Initialize(bool autoInterstitialCaching) = 0;
    /// The consent that `Initialize` will pass on.
    virtual void SetConsent(bool hasConsent) = 0;

    virtual void StartCachingInterstitial() = 0;
    /// Asks for an interstitial when there is none.
    virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual void ShowAdWithLocation(const std::string& placement) = 0;

    virtual bool IsVideoAvailable(const std::string& placement) = 0;
    /// True while a video is on screen.
    virtual bool IsVideoShowed() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;

    /// Loads the banner first when it has to.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    base::Event<> AdFailEvent;   ///< An interstitial that was to be shown failed.
    base::Event<> EndOfAdEvent;  ///< An interstitial was closed.
    base::Event<> InterstitialCachedSuccessfulEvent;
    base::Event<> InterstitialCachedFailEvent;
    base::Event<const std::string&> InterstitialDisplayEvent;
    base::Event<> InterstitialClickedEvent;
    base::Event<> GetInterstitialRequestEvent;

    base::Event<> VideoCachedSuccessfulEvent;
    base::Event<> VideoCachedFailEvent;
    base::Event<const std::string&> VideoDisplayEvent;
    base::Event<> VideoSuccessEvent;
    base::Event<const std::string&> VideoFailEvent;
    base::Event<> VideoCanceledEvent;
    base::Event<> VideoClickEvent;
    base::Event<> GetVideoRequestEvent;

    base::Event<> BannerShowEvent;
    base::Event<> BannerHideEvent;
    base::Event<> BannerIsNotShownEvent;                 ///< The banner failed to load.
    base::Event<const std::string&> ClickOnBannerEvent;  ///< With the network's name.
};

}  // namespace Stavin::Jaxvale
