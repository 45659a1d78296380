#pragma once

#include <string>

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

    base::Event<> LogInSuccessful;
    base::Event<> LogInFailed;
};

class IAndroidGameServicesService : public IGameServicesService {
public:
    /// Answers with a code by which a server can verify the player; at once with "" while signed out.
    virtual void RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> callback) = 0;
};

}  // namespace Tessel
