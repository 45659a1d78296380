/*
 * Gives the reflection builder a name and a member pointer for each setting, and chooses how an
 * endpoint behaves. The choice goes from the narrowest match to the widest: verb with route, then
 * route alone, then `all`. Both lookups only read the settings and hand out references into them.
 */
#include "sandbox/rewards/rewards_settings.h"

#include "base/reflection/type_builder.h"
#include "base/text/strings.h"

namespace sandbox {

void EndpointBehaviour::Describe(base::TypeBuilder<EndpointBehaviour>& type) {
    type.Field("answer", &EndpointBehaviour::answer)
        .Field("status", &EndpointBehaviour::status)
        .Field("delay", &EndpointBehaviour::delay);
}

void IntegritySettings::Describe(base::TypeBuilder<IntegritySettings>& type) {
    type.Field("mode", &IntegritySettings::mode)
        .Field("delay", &IntegritySettings::delay)
        .Field("deviceId", &IntegritySettings::deviceId);
}

void DeviceAccount::Describe(base::TypeBuilder<DeviceAccount>& type) {
    type.Field("role", &DeviceAccount::role)
        .Field("email", &DeviceAccount::email)
        .Field("balance", &DeviceAccount::balance)
        .Field("playedToday", &DeviceAccount::playedToday);
}

void RewardsSettings::Describe(base::TypeBuilder<RewardsSettings>& type) {
    type.Field("all", &RewardsSettings::all)
        .Field("endpoints", &RewardsSettings::endpoints)
        .Field("accessTokenLifetime", &RewardsSettings::accessTokenLifetime)
        .Field("refreshTokenLifetime", &RewardsSettings::refreshTokenLifetime)
        .Field("treasurePendingTime", &RewardsSettings::treasurePendingTime)
        .Field("treasureRollTime", &RewardsSettings::treasureRollTime)
        .Field("adReward", &RewardsSettings::adReward)
        .Field("earnReward", &RewardsSettings::earnReward)
        .Field("playReward", &RewardsSettings::playReward)
        .Field("bankFill", &RewardsSettings::bankFill)
        .Field("bankMinutes", &RewardsSettings::bankMinutes)
        .Field("bankRestHours", &RewardsSettings::bankRestHours)
        .Field("treasureChance", &RewardsSettings::treasureChance)
        .Field("gameId", &RewardsSettings::gameId)
        .Field("identityKey", &RewardsSettings::identityKey)
        .Field("integrity", &RewardsSettings::integrity)
        .Field("deviceAccount", &RewardsSettings::deviceAccount);
}

// Both sides are lowercased for the comparison, since the keys keep the case in which they were
// written. Of two keys that differ only by case, the first in the map's order wins. The reference
// points into this object, so it must not be kept across a change of `endpoints`.
const EndpointBehaviour& RewardsSettings::BehaviourOf(std::string_view route) const {
    for (const auto& [name, behaviour] : endpoints) {
        if (base::ToLower(name) == base::ToLower(route)) return behaviour;
    }
    return all;
}

// "GET" and "treasure" become "get treasure", which matches a key "GET treasure". Without such a
// key the search starts again with "treasure" alone, and ends at `all`.
const EndpointBehaviour& RewardsSettings::BehaviourOf(std::string_view method, std::string_view route) const {
    const std::string verbAndRoute = base::ToLower(fmt::format("{} {}", method, route));
    for (const auto& [name, behaviour] : endpoints) {
        if (base::ToLower(name) == verbAndRoute) return behaviour;
    }
    return BehaviourOf(route);
}

}  // namespace sandbox
