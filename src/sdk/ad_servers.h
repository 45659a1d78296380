#pragma once

#include <string>

#include "sdk/slot.h"

namespace sdk {

/// The addresses that the ad stack calls by itself. It asks before each request.
class IAdServers {
public:
    virtual ~IAdServers() = default;

    /// The publisher's impression server, without a slash at the end.
    virtual std::string ImpressionServer() = 0;
    /// A page that answers whenever the device is online.
    virtual std::string ReachabilityPage() = 0;
};

}  // namespace sdk
