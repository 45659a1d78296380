/*
 * Gives the settings structs named fields for the reflection system and fills them from documents.
 * Load begins with the defaults of the members, then lays config/sandbox and an optional second
 * document over them, both through Override. Override hands the object to the data reader, which
 * finds the fields through the Describe methods.
 */
#include "sandbox/sandbox_settings.h"

#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"
#include "engine/assets/data_reader.h"

namespace sandbox {

void RemoteConfigSettings::Describe(base::TypeBuilder<RemoteConfigSettings>& type) {
    type.Field("start", &RemoteConfigSettings::start)
        .Field("fetch", &RemoteConfigSettings::fetch)
        .Field("unreadable", &RemoteConfigSettings::unreadable);
}

void AdvertisingIdSettings::Describe(base::TypeBuilder<AdvertisingIdSettings>& type) {
    type.Field("fetch", &AdvertisingIdSettings::fetch)
        .Field("id", &AdvertisingIdSettings::id)
        .Field("limitAdTracking", &AdvertisingIdSettings::limitAdTracking);
}

void GameServicesSettings::Describe(base::TypeBuilder<GameServicesSettings>& type) {
    // The two failure fields matter only when the sign-in of the same kind has the outcome Fail.
    // They choose the status that is reported, not whether the sign-in fails.
    type.Field("automaticSignIn", &GameServicesSettings::automaticSignIn)
        .Field("manualSignIn", &GameServicesSettings::manualSignIn)
        .Field("automaticFailure", &GameServicesSettings::automaticFailure)
        .Field("manualFailure", &GameServicesSettings::manualFailure)
        .Field("serverAccess", &GameServicesSettings::serverAccess)
        .Field("playerId", &GameServicesSettings::playerId)
        .Field("displayName", &GameServicesSettings::displayName);
}

void SocialSettings::Describe(base::TypeBuilder<SocialSettings>& type) {
    type.Field("start", &SocialSettings::start).Field("requests", &SocialSettings::requests);
}

void SandboxSettings::Describe(base::TypeBuilder<SandboxSettings>& type) {
    type.Field("consent", &SandboxSettings::consent)
        .Field("consentPlatform", &SandboxSettings::consentPlatform)
        .Field("remoteConfig", &SandboxSettings::remoteConfig)
        .Field("remote", &SandboxSettings::remote)
        .Field("analytics", &SandboxSettings::analytics)
        .Field("advertisingId", &SandboxSettings::advertisingId)
        .Field("gameServices", &SandboxSettings::gameServices)
        .Field("social", &SandboxSettings::social)
        .Field("ads", &SandboxSettings::ads)
        .Field("attribution", &SandboxSettings::attribution)
        .Field("phone", &SandboxSettings::phone)
        .Field("crossPromo", &SandboxSettings::crossPromo)
        .Field("rewards", &SandboxSettings::rewards);
}

// The later layer wins. If config/sandbox gives a delay of 2 and the override file gives 0, the
// result is 0, while an entry found only in config/sandbox keeps its value from there.
SandboxSettings SandboxSettings::Load(const std::filesystem::path& overrideFile) {
    SandboxSettings settings;
    settings.Override(engine::Assets::LoadDocument("config/sandbox"));
    if (!overrideFile.empty()) settings.Override(engine::DataNode::ParseFile(overrideFile));
    return settings;
}

void SandboxSettings::Override(const engine::DataNode& overrides) {
    if (!overrides.isNull()) engine::DataReader().Read(base::ValueAt(*this), overrides);
}

}  // namespace sandbox
