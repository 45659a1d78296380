#pragma once

#include <string_view>

namespace Stavin::Jaxvale {

/// Passes consent to the networks behind mediation that must be told by themselves. Each has its own template.
class SdkConsentHandler {
public:
    static constexpr std::string_view molocoTemplateId = "2bvixB149";
    static constexpr std::string_view facebookAudienceNetworkTemplateId = "pv8Vncts1yrR_x";
    static constexpr std::string_view bigoAdsTemplateId = "WIP";

    /// Tells Moloco and the Audience Network. Bigo has no template yet.
    static void SetConsent();
    static void SetMolocoConsent();
    static void SetFacebookAudienceNetworkConsent();
    static void SetBigoAdsConsent();
    static bool HasConsent(std::string_view templateId);
};

}  // namespace Stavin::Jaxvale
