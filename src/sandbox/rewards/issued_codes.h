#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// What the stand-ins hand out and the local servers accept, each code once: device-integrity tokens, game-services
/// access codes and the identity service's tokens. One ledger for the process; safe on any thread.
class IssuedCodes {
public:
    enum class Kind { Integrity, GameServices, ProviderToken, IdentityToken };

    struct Grant {
        std::string subject;  ///< Whom the code vouches for: a device, a player, an account.
        std::string detail;   ///< The nonce of an integrity token, the provider of a provider's token.
    };

    /// A fresh code for `grant`.
    static std::string Issue(Kind kind, Grant grant);
    /// Takes `code`, made by the caller, as one for `grant`.
    static void Accept(Kind kind, std::string code, Grant grant);
    /// The grant of a code that was issued and not yet redeemed. It is gone afterwards.
    static std::optional<Grant> Redeem(Kind kind, std::string_view code);
};

/// `bytes` random bytes from a secure source, as hexadecimal digits.
std::string RandomCode(size_t bytes = 16);

}  // namespace sandbox
