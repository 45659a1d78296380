#pragma once

#include <string>

#include "sdk/slot.h"

namespace sdk {

/// Where the rewards platform's servers are. The ports are chosen at run time, so ask before each request.
class IRewardsServers {
public:
    virtual ~IRewardsServers() = default;

    /// The rewards server's base address; it ends with "api/v1/".
    virtual std::string RewardsServer() = 0;
    /// The identity service's address, ending with "/": "v1/accounts:signInWithIdp" lies below it.
    virtual std::string IdentityService() = 0;
};

}  // namespace sdk
