#pragma once

#include <optional>
#include <string>

#include "sdk/game_services.h"
#include "service_layer/core/core_service.h"

namespace Tessel {

/// The player's account with the store's game services, which is signed in at start.
class IGameServicesService : public virtual ICoreService {
public:
    static void Describe(base::TypeBuilder<IGameServicesService>& type);

    /// Asks the player to sign in.
    virtual void LogIn() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string PlayerID() const = 0;
    /// The answer to the last sign-in, the one at start included; none before the first answer.
    virtual std::optional<sdk::SignInStatus> lastSignInStatus() const = 0;

    base::Event<> LogInSuccessful;
    /// Carries the status that the sign-in failed with.
    base::Event<sdk::SignInStatus> LogInFailed;
};

class IAndroidGameServicesService : public IGameServicesService {
public:
    /// Answers with a code by which a server can verify the player; at once with "" while signed out.
    virtual void RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> callback) = 0;
};

}  // namespace Tessel
