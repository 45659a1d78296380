#pragma once

#include <string>

#include "service_layer/core/core_service.h"

namespace Tessel {

class IApplicationMetadataService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IApplicationMetadataService>& type);

    virtual std::string StoreApplicationIdentifier() const = 0;
    // In the device's language when the configuration has a link for it.
    virtual std::string GetPrivacyPolicyUrl(bool shouldGetMobileView = false) const = 0;
    virtual std::string GetTermsOfServiceUrl(bool shouldGetMobileView = false) const = 0;
};

}  // namespace Tessel
