/*
 * Describes the crash-reporting service to the registry and links its collection switch to the
 * player's legal consent at the start.
 */
#include "service_layer/services/analytics/android_firebase_crashlytics_service.h"

#include "service_layer/core/service_attributes.h"
#include "service_layer/services/analytics/i_firebase_service.h"

namespace Tessel {

void IFirebaseCrashlyticsService::Describe(base::TypeBuilder<IFirebaseCrashlyticsService>& type) {
    DescribeIdentifying(type).Attribute(ESSENTIAL_SERVICE);
}

void AndroidFirebaseCrashlyticsService::Describe(base::TypeBuilder<AndroidFirebaseCrashlyticsService>& type) {
    // CollectionConsent also needs the consent service. It is not named here because
    // FirebaseService requires it in turn.
    type.Base<CoreService, IFirebaseCrashlyticsService>().Attribute(Requires<IFirebaseService>());
}

void AndroidFirebaseCrashlyticsService::OnInitialize() {
    _consent.emplace([this](bool enabled) { SetCrashlyticsCollectionEnabled(enabled); });
}

}  // namespace Tessel
