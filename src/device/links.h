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

    /// Hands a link to the system's browser, mail program or store. It is journalled without the values of tokens
    /// and keys; only http, https, mailto, market and samsungapps links without spaces or control characters go
    /// further, and only when the device's options allow it (a run without a window journals and opens nothing).
    static void Open(std::string_view url);
    /// Reaps the openers that have ended. The device calls it as it closes.
    static void Close();
};

}  // namespace device
