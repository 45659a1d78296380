/*
 * Forwards each call to the one shared backend and starts and stops it with the service's own life
 * cycle. The service holds no state of its own, so its answers are the backend's at that moment.
 */
#pragma once

#include "service_layer/services/remote_config/firebase_remote_config.h"
#include "service_layer/services/remote_config/i_firebase_remote_config_service.h"

namespace Tessel {

/// Gives the remote-configuration backend a place among the services.
class FirebaseRemoteConfigService : public CoreService, public IFirebaseRemoteConfigService {
public:
    static void Describe(base::TypeBuilder<FirebaseRemoteConfigService>& type);

    // Calling backend() before the bases are built works because it is static and touches no
    // member.
    FirebaseRemoteConfigService() : IFirebaseRemoteConfigService(backend()) {}

    bool IsRemoteConfigInitialized() const override { return backend().IsRemoteConfigInitialized(); }
    bool IsRemoteConfigLoaded() const override { return backend().IsRemoteConfigLoaded(); }
    const sdk::RemoteValues& RemoteConfig() const override { return backend().RemoteConfig(); }
    void FetchRemoteConfig() override { backend().FetchRemoteConfig(); }

private:
    static IFirebaseRemoteConfig& backend() { return FirebaseRemoteConfigWrapper::FirebaseRemoteConfig(); }

    void OnInitialize() override { backend().Initialize(); }
    void OnDeinitialize() override { backend().Deinitialize(); }
};

}  // namespace Tessel
