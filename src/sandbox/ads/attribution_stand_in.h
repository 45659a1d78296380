/*
 * Declares an attribution service whose simple calls are recorded in place, while its start is
 * answered through a receiver kept from initialization. What it hands out comes from the shared
 * settings.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/attribution.h"

namespace sandbox {

/// Answers its start with the conversion data of the settings.
class AttributionStandIn : public StandIn, public sdk::IAttribution {
public:
    explicit AttributionStandIn(const SandboxSettings& settings);

    void Initialize(std::string_view devKey, std::string_view appId,
                    base::Ref<sdk::IAttributionReceiver> receiver) override;
    void Start() override;
    void StartAdRevenue() override { Record("startAdRevenue"); }
    // Reads the settings at each call and leaves no record.
    std::string DeviceId() const override { return _settings.attribution.deviceId; }

    void SetCustomerUserId(std::string_view userId) override { Record("setCustomerUserId", {{"userId", userId}}); }
    void AnonymizeUser(bool anonymize) override { Record("anonymizeUser", {{"anonymize", anonymize}}); }
    // The values themselves form the recorded object, whereas SendEvent nests its own under
    // "values".
    void SetAdditionalData(const Values& data) override { Record("setAdditionalData", TextsToJson(data)); }
    // Records the call without its token.
    void UpdateUninstallToken(std::string_view /*token*/) override { Record("updateUninstallToken"); }

    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void AttributeAndOpenStore(std::string_view appId, std::string_view campaign, const Values& parameters) override;

private:
    // A reference, so the settings must outlive this object.
    const SandboxSettings& _settings;
    // Empty until Initialize, hence tested before each use.
    base::Ref<sdk::IAttributionReceiver> _receiver;
};

}  // namespace sandbox
