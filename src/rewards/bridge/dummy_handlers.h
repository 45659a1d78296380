/*
 * Implements five of the handler interfaces without reaching for a platform service. Once the
 * settings name one of these classes, NewHandler creates it like a real handler, so the bridges'
 * null checks pass and their calls land here. The classes declare no instance data, so one
 * instance serves as well as another.
 */
#pragma once

#include "base/object.h"
#include "rewards/bridge/handler_interfaces.h"

// The fallbacks for a host without the service: they log, and answer neutral values.

/// An ad tracker, despite its name.
class DummyAdHandler : public base::Object, public TavraSDK::Interfaces::IAdTracker {
public:
    // SDKBridge::Init calls this on an instance it then lets go, so nothing set up here may depend
    // on that instance living on.
    void Init() override;
    void SendAdEvent(const std::string& type, const std::string& placement, double revenue) override;
};

class DummyAppCheckHandler : public base::Object, public TavraSDK::Interfaces::IAppIntegrityHandler {
public:
    /// Already completed, with empty text.
    base::Future<std::string> getVerificationToken(const std::string& customNonce) override;
};

class DummyHapticsHandler : public base::Object, public TavraSDK::Interfaces::IHapticHandler {
public:
    void PlayLightHaptic() override;
    void PlayMediumHaptic() override;
    void PlayHeavyHaptic() override;
    void PlaySuccessHaptic() override;
};

class DummyNotificationsHandler : public base::Object, public TavraSDK::Interfaces::INotificationInterface {
public:
    void QueueNotification(base::TimeSpan delay, const std::string& title, const std::string& message,
                           const std::string& id) override;
    void ClearAllNotifications() override;
};

class DummyPlayGamesManager : public base::Object, public TavraSDK::Interfaces::IPlayGamesManager {
public:
    static constexpr std::string_view NO_SERVICE_NAME = "NO GAME SERVICE";

    void Init() override;
    // The bridge forwards the callback unchecked, so it can be empty.
    void GetAuthCode(std::function<void(bool success, std::string code)> result) override;
    void LoginGooglePlayGames(std::function<void(bool success)> result) override;
    bool isLoggedIn() override;
    std::string GetUsername() override;
};
