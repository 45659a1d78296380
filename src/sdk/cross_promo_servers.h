#pragma once

#include <string>

#include "sdk/slot.h"

namespace sdk {

/// Where cross-promotion finds its servers. It asks before each request, as a local server's port is chosen at run
/// time.
class ICrossPromoServers {
public:
    virtual ~ICrossPromoServers() = default;

    /// The base address of the waterfall server, without a slash at the end.
    virtual std::string QueueServer() = 0;
    /// The page that hosts banner creatives.
    virtual std::string BannerHost() = 0;
};

}  // namespace sdk
