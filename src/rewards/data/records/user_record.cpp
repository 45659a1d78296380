/*
 * Maps the player's account answer onto User, whose balance and primary email decide raffle entry,
 * and sets how often it may be fetched.
 */
#include "rewards/data/records/user_record.h"

#include "rewards/auth/player_api.h"

namespace TavraSDK {

// These names are the keys looked up in the answer, so they must match it exactly, whatever the
// members are called.
void User::Describe(base::TypeBuilder<User>& type) {
    type.Base<ServerGet>()
        .Field("id", &User::id)
        .Field("balance", &User::balance)
        .Field("timeZone", &User::timeZone)
        .Field("claimedFirstLoot", &User::claimedFirstLoot)
        .Field("email", &User::email)
        .Field("primaryEmail", &User::primaryEmail)
        .Field("name", &User::name)
        .Field("surname", &User::surname)
        .Field("gmail", &User::gmail)
        .Field("facebook", &User::facebook)
        .Field("role", &User::role)
        .Method("Get_Balance", &User::Get_Balance)
        .Method("Get_HasActiveEmail", &User::Get_HasActiveEmail);
}

// Evaluated at each call, so it follows sign-in and sign-out; 0 refuses no repeated request.
int User::GetRateLimit() const { return Auth::PlayerAPI::isLoggedIn() ? 2 : 0; }

}  // namespace TavraSDK
