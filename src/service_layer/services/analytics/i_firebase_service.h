#pragma once

#include <string>
#include <string_view>

#include "sdk/event_parameters.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

class IFirebaseService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IFirebaseService>& type);

    /// Unsigned values are left out.
    virtual void LogEvent(std::string_view eventName, const sdk::EventParameters& parameters = {}) = 0;
    /// Sends the event unless this installation has sent it before.
    virtual void LogEventOnce(std::string_view eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(std::string_view userID) = 0;
    virtual void SetUserPropertyString(std::string_view name, std::string_view value) = 0;
    /// Empty until the backend has told it.
    virtual std::string AppInstanceId() const = 0;
    virtual void SetAppInstanceId(std::string id) = 0;
};

}  // namespace Tessel
