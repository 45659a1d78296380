/*
 * Declares the analytics backend, its Android implementation and the holder through which services
 * and early callers reach the same instance. Initialize and Deinitialize bound the time in which
 * the consent is followed; the logging and user calls do not check for either.
 */
#pragma once

#include <optional>

#include "sdk/event_parameters.h"
#include "service_layer/services/analytics/collection_consent.h"

namespace Tessel {

/// The analytics backend. The remote-configuration handler may need it before there are any services.
class IFirebase : public base::Object {
public:
    static void Describe(base::TypeBuilder<IFirebase>& type);

    virtual bool IsInitialized() const = 0;
    /// Does nothing when it is initialised.
    virtual void Initialize() = 0;
    // Stops following the consent and lets a later Initialize do its work again.
    virtual void Deinitialize() = 0;

    virtual void LogEvent(std::string_view eventName, const sdk::EventParameters& parameters) = 0;
    // The mark of a sent event lies in the device's preferences, so it outlasts both this object
    // and the run.
    virtual void LogEventOnce(std::string_view eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(std::string_view userID) = 0;
    virtual void SetUserPropertyString(std::string_view name, std::string_view value) = 0;
    virtual void SetSessionTimeoutDuration(int64_t seconds) = 0;

    // Filled by the platform's answer after Initialize; FirebaseService can also set it.
    std::string AppInstanceId;
};

class AndroidFirebase : public IFirebase {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void Deinitialize() override;

    void LogEvent(std::string_view eventName, const sdk::EventParameters& parameters) override;
    void LogEventOnce(std::string_view eventName) override;
    void SetConsent(bool hasConsent) override;
    void SetUserId(std::string_view userID) override;
    void SetUserPropertyString(std::string_view name, std::string_view value) override;
    void SetSessionTimeoutDuration(int64_t seconds) override;

private:
    void FollowConsent();

    // Can be empty while _isInitialized is true, namely until the core has finished its own
    // initialisation.
    std::optional<CollectionConsent> _consent;
    bool _isInitialized = false;
};

/// Holds the one analytics backend, which is made at the first use.
class FirebaseWrapper {
public:
    static IFirebase& Firebase();
    // Call it after the services have stopped, since FirebaseService holds a plain reference that
    // does not keep the backend alive.
    static void Release() { _firebase = nullptr; }

private:
    static inline base::Shared<IFirebase> _firebase;
};

}  // namespace Tessel
