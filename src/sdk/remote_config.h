#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "sdk/slot.h"

namespace sdk {

using RemoteValues = base::OrderedMap<std::string, std::string>;

/// The server of remote settings.
class IRemoteConfig {
public:
    /// Called on any thread.
    struct Listener {
        base::Action<> initializeSucceeded;
        base::Action<> fetchSucceeded;
        base::Action<> fetchFailed;
    };

    virtual ~IRemoteConfig() = default;

    virtual void SetListener(Listener listener) = 0;
    virtual void Initialize(int64_t minimumFetchIntervalSeconds) = 0;
    virtual void Fetch() = 0;
    /// The values of the last fetch. May throw.
    virtual RemoteValues GetConfigEntries() = 0;
};

}  // namespace sdk
