/*
 * Turns the legal consent into a yes or no for a given switch, first when the object is made and
 * again whenever the consent service reports a change.
 */
#include "service_layer/services/analytics/collection_consent.h"

#include "service_layer/core/core.h"
#include "service_layer/services/consent/i_consent_service.h"

namespace Tessel {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using Privacy::IConsentService;

CollectionConsent::CollectionConsent(base::Action<bool> setCollectionEnabled)
    : _setCollectionEnabled(std::move(setCollectionEnabled)) {
    Core::GetService<IConsentService>()->ConsentChanged.Add(this, [this](ConsentType type) {
        // One change can cover several consent types; it counts here as soon as Legal is among
        // them.
        if (Intersects(type, ConsentType::Legal)) Apply();
    });
    // Picks up a consent that was settled before the subscription and so raises no event.
    Apply();
}

void CollectionConsent::Apply() const {
    const ConsentStatus status = Core::GetService<IConsentService>()->GetConsentStatus(USERCENTRICS_ID);
    // Granted passes true, and another known status such as Denied passes false.
    if (status != ConsentStatus::Unknown) _setCollectionEnabled(status == ConsentStatus::Granted);
}

}  // namespace Tessel
