/*
 * Alternates the banner between the mediation provider and cross-promotion, and takes it down
 * while something covers the screen. ShowBanner rereads the parameters, picks the source and
 * starts the timer; Tick hides and shows again once the refresh time has passed.
 * `_bannerShouldBeShowed` holds the game's wish apart from what is on screen, so temporary hiding
 * keeps it and ComeBack can act on it.
 */
#include "service_layer/ads/banner_mechanism.h"

#include "base/log.h"
#include "base/text/number_text.h"
#include "engine/scene/waits.h"
#include "service_layer/ads/ad_support.h"
#include "service_layer/ads/zevov.h"

namespace Stavin::Jaxvale {
namespace {

constexpr double PROVIDER_POLL_SECONDS = 1;

/// The parameter's number, 0 when it is empty, and `fallback` with a warning when it is no number.
template <class Number>
Number ReadNumber(std::string_view key, Number fallback, std::string_view warning) {
    try {
        const std::string text = ZEVOV::GetParameter(key);
        return text.empty() ? 0 : base::Parse<Number>(text);
    } catch (const base::FormatError& error) {
        base::LogWarning("{}{}", warning, error.what());
        return fallback;
    }
}

}  // namespace

void BannerMechanism::OnCreate() {
    _instance = this;
    // Whichever of these events ends a full-screen ad, the banner gets its chance to return.
    for (base::Event<>* end : {&ZEVOV::InterstitialCloseEvent, &ZEVOV::InterstitialFailEvent, &ZEVOV::VideoCancelEvent,
                               &ZEVOV::VideoFailEvent, &ZEVOV::VideoSuccessEvent}) {
        end->Add(this, &BannerMechanism::AfterFullscreenAd);
    }
}

void BannerMechanism::SetAdsProvider(base::Ref<IAdsProvider> provider) {
    _adsProvider = provider;
    // A mediation banner that arrives late must not cover cross-promotion's.
    provider->BannerShowEvent.Add(this, [this] {
        if (_wnelOnScreen) _adsProvider->HideBanner();
    });
}

void BannerMechanism::ShowBanner() {
    if (!ZEVOV::InitializationComplete() || _bannerOnScreen || _interstitialOnScreen) return;
    // Clears whatever the last show left behind. It also clears the wish, which is therefore set
    // again right after.
    HideBanner(true);
    _bannerShouldBeShowed = true;
    ReadParameters();
    _timerRunning = true;
    _timer = engine::Time::realtimeAsDouble();

    // With an interval of 3, shows 0, 3 and 6 go to cross-promotion and the others to the
    // provider.
    if (_interval >= 1 && _count % _interval == 0) {
        ShowCrossPromoBanner();
    } else if (_adsProvider) {
        _adsProvider->ShowBanner();
    } else {
        if (!_bannerQueued) Start(ShowWhenProviderExists());
        // Nothing is on screen yet, so the show is not counted.
        return;
    }
    _bannerOnScreen = true;
    ++_count;
}

void BannerMechanism::ReadParameters() {
    _refreshTimer = ReadNumber("BannerRefreshTime", _refreshTimer, "wnel banner time refresh parse error: ");
    // An empty or zero value means the default; one that cannot be parsed keeps the previous time.
    if (_refreshTimer == 0) _refreshTimer = DEFAULT_REFRESH_SECONDS;
    _interval = ReadNumber("WnelBannerInterval", 0, "jes banner config parse error: ");
}

void BannerMechanism::ShowCrossPromoBanner() {
    _wnelOnScreen = true;
    auto& banner = _currentlyDisplayedCrossPromoBanner;
    if (!banner) {
        banner = Tessel::CrossPromo::IAdSource::Request(Tessel::CrossPromo::AdUnit::Banner);
        if (banner) banner->ShowFailed.Add(this, &BannerMechanism::ForgetCrossPromoBanner);
    }
    if (banner) {
        // Added at each show, which is why hiding removes it; otherwise one appearance would be
        // relayed several times.
        Relay(this, banner->Shown, BannerShown);
        banner->Show();
    }
    if (_adsProvider) _adsProvider->HideBanner();
}

base::Routine BannerMechanism::ShowWhenProviderExists() {
    _bannerQueued = true;
    while (!_adsProvider) co_await engine::RealSeconds(PROVIDER_POLL_SECONDS);
    // The game may have hidden the banner during the wait.
    if (_bannerShouldBeShowed) _adsProvider->ShowBanner();
    _bannerQueued = false;
}

void BannerMechanism::HideBanner(bool userAction) {
    // Must come before the flags are cleared, since only cross-promotion's time on screen counts.
    if (_wnelOnScreen) _wnelBannerTime += engine::Time::realtimeAsDouble() - _timer;
    if (userAction) _bannerShouldBeShowed = false;
    _bannerOnScreen = false;
    _wnelOnScreen = false;
    _timerRunning = false;
    if (_currentlyDisplayedCrossPromoBanner) HideCrossPromoBanner();
    if (_adsProvider) _adsProvider->HideBanner();
}

void BannerMechanism::HideCrossPromoBanner() {
    // This copy keeps the banner alive after ForgetCrossPromoBanner has emptied the member.
    const auto banner = _currentlyDisplayedCrossPromoBanner;
    banner->Shown.RemoveAll(this);
    // The time adds up over shows: with a refresh of 20, a banner seen for 12 seconds is kept, and
    // after 9 more it is replaced.
    if (_wnelBannerTime > _refreshTimer) {
        ForgetCrossPromoBanner();
        banner->Destroy();
    } else {
        banner->Hide();
    }
}

void BannerMechanism::ForgetCrossPromoBanner() {
    // Expects a current banner; it is not checked for null.
    const auto banner = std::exchange(_currentlyDisplayedCrossPromoBanner, nullptr);
    banner->Shown.RemoveAll(this);
    banner->ShowFailed.RemoveAll(this);
    _wnelBannerTime = 0;
    // It may be inside one of its own events, so it is kept alive for the rest of the frame.
    Start(AtEndOfFrame([banner] {}));
}

void BannerMechanism::Tick() {
    // With an interval of 0 there are no turns to give, so the banner is not renewed here.
    if (!_timerRunning || _interval == 0 || engine::Time::realtimeAsDouble() - _timer <= _refreshTimer) return;
    // Not a user action, so the wish survives; ShowBanner would return early if the banner still
    // counted as on screen.
    HideBanner(false);
    ShowBanner();
}

void BannerMechanism::FullscreenAdShowed() {
    _interstitialOnScreen = true;
    MakeRoom();
}

void BannerMechanism::AfterFullscreenAd() {
    _interstitialOnScreen = false;
    ComeBack();
}

void BannerMechanism::MoreGamesShowed() {
    _moreGamesOnScreen = true;
    MakeRoom();
}

void BannerMechanism::AfterMoreGames() {
    _moreGamesOnScreen = false;
    ComeBack();
}

void BannerMechanism::MakeRoom() {
    if (_bannerOnScreen) HideBanner(false);
}

void BannerMechanism::ComeBack() {
    // ShowBanner itself still refuses while a full-screen ad is up.
    if (_bannerShouldBeShowed && !_bannerOnScreen) ShowBanner();
}

}  // namespace Stavin::Jaxvale
