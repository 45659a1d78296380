#pragma once

#include "base/future.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel::Privacy {

/// A way to ask the player. The configuration names the class, and a new one is made for each request. Nobody holds it
/// while it waits for the answer.
class IConsentView : public base::Object {
public:
    static void Describe(base::TypeBuilder<IConsentView>& type);

    virtual ConsentType SupportedConsentTypes() const = 0;
    virtual base::Future<ConsentViewResult> Show() = 0;
    virtual base::Future<ConsentViewResult> ShowLegalConsentManagement() = 0;
};

}  // namespace Tessel::Privacy
