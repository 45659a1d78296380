#pragma once

#include <map>

#include "framework/services/ad_variant.h"

namespace QAL::Ads {

/// Asks every second whether a rewarded video is ready, for as long as its owner exists.
struct RVFetch {
    void StartFetch(const base::Action<>& callback, const base::Action<>& onNullOwner) const;

    base::Ref<engine::SceneObject> owner;
    AdVariantReference adVariant;
};

/// The game's rules for advertising, on top of the ad facade. Every request calls its caller back exactly once, which
/// may be before the call returns. Wrap a callback that uses a component in `base::WhileAlive`.
class AdManager {
public:
    static void Init() { SetRemoteParameters(); }
    /// Reads the two reset switches, and again every second until both are there.
    static void SetRemoteParameters();
    static void SetupAdEvents();
    /// Forgets this run of the ads: the banner shown, the counts, the waits and the answers still owed. The start-up
    /// manager calls it as it goes, and the services that showed the ads go with it.
    static void Close();

    /// A miss may be reported to analytics.
    static bool IsRewardedAvailable(const AdVariantReference& variant, std::string_view suffix = "");
    /// `callback` gets true when the video was watched. Without a video it gets false, and then the start callback
    /// runs.
    static void ShowRewarded(const AdVariantReference& variant, base::Action<bool> callback,
                             std::string_view suffix = "", base::Action<> videoStartCallback = nullptr);
    /// Runs `callback` once a video is available. An owner has one such wait at a time; a second is dropped.
    static void FetchRV(base::Ref<engine::SceneObject> owner, const AdVariantReference& adVariant,
                        base::Action<> callback);

    static bool IsInterstitialAvailable(const AdVariantReference& variant);
    /// Counts an occasion for an interstitial, and shows one when the rules allow it.
    static void ShowInterstitial(const AdVariantReference& variant, bool showCountdown = false,
                                 base::Action<> callback = nullptr);
    static void ResetInterstitialTracking(bool resetTime);

    /// Shows the banner once in a run: after `HideBanner` it stays away.
    static void ShowBanner();
    static void HideBanner();
    /// Waits for `waitTime` seconds, and for the remote configuration.
    static base::Routine DelayedShowBanner(float waitTime);

    /// Saved seconds of play since the last interstitial.
    static int timeFromLastInterstitial();
    static void setTimeFromLastInterstitial(int seconds);

    static inline base::Event<> adStarted;
    /// Raised however an ad ends, also when it never started.
    static inline base::Event<> adFinished;

private:
    static void BeginAd();
    static void EndVideo(bool wasWatched);
    static void EndInterstitial(bool wasShown);

    /// True for a placement whose missing video has been reported, until one is ready again.
    static inline std::map<std::string, bool> isPlacementShown;
    static inline int interstitialCount = 0;
    static inline bool resetInterstitialInterval = false;
    static inline bool resetInterstitialQueue = false;
    static inline bool isWatchingAd = false;
    static inline bool banerIsActive = false;
    static inline base::Action<> videoStartedCallback;
    static inline base::Action<bool> videoCallback;
    static inline base::Action<> interstitialAdCallback;
    static inline std::vector<RVFetch> activeRvFetches;
};

}  // namespace QAL::Ads
