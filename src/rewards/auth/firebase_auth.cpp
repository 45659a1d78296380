#include "rewards/auth/firebase_auth.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "base/text/strings.h"
#include "base/text/url.h"
#include "device/crypto.h"
#include "device/http.h"
#include "framework/timing/invoker.h"
#include "rewards/auth/player_api.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/origin.h"
#include "rewards/web/request_handler.h"
#include "service_layer/core/core.h"
#include "service_layer/services/app_links/i_app_links_service.h"

namespace TavraSDK::Auth {
namespace {

using Settings::TavraSettings;
using Tessel::AppLinks::IAppLink;

/// The link goes to the return address itself, not to one that merely begins like it.
bool IsReturnTo(std::string_view link, std::string_view address) {
    if (address.empty() || !link.starts_with(address)) return false;
    const std::string_view rest = link.substr(address.size());
    return rest.empty() || rest.front() == '?' || rest.front() == '#' || rest.front() == '/';
}

std::optional<std::string> QueryValue(const IAppLink& link, std::string_view name) {
    const auto* property = link.ParsedQuery().Properties().Find(name);
    if (!property || !*property) return std::nullopt;
    return (*property)->Value();
}

/// The provider's values from the fragment as query values: the first "#" opens the query unless a "?" already did.
std::string FragmentAsQuery(std::string link) {
    bool inQuery = false;
    for (char& character : link) {
        if (character == '#') character = inQuery ? '&' : '?';
        if (character == '?') inQuery = true;
    }
    return link;
}

/// The error's own message of a refusal, without the rest of the answer, which may carry tokens.
std::string ErrorMessage(const base::Json& answer) {
    if (!answer.is_object()) return "no answer";
    if (const std::string message = base::StringAt(answer, "message"); !message.empty()) return message;
    const auto error = answer.find("error");
    if (error != answer.end() && error->is_object()) {
        if (const std::string message = base::StringAt(*error, "message"); !message.empty()) return message;
    }
    if (const std::string message = base::StringAt(answer, "error"); !message.empty()) return message;
    return "no message";
}

/// The "nonce" of an identity token, a JSON Web Token: the claims are its second part, in Base64 for addresses. The
/// identity service checks its signature; the nonce binds it to the sign-in under way.
std::optional<std::string> NonceOf(std::string_view idToken) {
    const std::vector<std::string> parts = base::Split(idToken, '.');
    if (parts.size() != 3) return std::nullopt;
    std::string claims = parts[1];
    std::ranges::replace(claims, '-', '+');
    std::ranges::replace(claims, '_', '/');
    claims.append((4 - claims.size() % 4) % 4, '=');
    const std::optional<std::string> text = device::DecodeBase64(claims);
    if (!text) return std::nullopt;
    const base::Json json = base::TryParseJson(*text);
    if (json.is_discarded() || !json.is_object() || !json.contains("nonce")) return std::nullopt;
    return base::StringAt(json, "nonce");
}

}  // namespace

std::string FirebaseAuth::key() {
    const auto settings = TavraSettings::instance();
    return settings ? settings->webApiKey : "";
}

void FirebaseAuth::Init() {
    // The services may start after the first frame.
    if (Tessel::Core::IsInitialized()) return Subscribe();
    Tessel::Core::InitializationSucceeded.Add(&FirebaseAuth::Subscribe);
}

void FirebaseAuth::Subscribe() {
    Tessel::Core::InitializationSucceeded.Remove(&FirebaseAuth::Subscribe);
    const auto links = Tessel::Core::GetService<Tessel::AppLinks::IAppLinksService>();
    if (!links) return base::LogWarning("There is no app-links service: provider sign-ins cannot return to the game");
    links->AppOpenedWithAppLink.Remove(&FirebaseAuth::AppOpenedWithAppLink);
    links->AppOpenedWithAppLink.Add(&FirebaseAuth::AppOpenedWithAppLink);
    // The link that launched the game came before this subscription.
    if (const auto launch = links->AppLink()) AppOpenedWithAppLink(*launch, Tessel::AppLinks::AppOpenTrigger::Launch);
}

void FirebaseAuth::AppOpenedWithAppLink(const IAppLink& appLink, Tessel::AppLinks::AppOpenTrigger /*trigger*/) {
    // Only the provider that the player chose just now may sign in, and only by its own return address: a link that
    // anybody can send must not sign the player in to the sender's account.
    const std::optional<AuthObject>& provider = PlayerAPI::lastAuthUsed();
    if (!provider || !provider->requiresDeeplink || !TavraSettings::authObjects()) return;
    const std::string returnAddress = TavraSettings::_DeeplinkURL() + provider->deeplinkParameters.deeplinkPrefix;
    if (!IsReturnTo(appLink.FullPath(), returnAddress)) return;
    // One that comes after its sign-in ended (in time, or as the player closed the screen) completes nothing.
    if (!PlayerAPI::isAuthPending())
        return base::LogWarning("Dropped a provider's return link: no sign-in is under way");

    // The provider returns its values in the fragment.
    std::optional<Tessel::AppLinks::AppLink> link;
    try {
        link.emplace(FragmentAsQuery(appLink.FullPath()));
    } catch (const base::FormatError&) {
        return base::LogWarning("The provider's return link cannot be read");
    }
    // Anybody can run the provider's flow for an account of their own and hand the game its return. Only the return
    // of the request under way echoes the state that only that request knew; a wrong one leaves it pending.
    const std::optional<AuthBinding> binding = PlayerAPI::TakePendingAuth(QueryValue(*link, "state").value_or(""));
    if (!binding) return base::LogWarning("Dropped a provider's return link that is not of the sign-in under way");
    const std::optional<std::string> idToken = QueryValue(*link, "id_token");
    if (idToken && !SecretsEqual(NonceOf(*idToken).value_or(""), binding->nonce)) {
        return base::LogWarning("Dropped a provider's return link whose identity token is of another sign-in");
    }
    if (provider->firebaseAuth) {
        return SignInWithIDP(idToken, provider->firebaseParameters.firebaseAuthURL, QueryValue(*link, "access_token"),
                             provider->deeplinkParameters.deeplinkPrefix);
    }
    if (!provider->deeplinkParameters.deeplinkRedirect.empty()) SignInByRedirect(*provider, *link);
}

void FirebaseAuth::SignInByRedirect(const AuthObject& provider, const IAppLink& link) {
    base::Json body = base::Json::object();
    for (const std::string& part : base::Split(provider.deeplinkParameters.deeplinkURLQueryName, ',')) {
        const std::string name(base::Trim(part));
        const std::optional<std::string> value = QueryValue(link, name);
        if (!value) return base::LogWarning("The provider's return link lacks the value '{}'", name);
        body[name] = *value;
    }
    // The endpoint names the account by the bearer; the request layer keeps it from other hosts.
    WebRequests::RequestHandler::DoPost(provider.deeplinkParameters.deeplinkRedirect, body, REDIRECT_RATE_LIMIT, false)
        .Then(nullptr, [](const WebRequests::WebResponse& answer) {
            if (!answer.success) return base::LogError("server sign in failed: {}", ErrorMessage(answer.response));
            // Such an answer may still carry a refresh token, which stays out of the log.
            if (!PlayerAPI::StoreTokens(answer.response)) {
                return base::LogError("server sign in failed: the answer holds no access token");
            }
            QAL::CInvoker::InvokeDelayed(&PlayerAPI::LoginUser, REDIRECT_LOGIN_DELAY);
        });
}

void FirebaseAuth::SignInWithIDP(const std::optional<std::string>& idToken, const std::string& authURL,
                                 const std::optional<std::string>& accessToken, const std::string& deeplinkPrefix) {
    const std::string requestUri = TavraSettings::_DeeplinkURL() + deeplinkPrefix;
    const std::string access = accessToken.value_or("");
    // Form-encoded, so that a value cannot add a field of its own.
    const std::string tail = "access_token=" + base::EscapeUrl(access) + "&providerId=" + base::EscapeUrl(authURL);
    const std::string postBody = idToken ? "id_token=" + base::EscapeUrl(*idToken) + "&" + tail : tail;
    const base::Json body = {
        {"postBody", postBody}, {"requestUri", requestUri}, {"returnIdpCredential", true}, {"returnSecureToken", true}};
    DoPost(TavraSettings::identityUrl() + std::string(SIGN_IN_PATH) + key(), body,
           [](bool success, const base::Json& answer) {
               const std::string identityToken = base::StringAt(answer, "idToken");
               const std::optional<AuthObject>& provider = PlayerAPI::lastAuthUsed();
               if (success && !identityToken.empty()) {
                   return SendCurrentFirebaseUserToServer(identityToken,
                                                          provider ? provider->route : CurrentRoute::SIGNUP);
               }
               base::LogError("firebase idp failed: {}", success ? "no identity token" : ErrorMessage(answer));
               Bridge::ScreenSlots::ShowError(success ? base::Json::object() : answer);
           });
}

void FirebaseAuth::SendCurrentFirebaseUserToServer(const std::string& token, CurrentRoute route) {
    // After a restart nothing says which provider the token is of.
    if (!PlayerAPI::lastAuthUsed()) {
        return base::LogWarning("A provider sign-in returned, but none was started in this run: it is not completed");
    }
    PostToServer(token, route, true);
}

void FirebaseAuth::PostToServer(const std::string& token, CurrentRoute route, bool mayWait) {
    const std::optional<AuthObject>& provider = PlayerAPI::lastAuthUsed();
    if (!provider) return;
    const base::Json body = {{"method", provider->provider}, {"token", token}, {"gameId", TavraSettings::_GameID()}};
    WebRequests::RequestHandler::DoPost("auth/" + RouteText(route), body, SERVER_RATE_LIMIT)
        .Then(nullptr, [token, route, mayWait](const WebRequests::WebResponse& answer) {
            // A provider that returns at once finds the path still spaced from the post that started its flow.
            if (answer.refused && mayWait) {
                return QAL::CInvoker::InvokeDelayed([token, route] { PostToServer(token, route, false); },
                                                    static_cast<float>(SERVER_RATE_LIMIT));
            }
            if (!answer.success || !PlayerAPI::StoreTokens(answer.response)) {
                return Bridge::ScreenSlots::ShowError(answer.success ? base::Json::object() : answer.response);
            }
            PlayerAPI::LoginUser();
        });
}

void FirebaseAuth::DoPost(const std::string& url, const base::Json& payload, PostAnswer callback) {
    // The query holds the web key.
    base::LogInfo("doing post to: {}", url.substr(0, url.find('?')));
    if (!WebRequests::MayCarrySecrets(url, TavraSettings::identityUrl())) {
        base::LogWarning("A sign-in post must go to the identity service over https, not to '{}'",
                         url.substr(0, url.find('?')));
        return callback(false, base::Json::object());
    }
    device::HttpRequest request{.method = device::HttpMethod::Post,
                                .url = url,
                                .headers = {{"Content-Type", "application/json"}},
                                .body = base::ToText(payload),
                                .followRedirects = false,
                                .timeoutSeconds = POST_TIMEOUT_SECONDS};
    device::Http::Send(std::move(request)).Then(nullptr, [callback](const device::HttpResponse& answer) {
        if (answer.failure != device::HttpFailure::None) return callback(false, base::Json::object());
        base::Json parsed = base::TryParseJson(answer.body);
        if (parsed.is_discarded()) return callback(false, base::Json::object());
        callback(answer.isSuccess(), parsed);
    });
}

std::map<std::string, std::optional<std::string>> FirebaseAuth::GetQueries(const std::string& uri) {
    std::map<std::string, std::optional<std::string>> queries;
    const size_t start = uri.find('?');
    if (start == std::string::npos) return queries;
    for (const std::string& piece : base::Split(std::string_view(uri).substr(start + 1), '&')) {
        const size_t equals = piece.find('=');
        if (equals == std::string::npos) {
            queries[piece] = std::nullopt;
        } else {
            queries[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
    }
    return queries;
}

}  // namespace TavraSDK::Auth
