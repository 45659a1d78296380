#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/future.h"
#include "base/time_span.h"
#include "sdk/event_parameters.h"

// The host game's services as the rewards client sees them. The settings name an implementing class for each, and
// every use makes a new instance, so an implementation keeps no state of its own.

namespace TavraSDK::Interfaces {

class IAdHandler {
public:
    virtual ~IAdHandler() = default;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> done) = 0;
    virtual bool IsRewardedAvailable(const std::string& placement) = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> result) = 0;
};

class IAdTracker {
public:
    virtual ~IAdTracker() = default;
    virtual void Init() = 0;
    virtual void SendAdEvent(const std::string& type, const std::string& placement, double revenue) = 0;
};

class IAppIntegrityHandler {
public:
    virtual ~IAppIntegrityHandler() = default;
    /// The device-integrity token for a nonce; empty on failure.
    virtual base::Future<std::string> getVerificationToken(const std::string& customNonce) = 0;
};

class IHapticHandler {
public:
    virtual ~IHapticHandler() = default;
    virtual void PlayLightHaptic() = 0;
    virtual void PlayMediumHaptic() = 0;
    virtual void PlayHeavyHaptic() = 0;
    virtual void PlaySuccessHaptic() = 0;
};

class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;
    virtual void FetchRemoteValues() = 0;
    virtual void TrackEvent(const std::string& eventName, const sdk::EventParameters& data, bool isDiscord) = 0;
    /// Whether the key was found, and its value.
    virtual std::pair<bool, std::string> GetRemoteParameter(const std::string& key) = 0;
    virtual bool IsRemoteConfigReady() = 0;
};

class IPlayGamesManager {
public:
    virtual ~IPlayGamesManager() = default;
    virtual void Init() = 0;
    virtual void GetAuthCode(std::function<void(bool success, std::string code)> result) = 0;
    virtual void LoginGooglePlayGames(std::function<void(bool success)> result) = 0;
    virtual bool isLoggedIn() = 0;
    virtual std::string GetUsername() = 0;
};

class INotificationInterface {
public:
    virtual ~INotificationInterface() = default;
    virtual void QueueNotification(base::TimeSpan delay, const std::string& title, const std::string& message,
                                   const std::string& id) = 0;
    virtual void ClearAllNotifications() = 0;
};

class IInGameCurrencyFormula {
public:
    virtual ~IInGameCurrencyFormula() = default;
    /// Grants the in-game reward now, and gives its amount.
    virtual float getInGameCurrencyReward() = 0;
    /// The amount of the last grant.
    virtual float getLastGameCurrencyReward() = 0;
};

}  // namespace TavraSDK::Interfaces
