#pragma once

#include <string>

#include "base/event.h"
#include "sdk/slot.h"

namespace sdk {

struct AdvertisingIdAnswer {
    bool isLimitAdTrackingEnabled = true;
    std::string id;
    std::string errorMessage;
};

/// The device's advertising identifier, and the player's setting that limits its use.
class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;

    /// Answers once, on any thread.
    virtual void FetchAdvertisingIdInfo(base::Action<AdvertisingIdAnswer> received) = 0;
};

}  // namespace sdk
