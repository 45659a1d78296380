#pragma once

#include "base/event.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"

namespace TavraSDK::UI {

/// What the rewards screens read of the player's sign-in: the signed-in flag, the player's record and the two
/// outcomes of a sign-in attempt.
struct SignIn {
    static bool isLoggedIn() { return Auth::PlayerAPI::isLoggedIn(); }
    /// The player's record as last fetched; none before the first answer.
    static base::Shared<User> currentUser() { return API::UserDataManager::GetCurrentData<User>(); }
    /// A full platform account, not a guest's: the sign-in's own answer.
    static bool hasTavraID() { return Auth::PlayerAPI::hasTavraID(); }

    /// Raised once the player's record has been fetched with accepted tokens.
    static inline base::Event<>& onLoggedIn = Auth::PlayerAPI::onLoggedIn;
    /// Raised when the guest sign-in fails.
    static inline base::Event<>& onFailedLogin = Auth::PlayerAPI::onFailedLogin;
    /// The last sign-in attempt failed: for widgets made after the event.
    static inline bool loginFailed = false;
};

}  // namespace TavraSDK::UI
