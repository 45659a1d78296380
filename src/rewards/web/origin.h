#pragma once

#include <string>
#include <string_view>

namespace TavraSDK::WebRequests {

/// The scheme, the host and the port of an address, in lower case: what decides where a secret may go.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;  ///< The scheme's own port when the address names none.

    /// An address without "://" has an empty origin.
    static Origin Of(std::string_view address);

    /// "localhost", "[::1]" or an address of 127.0.0.0/8 written as four numbers: a server on this machine.
    bool isLoopback() const;
    bool operator==(const Origin&) const = default;
};

/// Whether `address` may carry the player's secrets that are meant for the server at `base` (the bearer, the
/// provider's tokens): the same scheme, host and port as `base`, over https, or over plain http to a stand-in on this
/// machine. The one rule for every request that carries them.
bool MayCarrySecrets(std::string_view address, std::string_view base);

/// Whether anything may be sent to `address` at all: https, or plain http to this machine.
bool IsSafeTransport(std::string_view address);

}  // namespace TavraSDK::WebRequests
