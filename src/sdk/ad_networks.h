#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/slot.h"

namespace sdk {

/// Watches the ads that mediation shows.
class IAdQuality {
public:
    virtual ~IAdQuality() = default;

    virtual void Start(std::string_view appKey) = 0;
    virtual void SetUserConsent(bool hasConsent) = 0;
};

/// The networks behind mediation that must each be told of consent.
class IAdNetworkPrivacy {
public:
    struct MolocoPrivacy {
        std::optional<bool> userConsent;
        std::optional<bool> ageRestrictedUser;
        std::optional<bool> doNotSell;
    };

    virtual ~IAdNetworkPrivacy() = default;

    virtual void SetMolocoPrivacy(const MolocoPrivacy& privacy) = 0;
    virtual void SetAudienceNetworkDataProcessing(const std::vector<std::string>& options, int country, int state) = 0;
    /// `regulation` is "GDPR" or "CCPA".
    virtual void SetBigoUserConsent(std::string_view regulation, bool granted) = 0;
};

}  // namespace sdk
