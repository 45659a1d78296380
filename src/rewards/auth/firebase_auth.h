#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/json.h"
#include "rewards/auth/auth_object.h"

namespace Tessel::AppLinks {
class IAppLink;
enum class AppOpenTrigger;
}  // namespace Tessel::AppLinks

namespace TavraSDK::Auth {

/// Completes a provider sign-in when the provider's return link comes back into the game: through the identity
/// service's "accounts:signInWithIdp" and then the rewards server, or through the provider's redirect endpoint,
/// which answers with the rewards server's tokens. Main thread only.
///
/// Only the return of the sign-in that `PlayerAPI::LoginAuth` started is taken, and only once: it comes to that
/// provider's return address, echoes the sign-in's state, and an identity token in it holds the sign-in's nonce.
/// The link, the provider's tokens and the answers are never logged.
class FirebaseAuth {
public:
    static constexpr int REDIRECT_RATE_LIMIT = 3;
    static constexpr int SERVER_RATE_LIMIT = 5;
    /// Seconds between the redirect's tokens and the sign-in with them.
    static constexpr float REDIRECT_LOGIN_DELAY = 2;
    /// Real seconds that a post to the identity service may take.
    static constexpr double POST_TIMEOUT_SECONDS = 30;
    static constexpr std::string_view SIGN_IN_PATH = "v1/accounts:signInWithIdp?key=";

    /// The identity service's web key, a setting of the build. Never logged.
    static std::string key();

    /// Listens for the app-links service's links once the services have started, and takes the link that launched
    /// the game.
    static void Init();
    /// Handles an incoming link; the trigger does not matter.
    static void AppOpenedWithAppLink(const Tessel::AppLinks::IAppLink& appLink,
                                     Tessel::AppLinks::AppOpenTrigger trigger);

    /// Signs in at the identity service with the provider's tokens; `authURL` is the provider id there.
    static void SignInWithIDP(const std::optional<std::string>& idToken, const std::string& authURL,
                              const std::optional<std::string>& accessToken, const std::string& deeplinkPrefix);
    /// Trades an identity token for the rewards server's tokens on the route's path.
    static void SendCurrentFirebaseUserToServer(const std::string& token, CurrentRoute route);

    using PostAnswer = std::function<void(bool success, const base::Json& answer)>;
    /// A JSON post outside the rewards server: no bearer and none of the request layer's gates. Only to the identity
    /// service's own origin (`WebRequests::MayCarrySecrets`), and redirects are not followed, since the body carries
    /// tokens. Fails with an empty object when no JSON answer arrives.
    static void DoPost(const std::string& url, const base::Json& payload, PostAnswer callback);

    /// The values of the part after the first "?": name to value, none for a piece without "=".
    static std::map<std::string, std::optional<std::string>> GetQueries(const std::string& uri);

private:
    static void Subscribe();
    static void SignInByRedirect(const AuthObject& provider, const Tessel::AppLinks::IAppLink& link);
    static void PostToServer(const std::string& token, CurrentRoute route, bool mayWait);
};

}  // namespace TavraSDK::Auth
