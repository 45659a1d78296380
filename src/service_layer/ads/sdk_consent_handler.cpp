/*
 * Passes stored consent on to single ad networks through IAdNetworkPrivacy. Each step looks up its
 * own template with HasConsent at the moment of the call, so nothing is cached here.
 */
#include "service_layer/ads/sdk_consent_handler.h"

#include "base/log.h"
#include "base/text/number_text.h"
#include "sdk/ad_networks.h"
#include "service_layer/ads/ad_support.h"

namespace Stavin::Jaxvale {

void SdkConsentHandler::SetConsent() {
    SetMolocoConsent();
    SetFacebookAudienceNetworkConsent();
}

void SdkConsentHandler::SetMolocoConsent() {
    const bool granted = HasConsent(molocoTemplateId);
    base::LogInfo("SdkConsentHandler :: SetMolocoConsent => {}", base::BoolText(granted));
    // One answer drives both flags, which are opposites: a grant sends userConsent true and
    // doNotSell false.
    sdk::Get<sdk::IAdNetworkPrivacy>().SetMolocoPrivacy({.userConsent = granted, .doNotSell = !granted});
}

void SdkConsentHandler::SetFacebookAudienceNetworkConsent() {
    if (!HasConsent(facebookAudienceNetworkTemplateId)) return;
    sdk::Get<sdk::IAdNetworkPrivacy>().SetAudienceNetworkDataProcessing({}, 0, 0);
}

void SdkConsentHandler::SetBigoAdsConsent() {
    for (const char* regulation : {"GDPR", "CCPA"}) {
        sdk::Get<sdk::IAdNetworkPrivacy>().SetBigoUserConsent(regulation, HasConsent(bigoAdsTemplateId));
    }
}

// Only an explicit grant counts: an unknown status gives false, just as a denied one does.
bool SdkConsentHandler::HasConsent(std::string_view templateId) {
    return ConsentStatusOf(templateId) == Tessel::Privacy::ConsentStatus::Granted;
}

}  // namespace Stavin::Jaxvale
