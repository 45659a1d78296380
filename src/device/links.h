#pragma once

#include <string>
#include <string_view>

#include "base/event.h"

namespace device {

/// Links that come into the game, and links that leave it.
class Links {
public:
    /// The link that the game was started with, or empty.
    static std::string launchLink();
    /// Raised, on the main thread, for each link that arrives while the game runs.
    static inline base::Event<const std::string&> onReceived;

    /// Hands a link to the system's browser or mail program. It is journalled without the values of tokens and
    /// keys; only http, https and mailto links go further, and only when the device's options allow it.
    static void Open(std::string_view url);
};

}  // namespace device
