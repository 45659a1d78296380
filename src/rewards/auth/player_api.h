#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/event.h"
#include "base/json.h"
#include "base/object.h"
#include "rewards/auth/auth_object.h"

class ServerDataBaseClass;

namespace TavraSDK::Auth {

/// The player's sign-in state and the chain that signs in at every start: the stored access token, the refresh
/// token, the game services, then a guest sign-in by device attestation. Main thread only.
///
/// The tokens live in the device's secret store, never in the preferences, and are never logged.
class PlayerAPI {
public:
    static constexpr std::string_view ACCESS_TOKEN_KEY = "Orvane.accessToken";
    static constexpr std::string_view REFRESH_TOKEN_KEY = "Orvane.refreshToken";
    static constexpr std::string_view APP_CHECK_LOGIN_KEY = "Orvane.isAppCheckLogin";
    static constexpr std::string_view GOOGLE_PLAY_LOGIN_KEY = "Orvane.isGooglePlayLogin";
    static constexpr std::string_view USER_RECORD = "TavraSDK.User";
    static constexpr std::string_view FULL_ACCOUNT_ROLE = "USER";
    static constexpr int APP_CHECK_RATE_LIMIT = 20;
    static constexpr int AUTH_ROUTE_RATE_LIMIT = 5;
    static constexpr int USER_RATE_LIMIT_SIGNED_IN = 2;
    /// Minutes for which a provider sign-in waits for its return link.
    static constexpr int AUTH_PENDING_MINUTES = 10;

    /// Opens the request layer's login gate.
    static bool isLoggedIn() { return _isLoggedIn; }
    static void setLoggedIn(bool loggedIn) { _isLoggedIn = loggedIn; }

    /// The bearer of every request; empty when none is stored. Double quotes are dropped.
    static const std::string& accessToken();
    static void setAccessToken(std::string token);
    static const std::string& refreshToken();
    static void setRefreshToken(std::string token);
    static bool isAppCheckLogin();
    static void setAppCheckLogin(bool value);
    static bool isGooglePlayLogin();
    static void setGooglePlayLogin(bool value);

    /// The signed-in user as last fetched from "Users/Me"; null before.
    static const base::Shared<ServerDataBaseClass>& currentUser() { return _currentUser; }
    static const std::string& userId() { return _userId; }
    /// A full platform account: a user whose role is "USER".
    static bool hasTavraID();

    /// The entry of the chain.
    static void LoginUser();
    /// Forgets the sign-in of this run, the tokens read and the user; the secret store keeps the tokens.
    static void Close();
    static void LoginRefreshToken();
    static void LoginPlayGames();
    static void LoginAppCheck();
    /// Starts a provider sign-in on the route "register", "login" or "link": opens the provider's page, or asks the
    /// rewards server to start the provider's flow and opens the page it names. The provider's return link ends it.
    static void LoginAuth(const AuthObject& authData, const std::string& route);
    /// The provider of the last provider sign-in in this run; none before.
    static const std::optional<AuthObject>& lastAuthUsed() { return _lastAuthUsed; }
    /// A provider sign-in waits for its return link, which may complete it once: for `AUTH_PENDING_MINUTES` by the
    /// wall clock, until the sign-in screen closes, and never into another run.
    static bool isAuthPending();
    /// Ends the pending provider sign-in; a return link then completes nothing.
    static void EndPendingAuth() { _pendingAuth.reset(); }
    /// Ends the pending sign-in and gives what it knew when `state` is its own; leaves it pending for any other.
    static std::optional<AuthBinding> TakePendingAuth(std::string_view state);
    /// Hides the message dialog and shows the sign-in screen, unless the player has a full account.
    static void ShowUserAuth();
    /// The user record's listener: a user with an id becomes the current one.
    static void OnRefresh(const base::Json& user, const base::Shared<ServerDataBaseClass>& record);

    /// Stores an answer's tokens, the refresh token first. False, storing nothing, when the answer has no access token.
    /// With `keepRefreshToken`, an answer without a refresh token keeps the stored one.
    static bool StoreTokens(const base::Json& answer, bool keepRefreshToken = false);

    static inline base::Event<> onLoggedIn;
    static inline base::Event<> onFailedLogin;

private:
    static void OnUserFetched(bool success, const base::Json& answer, const base::Shared<ServerDataBaseClass>& record);
    static void SignInWithCode(const std::string& code);

    static inline bool _isLoggedIn = false;
    static inline bool _setListener = false;
    static inline std::optional<AuthObject> _lastAuthUsed;
    /// The provider sign-in under way, in memory only.
    struct PendingAuth {
        AuthBinding binding;
        base::DateTime deadline;  ///< UTC.
    };
    static void OpenServerPage(std::string url, const std::string& state);

    static inline std::optional<PendingAuth> _pendingAuth;
    static inline base::Shared<ServerDataBaseClass> _currentUser;
    static inline std::string _userId;
    static inline std::string _userRole;
};

}  // namespace TavraSDK::Auth
