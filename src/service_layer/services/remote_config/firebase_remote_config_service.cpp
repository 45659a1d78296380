/*
 * Registers the remote-configuration service with its essential mark and its dependency on
 * IFirebaseService, and ties the interface's events to those of the backend.
 */
#include "service_layer/services/remote_config/firebase_remote_config_service.h"

#include "service_layer/core/service_attributes.h"
#include "service_layer/services/analytics/i_firebase_service.h"

namespace Tessel {

void IFirebaseRemoteConfigService::Describe(base::TypeBuilder<IFirebaseRemoteConfigService>& type) {
    DescribeIdentifying(type).Attribute(ESSENTIAL_SERVICE);
}

// The members are references, so subscribing here subscribes to the backend itself, which must
// outlive the service.
IFirebaseRemoteConfigService::IFirebaseRemoteConfigService(IFirebaseRemoteConfig& backend)
    : FirebaseRemoteConfigInitializedSuccessful(backend.FirebaseRemoteConfigInitializedSuccessful),
      RemoteConfigLoadingSucceeded(backend.RemoteConfigLoadingSucceeded),
      RemoteConfigLoadingFailed(backend.RemoteConfigLoadingFailed) {}

void FirebaseRemoteConfigService::Describe(base::TypeBuilder<FirebaseRemoteConfigService>& type) {
    type.Base<CoreService, IFirebaseRemoteConfigService>().Attribute(Requires<IFirebaseService>());
}

}  // namespace Tessel
