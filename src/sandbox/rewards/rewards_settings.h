#pragma once

#include <string>

#include "base/ordered_map.h"
#include "sandbox/stand_in.h"

namespace sandbox {

enum class ServerAnswer {
    Succeed,
    Fail,     ///< With `status`.
    Silent,   ///< Holds the request open until the caller gives up, or the server stops.
    Garbage,  ///< Status 200, with a body that is no JSON.
};

/// How the rewards server answers one endpoint.
struct EndpointBehaviour {
    static void Describe(base::TypeBuilder<EndpointBehaviour>& type);

    ServerAnswer answer = ServerAnswer::Succeed;
    int status = 500;  ///< With `fail`.
    float delay = 0;   ///< Real seconds before the answer.
};

enum class IntegrityMode {
    Success,
    Error,    ///< The service answers with an error.
    Failure,  ///< The request cannot be sent.
};

struct IntegritySettings {
    static void Describe(base::TypeBuilder<IntegritySettings>& type);

    IntegrityMode mode = IntegrityMode::Success;
    float delay = 0;  ///< Real seconds. With 0 the token comes in the next frame.
    std::string deviceId;
};

/// The account that a device gets at its first sign-in. The platform makes a guest or a game-services player without
/// balance; a test may start from a full account.
struct DeviceAccount {
    static void Describe(base::TypeBuilder<DeviceAccount>& type);

    std::string role;   ///< Empty: as the platform makes it.
    std::string email;  ///< The active and the primary address; empty for none.
    double balance = 0;
    double playedToday = 0;  ///< Minutes of play that the server has recorded for today.
};

/// What the rewards platform's stand-ins do: the server, device integrity and the identity service.
struct RewardsSettings {
    static void Describe(base::TypeBuilder<RewardsSettings>& type);

    /// The behaviour of an endpoint, found by its route in any case, else `all`.
    const EndpointBehaviour& BehaviourOf(std::string_view route) const;
    /// As above, where "GET treasure" names one verb of a route and goes before the route alone.
    const EndpointBehaviour& BehaviourOf(std::string_view method, std::string_view route) const;

    EndpointBehaviour all;
    /// By route, as the server names them: "users/me", "auth/integrity", "identity/accounts:signInWithIdp"; or by a
    /// verb and a route: "GET treasure".
    base::OrderedMap<std::string, EndpointBehaviour> endpoints;
    float accessTokenLifetime = 0;   ///< Seconds.
    float refreshTokenLifetime = 0;  ///< Seconds.
    float treasurePendingTime = 0;   ///< Minutes.
    float treasureRollTime = 0;      ///< Minutes.
    double adReward = 0;             ///< KRIL for each ad reported.
    double earnReward = 0;           ///< KRIL for each signed earn.
    double playReward = 0;           ///< KRIL for each play-time report.
    double bankFill = 0;             ///< KRIL that each play-time report puts into the piggy bank.
    double bankMinutes = 0;          ///< Play since the last claim before the piggy bank opens.
    double bankRestHours = 0;        ///< From a claim until the piggy bank can be broken again.
    float treasureChance = 0;        ///< How often a roll finds a chest with prizes: 0 to 1.
    std::string gameId;              ///< This game's id on the platform; leaderboards and missions are of it.
    std::string identityKey;         ///< The identity service's web key: 39 characters.
    IntegritySettings integrity;
    DeviceAccount deviceAccount;
};

}  // namespace sandbox
