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
    /// Raised, on the main thread, for each link handed to `Open`, whether or not it really opens: a stand-in may
    /// visit its own page in place of the browser.
    static inline base::Event<const std::string&> onOpened;

    /// Hands a link to the system's browser, mail program or store. It is journalled without the values of tokens
    /// and keys; only a link that `IsOpenable` goes further, and only when the device's options allow it (a run
    /// without a window journals and opens nothing).
    static void Open(std::string_view url);
    /// Opens a link that a server sent when it `IsOpenable`; any other is an error in the log, and is neither
    /// journalled nor opened. True when the link went to `Open`.
    static bool OpenFromServer(std::string_view url);
    /// Whether a link may leave the game: an http, https, mailto, market, samsungapps or itms-apps link without
    /// spaces or control characters.
    static bool IsOpenable(std::string_view url);
    /// Reaps the openers that have ended. The device calls it as it closes.
    static void Close();
};

}  // namespace device
