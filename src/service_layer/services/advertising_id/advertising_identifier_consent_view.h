#pragma once

#include "service_layer/services/consent/i_consent_view.h"

namespace Tessel::Privacy {

/// Shows nothing: it reports the advertising-identifier service's status as a consent.
class AdvertisingIdentifierConsentView : public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    static bool SupportsConsentManagement() { return false; }
    /// Throws when there is no such service, or it cannot ask.
    base::Future<ConsentViewResult> Show() override;
    /// Throws `NotSupportedError`.
    base::Future<ConsentViewResult> ShowLegalConsentManagement() override;
};

}  // namespace Tessel::Privacy
