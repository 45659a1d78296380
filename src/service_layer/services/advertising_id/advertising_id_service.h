#pragma once

#include <optional>

#include "base/random.h"
#include "service_layer/config/config_node.h"
#include "service_layer/services/advertising_id/i_advertising_id_service.h"

namespace Tessel {

/// For an editor's simulation. The game does not read it.
class AdvertisingIdConfigNode : public ConfigNode {
public:
    static constexpr const char* CONFIG_KEY = "advertising_id";

    static void Describe(base::TypeBuilder<AdvertisingIdConfigNode>& type);

    std::string Key() const override { return CONFIG_KEY; }

    bool maskAdvertisingIdConsentValueWhenNotRequired = true;
    Privacy::ConsentStatus editorAdvertisingIdConsentStatus = Privacy::ConsentStatus::Granted;
    std::string editorAdvertisingId = base::Random::Guid();
};

class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
public:
    static void Describe(base::TypeBuilder<AdvertisingIdService>& type);

    base::Future<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() override;
    Privacy::ConsentStatus GetCachedConsentStatus() const override;

protected:
    /// Starts a request to the platform, which ends in `OnAdvertisingIdInfoReceived`.
    virtual void FetchAdvertisingIdInfo() = 0;
    void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

private:
    void OnInitialize() override {}
    void OnDeinitialize() override {}

    std::optional<base::Future<AdvertisingIdInfo>> _pending;
    /// The last answer whose status differed from the one before.
    std::optional<AdvertisingIdInfo> _cachedAdvertisingIdInfo;
};

/// Takes the platform's setting that limits ad tracking as the player's consent.
class AndroidAdvertisingIdService : public AdvertisingIdService {
private:
    void FetchAdvertisingIdInfo() override;
};

}  // namespace Tessel
