/*
 * Declares the advertising identifier service that is driven by the settings.
 */
#pragma once

#include "sandbox/sandbox_settings.h"
#include "sdk/advertising_id.h"

namespace sandbox {

class AdvertisingIdStandIn : public StandIn, public sdk::IAdvertisingId {
public:
    explicit AdvertisingIdStandIn(const SandboxSettings& settings);

    void FetchAdvertisingIdInfo(base::Action<sdk::AdvertisingIdAnswer> received) override;

private:
    // A reference into the settings given to the constructor, which must outlive this object.
    const AdvertisingIdSettings& _settings;
};

}  // namespace sandbox
