#pragma once

#include "engine/scene/component.h"
#include "service_layer/ads/cross_promo_ads.h"
#include "service_layer/ads/i_ads_provider.h"

namespace Stavin::Jaxvale {

/// Keeps the banner up while the game wants it and nothing covers the screen, and gives cross-promotion its turns.
class BannerMechanism : public engine::Component {
public:
    static base::Ref<BannerMechanism> Instance() { return _instance; }
    static bool BannerOnScreen() { return _instance && _instance->_bannerOnScreen; }

    void SetAdsProvider(base::Ref<IAdsProvider> provider);
    void ShowBanner();
    /// After a `userAction` the banner does not come back by itself.
    void HideBanner(bool userAction);

    void FullscreenAdShowed();
    void AfterFullscreenAd();
    void MoreGamesShowed();
    void AfterMoreGames();

    /// A cross-promotion banner has appeared.
    base::Event<> BannerShown;
    base::Event<>& BannerShowedEvent = BannerShown;

private:
    static constexpr float DEFAULT_REFRESH_SECONDS = 20;

    void OnCreate() override;
    void Tick() override;

    void ReadParameters();
    void ShowCrossPromoBanner();
    void HideCrossPromoBanner();
    void ForgetCrossPromoBanner();
    base::Routine ShowWhenProviderExists();
    void MakeRoom();
    void ComeBack();

    static inline base::Ref<BannerMechanism> _instance;

    base::Ref<IAdsProvider> _adsProvider;
    base::Shared<Tessel::CrossPromo::IAd> _currentlyDisplayedCrossPromoBanner;
    int _count = 0;
    int _interval = 0;  ///< Every so many shows are cross-promotion's; 0 for none.
    double _timer = 0;  ///< The real time of the last show.
    float _refreshTimer = DEFAULT_REFRESH_SECONDS;
    double _wnelBannerTime = 0;  ///< The seconds that the cross-promotion banner has been seen for.
    bool _bannerOnScreen = false;
    bool _bannerShouldBeShowed = false;
    bool _bannerQueued = false;
    bool _timerRunning = false;
    bool _wnelOnScreen = false;  ///< The banner on screen is cross-promotion's.
    bool _interstitialOnScreen = false;
    bool _moreGamesOnScreen = false;
};

}  // namespace Stavin::Jaxvale
