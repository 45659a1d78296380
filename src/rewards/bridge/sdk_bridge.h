#pragma once

#include <memory>

#include "rewards/bridge/handler_interfaces.h"

namespace TavraSDK {

/// Fills the handler bridges at start-up, and starts the game services and the ad tracker.
class SDKBridge {
public:
    static void Init();
};

namespace Bridge::ADS {

/// Ads, through one handler for the whole process.
class AdManager {
public:
    static void AssignHandler(std::shared_ptr<Interfaces::IAdHandler> handler) { adHandler = std::move(handler); }
    static bool IsInterstitialAvailable(const std::string& placement);
    static void ShowInterstitial(const std::string& placement, std::function<void()> done);
    static bool IsRewardedAvailable(const std::string& placement);
    static void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> result);

    static inline std::shared_ptr<Interfaces::IAdHandler> adHandler;
};

}  // namespace Bridge::ADS

namespace Bridge::Analytics {

class AnalyticsManager {
public:
    static void AssignHandler(std::shared_ptr<Interfaces::IFirebaseManager> handler) {
        firebaseManager = std::move(handler);
    }
    /// Not a Discord event.
    static void TrackEvent(const std::string& evt, const sdk::EventParameters& data);

    static inline std::shared_ptr<Interfaces::IFirebaseManager> firebaseManager;
};

}  // namespace Bridge::Analytics

namespace Bridge::RemoteConfigs {

class RemoteConfigsManager {
public:
    static constexpr std::string_view REVIEW_MODE_KEY = "REVIEW_MODE";
    static constexpr float REVIEW_MODE_POLL_SECONDS = 1;

    /// Stores the handler, then settles review mode.
    static void AssignHandler(std::shared_ptr<Interfaces::IFirebaseManager> handler);
    static void FetchRemoteValues();
    static std::pair<bool, std::string> GetRemoteParameter(const std::string& key);
    static bool IsRemoteConfigReady();
    /// Review mode while the application's version is at or above the remote one; polls every second until the
    /// remote value is there.
    static void GetReviewMode();

    static inline std::shared_ptr<Interfaces::IFirebaseManager> firebaseManager;
};

}  // namespace Bridge::RemoteConfigs

namespace Bridge::PlayGames {

class PlayGamesManager {
public:
    static void AssignHandler();
    static void Init();
    static void LoginGooglePlayGames(std::function<void(bool success)> result);
    static void GetAuthCode(std::function<void(bool success, std::string code)> result);
    static bool isLoggedIn();

    static inline std::shared_ptr<Interfaces::IPlayGamesManager> playGamesManager;
};

}  // namespace Bridge::PlayGames

}  // namespace TavraSDK
