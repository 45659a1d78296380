#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/reflection/type_builder.h"

namespace TavraSDK::Auth {

/// The way a provider sign-in joins the player to an account.
enum class CurrentRoute { SIGNUP = 0, LOGIN = 1, LINK = 2 };

/// "register", "login" or "link"; empty for any other value.
std::string RouteText(CurrentRoute route);

/// What only one provider sign-in knows: the `state` that the provider echoes in its return link, and the `nonce` that
/// it puts into the identity token. Kept in memory with the pending sign-in; never logged, journalled or stored.
struct AuthBinding {
    std::string state;
    std::string nonce;

    /// Fresh values from the secure generator.
    static AuthBinding Fresh();
};

/// Whether two secrets are equal, in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// What the identity service needs of a provider.
struct FirebaseParameters {
    static void Describe(base::TypeBuilder<FirebaseParameters>& type);

    std::string firebaseAuthURL;  ///< The provider id, passed to the identity service as "providerId".
};

/// How a provider returns to the game.
struct DeeplinkParameters {
    static void Describe(base::TypeBuilder<DeeplinkParameters>& type);

    std::string deeplinkPrefix;        ///< This provider's part of the return address, after the game's deep link.
    std::string deeplinkURLQueryName;  ///< Comma-separated names of the return link's values that the redirect needs.
    std::string deeplinkRedirect;      ///< The absolute address of the endpoint that turns them into tokens.
};

/// The look of a provider's button.
struct UIParameters {
    static void Describe(base::TypeBuilder<UIParameters>& type);

    std::string providerIcon;  ///< The icon's address.
    std::string buttonCol;     ///< A hexadecimal colour.
    std::string buttonText;
};

/// One sign-in provider as the rewards server describes it in "auth/getConfig".
struct AuthObject {
    static void Describe(base::TypeBuilder<AuthObject>& type);

    /// `authUrl` with the provider's query values and a fresh nonce and state.
    std::string getAuthURL() const;
    /// The same for the values of a pending sign-in: its nonce, then its state, both escaped as query values; the
    /// provider's own values go in as they are. The log shows the address without its query.
    std::string getAuthURL(const AuthBinding& binding) const;
    /// 16 random bytes from the secure generator, in Base64: 24 characters.
    static std::string GenerateNonce();

    std::string provider;  ///< Sent to the rewards server as "method".
    std::string authUrl;   ///< The provider's page, or an address on the rewards server, which then starts the flow.
    std::string oAuthClientID;
    bool requiresDeeplink = false;  ///< The provider returns by deep link; only such providers take return links.
    bool firebaseAuth = false;      ///< The returned tokens go to the identity service first.
    std::string authResponseType;
    FirebaseParameters firebaseParameters;
    DeeplinkParameters deeplinkParameters;
    ::TavraSDK::Auth::UIParameters UIParameters;
    /// Extra query values for the sign-in address, name to text, in the server's order. Plain-record JSON cannot
    /// hold a free-form object, so readers of the stored list fill it (`ReadAuthObjects`).
    base::Json requestCustomParams = base::Json::object();
    CurrentRoute route = CurrentRoute::SIGNUP;  ///< Set by the sign-in screen's button.
};

/// The stored form of the provider list: {"list": [...]}.
struct AuthObjectList {
    static void Describe(base::TypeBuilder<AuthObjectList>& type);

    std::vector<AuthObject> list;
};

/// Reads a stored provider list, the custom query values of each provider included. None for text that is no such
/// list.
std::optional<AuthObjectList> ReadAuthObjects(const std::string& text);

}  // namespace TavraSDK::Auth
