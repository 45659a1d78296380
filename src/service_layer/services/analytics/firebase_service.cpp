/*
 * Describes the analytics service to the registry with its dependency.
 */
#include "service_layer/services/analytics/firebase_service.h"

#include "service_layer/core/service_attributes.h"
#include "service_layer/services/consent/i_consent_service.h"

namespace Tessel {

void IFirebaseService::Describe(base::TypeBuilder<IFirebaseService>& type) {
    DescribeIdentifying(type).Attribute(ESSENTIAL_SERVICE);
}

void FirebaseService::Describe(base::TypeBuilder<FirebaseService>& type) {
    // The backend reads the consent service as soon as it follows the consent, so that service has
    // to be there first.
    type.Base<CoreService, IFirebaseService>().Attribute(Requires<Privacy::IConsentService>());
}

}  // namespace Tessel
