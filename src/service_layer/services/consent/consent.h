#pragma once

#include <string>
#include <vector>

namespace Tessel::Privacy {

/// Flags.
enum class ConsentType { None = 0, Legal = 1, AdvertisingIdentifier = 2, All = 3 };

constexpr ConsentType operator|(ConsentType a, ConsentType b) {
    return static_cast<ConsentType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Intersects(ConsentType a, ConsentType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

constexpr ConsentType Without(ConsentType mask, ConsentType removed) {
    return static_cast<ConsentType>(static_cast<int>(mask) & ~static_cast<int>(removed));
}

enum class ConsentStatus { Unknown, Granted, Denied };

struct Consent {
    ConsentType Type = ConsentType::None;
    /// The consent platform's template id; empty for a consent that concerns no particular service.
    std::string ServiceIdentifier;
    ConsentStatus Status = ConsentStatus::Unknown;

    bool operator==(const Consent&) const = default;
};

struct ConsentViewResult {
    std::string Error;  ///< Empty on success.
    std::vector<Consent> Consents;
};

}  // namespace Tessel::Privacy
