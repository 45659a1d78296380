#pragma once

#include "base/future.h"
#include "service_layer/core/core_service.h"
#include "service_layer/services/consent/consent.h"

namespace Tessel {

struct AdvertisingIdInfo {
    bool IsSupported = false;
    std::string Id;
    Privacy::ConsentStatus ConsentStatus = Privacy::ConsentStatus::Unknown;
    std::string ErrorMessage;
};

class IAdvertisingIdService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IAdvertisingIdService>& type);

    /// Asks the platform, or joins the request under way. Throws when the platform cannot be reached.
    virtual base::Future<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() = 0;
    /// `Unknown` until the first answer.
    virtual Privacy::ConsentStatus GetCachedConsentStatus() const = 0;

    base::Event<Privacy::ConsentStatus> ConsentStatusChanged;
};

}  // namespace Tessel
