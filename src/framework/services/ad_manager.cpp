/*
 * Decides when an ad may show and tells callers and listeners how it ended. A request checks the
 * remote switches and the facade's readiness, puts its callback in a static slot and asks `ZEVOV`
 * to show; the events wired up in `SetupAdEvents` later answer from that slot and raise
 * `adFinished`. Rewarded videos and interstitials have one slot each, so a new request takes it
 * over and answers the former occupant itself. A request made while an ad is on is turned down,
 * not queued. The state is static and outlives a scene, which is why `Close` has to clear it.
 */
#include "framework/services/ad_manager.h"

#include "base/text/strings.h"
#include "device/preferences.h"
#include "engine/scene/waits.h"
#include "framework/services/remote_config_manager.h"
#include "framework/services/sdk_manager.h"
#include "framework/services/ui_countdown.h"
#include "framework/timing/invoker.h"
#include "service_layer/ads/zevov.h"

namespace QAL::Ads {
namespace {

using Core::SDKManager;
using QALRemoteConfig::RemoteConfigManager;
using Stavin::Jaxvale::ZEVOV;

// `SDKManager` adds one to this entry each second and a shown interstitial sets it to 0. Being a
// preference, it carries on across launches.
constexpr std::string_view SECONDS_KEY = "ads.timeSinceLastInterstitial";
constexpr int SECONDS_WITHOUT_INTERSTITIALS = 90;
constexpr float COUNTDOWN_SECONDS = 5;
constexpr float RETRY_SECONDS = 1;

template <class T>
T Remote(std::string_view key, T defaultValue) {
    // Drops the `found` flag, so until the configuration is ready the rules below run on their
    // defaults.
    return RemoteConfigManager::GetParameter(key, defaultValue).value;
}

base::Ref<UICountdown> Countdown() { return SDKManager::instance ? SDKManager::instance->adUITimer : nullptr; }

/// A caller's callback must not keep the others from hearing that the ad is over.
template <class Callback, class... Args>
void Answer(Callback& callback, Args... args) {
    base::Guarded("an ad's callback", nullptr, [&] { base::RunOnce(callback, args...); });
}

}  // namespace

void RVFetch::StartFetch(const base::Action<>& callback, const base::Action<>& onNullOwner) const {
    if (!owner) {
        base::LogInfo("owner is null");
        if (onNullOwner) onNullOwner();
    } else if (AdManager::IsRewardedAvailable(adVariant)) {
        if (callback) callback();
    } else {
        // The lambda holds copies of the fetch and both callbacks, because the list element and
        // the caller's arguments may be gone by the next try. Each try tests the owner anew, which
        // ends the chain once it is gone.
        CInvoker::InvokeDelayed([=, fetch = *this] { fetch.StartFetch(callback, onNullOwner); }, RETRY_SECONDS);
    }
}

void AdManager::SetRemoteParameters() {
    const auto interval = RemoteConfigManager::GetParameter("RESET_INTERSTITIAL_INTERVAL", false);
    const auto queue = RemoteConfigManager::GetParameter("RV_RESET_INT_QUEUE", false);
    resetInterstitialInterval = interval.value;
    resetInterstitialQueue = queue.value;
    // Both values are stored even when one is missing, so the defaults apply meanwhile. A key that
    // the configuration lacks also counts as not found and keeps the polling going.
    if (!interval.found || !queue.found) CInvoker::InvokeDelayed(SetRemoteParameters, RETRY_SECONDS);
}

void AdManager::SetupAdEvents() {
    // The handlers go with the start-up manager, so that a scene loaded anew does not double them.
    const base::Object* owner = SDKManager::instance.get();
    ZEVOV::VideoSuccessEvent.Add(owner, [] { EndVideo(true); });
    ZEVOV::VideoCancelEvent.Add(owner, [] { EndVideo(false); });
    ZEVOV::VideoFailEvent.Add(owner, [] { EndVideo(false); });
    ZEVOV::VideoDisplayEvent.Add(owner, [] {
        Answer(videoStartedCallback);
        BeginAd();
    });
    ZEVOV::InterstitialDisplayEvent.Add(owner, BeginAd);
    ZEVOV::InterstitialCloseEvent.Add(owner, [] { EndInterstitial(true); });
    ZEVOV::InterstitialFailEvent.Add(owner, [] { EndInterstitial(false); });
}

// Waiting callbacks are dropped without being run. The saved seconds and the subscribers of
// `adStarted` and `adFinished` are left alone.
void AdManager::Close() {
    isPlacementShown.clear();
    interstitialCount = 0;
    resetInterstitialInterval = false;
    resetInterstitialQueue = false;
    isWatchingAd = false;
    banerIsActive = false;
    videoStartedCallback = nullptr;
    videoCallback = nullptr;
    interstitialAdCallback = nullptr;
    activeRvFetches.clear();
}

void AdManager::BeginAd() {
    isWatchingAd = true;
    adStarted.Raise();
}

void AdManager::EndVideo(bool wasWatched) {
    // Cleared before the callback runs, since `ShowRewarded` and `ShowInterstitial` refuse while
    // it is set and the callback may ask for another ad. The tracking is reset before it too, so
    // such a request meets the new counts.
    isWatchingAd = false;
    if (wasWatched && resetInterstitialInterval) ResetInterstitialTracking(resetInterstitialQueue);
    Answer(videoCallback, wasWatched);
    adFinished.Raise();
}

void AdManager::EndInterstitial(bool wasShown) {
    isWatchingAd = false;
    // Listeners hear of the end before the caller does, the reverse of `EndVideo`.
    adFinished.Raise();
    if (wasShown) ResetInterstitialTracking(true);
    Answer(interstitialAdCallback);
}

bool AdManager::IsRewardedAvailable(const AdVariantReference& variant, std::string_view suffix) {
    // The lower-case name serves the remote keys and the report, while the facade gets the name as
    // written: `Shop` is switched off by "rewarded_disabled_shop".
    const std::string placement = base::ToLower(variant.type);
    if (SDKManager::reviewMode || !Remote("video_active", true) || Remote("rewarded_disabled_" + placement, false)) {
        return false;
    }

    const bool isReady = ZEVOV::IsRewardedReady(variant.type + std::string(suffix), false);
    if (!Remote("check_no_fill", true)) return isReady;
    // The exchange stores whether a video is missing now and yields the previous state. It must
    // run for a ready video too, to clear the mark: ready, missing, missing, ready, missing
    // reports the second and the fifth call. With the once-per-variant switch off, every miss is
    // reported, including each one-second poll of `FetchRV`.
    const bool wasReported =
        Remote("check_no_fill_once_per_variant", false) && std::exchange(isPlacementShown[variant.type], !isReady);
    if (!isReady && !wasReported) ZEVOV::TrackNoRewardedVideo(placement);
    return isReady;
}

void AdManager::ShowRewarded(const AdVariantReference& variant, base::Action<bool> callback, std::string_view suffix,
                             base::Action<> videoStartCallback) {
    if (isWatchingAd || !IsRewardedAvailable(variant)) {
        if (callback) callback(false);
        if (videoStartCallback) videoStartCallback();
        return;
    }
    // An earlier request that the network never answered ends here.
    auto unanswered = std::exchange(videoCallback, std::move(callback));
    videoStartedCallback = std::move(videoStartCallback);
    ZEVOV::ShowRewarded(variant.type + std::string(suffix));
    // Answered last, so that nothing this callback does, such as asking for another ad, can come
    // between filling the slots and showing the video.
    Answer(unanswered, false);
}

void AdManager::FetchRV(base::Ref<engine::SceneObject> owner, const AdVariantReference& adVariant,
                        base::Action<> callback) {
    // `forget` also runs when the owner no longer exists, so entries are matched by identity and
    // not by whether the reference still holds.
    const auto hasThisOwner = [owner](const RVFetch& fetch) { return fetch.owner.identity() == owner.identity(); };
    if (std::ranges::any_of(activeRvFetches, hasThisOwner)) return;

    // A copy, because `StartFetch` may run `forget` before it returns and erase the list element.
    const RVFetch fetch = activeRvFetches.emplace_back(RVFetch{owner, adVariant});
    const auto forget = [hasThisOwner] { std::erase_if(activeRvFetches, hasThisOwner); };
    const auto onAvailable = [forget, callback = std::move(callback)]() mutable {
        Answer(callback);
        // The entry is still listed while the callback runs, so a `FetchRV` for the same owner
        // from inside it is dropped.
        CInvoker::InvokeDelayed(forget);
    };
    fetch.StartFetch(onAvailable, forget);
}

bool AdManager::IsInterstitialAvailable(const AdVariantReference& variant) {
    // Play time is saved across launches, so the 90 seconds are counted over all sessions and not
    // anew in each.
    if (SDKManager::reviewMode || SDKManager::timeInGame() < SECONDS_WITHOUT_INTERSTITIALS) return false;
    if (Countdown() && Countdown()->isShowing()) return false;
    if (!Remote("INTERSTITIALS_ACTIVE", true) ||
        Remote("interstitials_disabled_" + base::ToLower(variant.type), false)) {
        return false;
    }

    // At 1, the default, time and turn must both have come: 60 seconds and 1 occasion. At any
    // other value either is enough: 3600 seconds or 2 occasions. With 45 seconds and 2 occasions
    // the first mode refuses and the second allows.
    const bool needsBoth = Remote("INTERSTITIAL_AD_INTERVAL_DEPENDENCY", 1) == 1;
    const bool isTime = timeFromLastInterstitial() >= Remote("INTERSTITIAL_AD_TIME_INTERVAL", needsBoth ? 60 : 3600);
    const bool isTurn = interstitialCount >= Remote("INTERSTITIAL_AD_FREQUENCY_INTERVAL", needsBoth ? 1 : 2);
    return (needsBoth ? isTime && isTurn : isTime || isTurn) && ZEVOV::IsInterstitialReady(variant.type);
}

void AdManager::ShowInterstitial(const AdVariantReference& variant, bool showCountdown, base::Action<> callback) {
    // Counted before the rules are checked, so the present occasion is included and refused ones
    // add up. With a frequency of 1 the first call already has its turn.
    ++interstitialCount;
    if (isWatchingAd || !IsInterstitialAvailable(variant)) return base::RunOnce(callback);
    if (showCountdown && !Countdown()) {
        base::LogError("Tried to show UI Timer for ad but one has not been assigned to the SDKManager!");
        return base::RunOnce(callback);
    }

    auto unanswered = std::exchange(interstitialAdCallback, std::move(callback));
    // Copies the placement's name, as the countdown may outlast the caller's `variant`.
    const auto show = [placement = variant.type] {
        base::LogInfo("Interstitial Show");
        ZEVOV::ShowInterstitial(placement);
    };
    if (showCountdown) {
        Countdown()->ShowCountdown(COUNTDOWN_SECONDS, show);
    } else {
        show();
    }
    Answer(unanswered);
}

void AdManager::ResetInterstitialTracking(bool resetTime) {
    base::LogInfo("Resetting Interstitial, time too? {}", base::BoolText(resetTime));
    if (resetTime) setTimeFromLastInterstitial(0);
    interstitialCount = 0;
}

void AdManager::ShowBanner() {
    if (SDKManager::reviewMode || banerIsActive || !Remote("BANNERS_ACTIVE", true)) return;
    banerIsActive = true;
    ZEVOV::ShowBanner();
}

void AdManager::HideBanner() {
    if (banerIsActive) ZEVOV::HideBanner();
}

base::Routine AdManager::DelayedShowBanner(float waitTime) {
    co_await engine::Seconds(waitTime);
    // Without this wait `ShowBanner` would read the default of "BANNERS_ACTIVE", which is true,
    // and ignore what the server says.
    if (RemoteConfigManager::IsRemoteConfigReady()) {
        ShowBanner();
    } else {
        RemoteConfigManager::onRemoteConfigFetched.Add(&ShowBanner);
    }
}

int AdManager::timeFromLastInterstitial() { return device::Preferences::GetInt(SECONDS_KEY); }

void AdManager::setTimeFromLastInterstitial(int seconds) { device::Preferences::SetInt(SECONDS_KEY, seconds); }

}  // namespace QAL::Ads
