#pragma once

#include <string>

#include "base/object.h"
#include "rewards/bridge/handler_interfaces.h"

// The host game's services for the rewards client, over the framework's wrappers and the platform.

/// Remote configuration and analytics; every event is echoed to the rewards server.
class QZRemoteConfigsHandler : public base::Object, public TavraSDK::Interfaces::IFirebaseManager {
public:
    /// Nothing: the host fetches its remote configuration itself.
    void FetchRemoteValues() override {}
    void TrackEvent(const std::string& eventName, const sdk::EventParameters& data, bool isDiscord) override;
    /// Not found, with empty text, while the configuration is not ready or lacks the key.
    std::pair<bool, std::string> GetRemoteParameter(const std::string& key) override;
    bool IsRemoteConfigReady() override;
};

/// Haptics through the framework, which plays nothing while the player has switched them off.
class TavraHapticHandler : public base::Object, public TavraSDK::Interfaces::IHapticHandler {
public:
    void PlayLightHaptic() override;
    void PlayMediumHaptic() override;
    void PlayHeavyHaptic() override;
    void PlaySuccessHaptic() override;
};

/// Device-integrity tokens from the platform's attestation.
class GoogleAppCheckHandler : public base::Object, public TavraSDK::Interfaces::IAppIntegrityHandler {
public:
    static constexpr std::string_view NONCE_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr int NONCE_LENGTH = 32;
    static constexpr float EDITOR_ANSWER_SECONDS = 1;
    static constexpr std::string_view EDITOR_TOKEN = "editor-integrity-token";

    /// The token for `customNonce`, or for a fresh nonce when it is empty; empty text on any failure.
    base::Future<std::string> getVerificationToken(const std::string& customNonce) override;
    /// `length` characters drawn uniformly from the alphabet by the secure random source.
    static std::string GenerateNonce(int length);
};

/// The store's game services, through the service layer.
class PlayGamesManager : public base::Object, public TavraSDK::Interfaces::IPlayGamesManager {
public:
    static constexpr std::string_view NOT_LOGGED_IN_NAME = "NOT LOGGED IN";

    void Init() override;
    /// A fresh server code, signing in first when needed; (false, "") without one.
    void GetAuthCode(std::function<void(bool success, std::string code)> result) override;
    /// Silent sign-in, then the interactive one.
    void LoginGooglePlayGames(std::function<void(bool success)> result) override;
    /// The interactive sign-in. Keeps no state, as every use has a new instance.
    static void ManualLogin(std::function<void(bool success)> result);
    bool isLoggedIn() override;
    std::string GetUsername() override;
};

/// Local notifications, one channel for each id.
class LocalNotifManager : public base::Object, public TavraSDK::Interfaces::INotificationInterface {
public:
    static constexpr std::string_view CHANNEL_DESCRIPTION = "Game Notifications";
    static constexpr std::string_view SMALL_ICON = "icon_1";
    static constexpr std::string_view LARGE_ICON = "icon_0";

    /// The application identifier with "_" for ".", and "_Notifs".
    static std::string channelName();
    void QueueNotification(base::TimeSpan delay, const std::string& title, const std::string& message,
                           const std::string& id) override;
    void ClearAllNotifications() override;
};
