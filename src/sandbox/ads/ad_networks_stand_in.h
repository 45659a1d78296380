/*
 * Puts two ad services behind one object whose methods answer nothing and leave only a record.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/ad_networks.h"

namespace sandbox {

/// Ad quality and the networks' privacy settings, which only record.
class AdNetworksStandIn : public StandIn, public sdk::IAdQuality, public sdk::IAdNetworkPrivacy {
public:
    explicit AdNetworksStandIn(const SandboxSettings& settings);

    // The key is left out, so the record shows just that the call was made.
    void Start(std::string_view /*appKey*/) override { Record("startAdQuality"); }
    // Recorded under a name of its own, apart from the networks' consent calls.
    void SetUserConsent(bool hasConsent) override { Record("setAdQualityConsent", {{"consent", hasConsent}}); }

    void SetMolocoPrivacy(const MolocoPrivacy& privacy) override;
    void SetAudienceNetworkDataProcessing(const std::vector<std::string>& options, int country, int state) override;
    void SetBigoUserConsent(std::string_view regulation, bool granted) override;
};

}  // namespace sandbox
