#pragma once

#include <string_view>

#include "base/future.h"
#include "service_layer/core/core_service.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel::Privacy {

/// The one authority on what the player has agreed to.
class IConsentService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IConsentService>& type);

    /// Takes a single type, not a mask.
    virtual std::vector<Consent> GetConsents(ConsentType consentType) const = 0;
    virtual ConsentStatus GetConsentStatus(std::string_view serviceId) const = 0;
    /// True once a view for each type of the mask has been shown, answered or not.
    virtual bool DidAskForConsent(ConsentType consentType) const = 0;
    virtual base::Future<ConsentViewResult> AskForConsentAsync(ConsentType consentType) = 0;
    /// Lets the player change the legal consents.
    virtual base::Future<ConsentViewResult> OpenConsentManagementAsync() = 0;

    /// Raised once for each type in an answer, after all of it has been stored.
    base::Event<ConsentType> ConsentChanged;
    /// Raised for each consent in an answer, changed or not, with its service identifier.
    base::Event<ConsentType, const std::string&, ConsentStatus> ConsentStatusChanged;
    base::Event<const std::string&> AskForConsentFailed;
};

}  // namespace Tessel::Privacy
