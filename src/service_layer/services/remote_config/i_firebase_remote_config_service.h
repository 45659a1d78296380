#pragma once

#include "sdk/remote_config.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

class IFirebaseRemoteConfigService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IFirebaseRemoteConfigService>& type);

    /// True before any fetch has ended.
    virtual bool IsRemoteConfigInitialized() const = 0;
    /// True while `RemoteConfig` is not empty.
    virtual bool IsRemoteConfigLoaded() const = 0;
    /// The live map, which each successful fetch refills.
    virtual const sdk::RemoteValues& RemoteConfig() const = 0;
    virtual void FetchRemoteConfig() = 0;

    // The backend's own events, so that its other listeners and ours run in one order of subscription.
    base::Event<>& FirebaseRemoteConfigInitializedSuccessful;
    base::Event<const sdk::RemoteValues&>& RemoteConfigLoadingSucceeded;
    base::Event<>& RemoteConfigLoadingFailed;

protected:
    explicit IFirebaseRemoteConfigService(class IFirebaseRemoteConfig& backend);
};

}  // namespace Tessel
