#pragma once

#include <filesystem>
#include <string>

#include "sandbox/ads/ad_settings.h"
#include "sandbox/crosspromo/cross_promo_settings.h"
#include "sandbox/rewards/rewards_settings.h"
#include "sandbox/stand_in.h"
#include "sdk/game_services.h"
#include "sdk/remote_config.h"

namespace engine {
struct DataNode;
}

namespace sandbox {

/// Whether the consent dialog asks, or is answered without being shown.
enum class ConsentPreset { Ask, Accept, Deny };

struct RemoteConfigSettings {
    static void Describe(base::TypeBuilder<RemoteConfigSettings>& type);

    Behaviour start;
    Behaviour fetch;
    bool unreadable = false;  ///< A fetch succeeds, but reading its values fails.
};

struct AdvertisingIdSettings {
    static void Describe(base::TypeBuilder<AdvertisingIdSettings>& type);

    Behaviour fetch;
    std::string id;
    bool limitAdTracking = false;
};

struct GameServicesSettings {
    static void Describe(base::TypeBuilder<GameServicesSettings>& type);

    Behaviour automaticSignIn;
    Behaviour manualSignIn;
    /// How a sign-in that is told to fail fails: internalError or canceled.
    sdk::SignInStatus automaticFailure = sdk::SignInStatus::InternalError;
    sdk::SignInStatus manualFailure = sdk::SignInStatus::Canceled;
    Behaviour serverAccess;
    std::string playerId;
    std::string displayName;
};

struct SocialSettings {
    static void Describe(base::TypeBuilder<SocialSettings>& type);

    Behaviour start;
    Behaviour requests;
};

/// How the stand-ins behave: config/sandbox.yaml, which explains each entry.
struct SandboxSettings {
    static void Describe(base::TypeBuilder<SandboxSettings>& type);

    /// Reads config/sandbox.yaml and then, when one is named, `overrideFile` over it. Throws `engine::DataError`.
    static SandboxSettings Load(const std::filesystem::path& overrideFile = {});
    /// Changes what `overrides` names and keeps the rest.
    void Override(const engine::DataNode& overrides);

    ConsentPreset consent = ConsentPreset::Ask;
    Behaviour consentPlatform;
    RemoteConfigSettings remoteConfig;
    sdk::RemoteValues remote;
    Behaviour analytics;
    AdvertisingIdSettings advertisingId;
    GameServicesSettings gameServices;
    SocialSettings social;
    AdSettings ads;
    AttributionSettings attribution;
    PhoneSettings phone;
    CrossPromoSettings crossPromo;
    RewardsSettings rewards;
};

}  // namespace sandbox
