#pragma once

#include <string>

#include "base/event.h"

namespace Stavin::Jaxvale {

/// A service of `Core` whose token lets attribution notice an uninstall. This game has none.
class IPushMessagingService {
public:
    virtual ~IPushMessagingService() = default;

    /// Empty until it has been received.
    virtual std::string PushToken() const = 0;

    base::Event<const std::string&> TokenReceived;
};

}  // namespace Stavin::Jaxvale
