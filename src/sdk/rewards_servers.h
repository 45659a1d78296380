#pragma once

#include <string>

#include "sdk/slot.h"

namespace sdk {

/// Where the rewards client finds its servers, when the build does not fix them. The client asks before each request,
/// because local servers choose their ports as they start.
class IRewardsServers {
public:
    virtual ~IRewardsServers() = default;

    /// The rewards server's base address, ending with "api/v1/".
    virtual std::string RewardsServer() = 0;
    /// The identity service's address, for the provider sign-in.
    virtual std::string IdentityService() = 0;
};

}  // namespace sdk
