/*
 * Wraps the shared analytics backend as a service: the start initialises it, the stop
 * deinitialises it and the other calls are passed on. The service keeps no data of its own, so
 * code that goes through FirebaseWrapper sees the same app instance id and consent.
 */
#pragma once

#include "service_layer/services/analytics/firebase.h"
#include "service_layer/services/analytics/i_firebase_service.h"

namespace Tessel {

/// Gives the analytics backend a place among the services.
class FirebaseService : public CoreService, public IFirebaseService {
public:
    static void Describe(base::TypeBuilder<FirebaseService>& type);

    void LogEvent(std::string_view eventName, const sdk::EventParameters& parameters) override {
        _firebase.LogEvent(eventName, parameters);
    }
    void LogEventOnce(std::string_view eventName) override { _firebase.LogEventOnce(eventName); }
    void SetConsent(bool hasConsent) override { _firebase.SetConsent(hasConsent); }
    void SetUserId(std::string_view userID) override { _firebase.SetUserId(userID); }
    void SetUserPropertyString(std::string_view name, std::string_view value) override {
        _firebase.SetUserPropertyString(name, value);
    }
    std::string AppInstanceId() const override { return _firebase.AppInstanceId; }
    void SetAppInstanceId(std::string id) override { _firebase.AppInstanceId = std::move(id); }
    // Not part of IFirebaseService, so a caller that holds the interface cannot reach it.
    void SetSessionTimeoutDuration(int64_t seconds) { _firebase.SetSessionTimeoutDuration(seconds); }

private:
    // Has no effect if an earlier user, such as the remote-configuration handler, has initialised
    // the backend already.
    void OnInitialize() override { _firebase.Initialize(); }
    void OnDeinitialize() override { _firebase.Deinitialize(); }

    // Bound when the service is constructed, which makes the backend if nobody has used it yet.
    IFirebase& _firebase = FirebaseWrapper::Firebase();
};

/// Push notifications, which this game does not have.
class Push {};

}  // namespace Tessel
