#pragma once

#include <string>

#include "base/event.h"
#include "sdk/slot.h"

namespace sdk {

enum class SignInStatus { Success, InternalError, Canceled };

/// The store's player accounts. Answers come on the main thread.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void SetDebugLogEnabled(bool enabled) = 0;
    /// Comes before a sign-in. Calling it again is harmless.
    virtual void Activate() = 0;
    /// Signs in without asking the player.
    virtual void Authenticate(base::Action<SignInStatus> answered) = 0;
    virtual void ManuallyAuthenticate(base::Action<SignInStatus> answered) = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual std::string GetUserId() const = 0;
    /// Answers with a code by which a server can verify the player; empty on failure.
    virtual void RequestServerSideAccess(bool forceRefreshToken, base::Action<std::string> answered) = 0;
};

}  // namespace sdk
