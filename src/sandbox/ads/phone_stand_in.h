#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/phone_system.h"

namespace sandbox {

/// The phone that the settings describe.
class PhoneStandIn : public StandIn, public sdk::IPhoneSystem {
public:
    explicit PhoneStandIn(const SandboxSettings& settings);

    bool HasApp(std::string_view packageName) const override;
    std::string IsoCountry() const override;
    std::string SystemProperty(const std::string& key) const override;
    base::Vec2 DotsPerInch() const override;

    void OpenWifiSettings() override { Record("openWifiSettings"); }
    /// The crash reporter hears of it, but the game lives on.
    void HandleUncaughtException(const std::exception& exception) override;

private:
    const PhoneSettings& _phone;
};

}  // namespace sandbox
