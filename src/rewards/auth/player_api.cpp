/*
 * Signs the player in by a chain of fallbacks. LoginUser fetches the user with the stored access
 * token, and OnUserFetched either records the user and raises onLoggedIn or passes on to the
 * refresh token, then the game services, then app check. A step that gets new tokens stores them
 * through StoreTokens and calls LoginUser again, and _isLoggedIn decides whether later steps still
 * run. Beside the chain, LoginAuth records a pending provider sign-in before a page opens, and
 * TakePendingAuth gives it out once for a matching state. The screen slots at the end forward to
 * an installed function or log a warning.
 */
#include "rewards/auth/player_api.h"

#include <optional>

#include "base/log.h"
#include "base/platform.h"
#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "base/text/url.h"
#include "device/links.h"
#include "device/preferences.h"
#include "device/secret_store.h"
#include "framework/timing/invoker.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/bridge/sdk_bridge.h"
#include "rewards/data/records/account_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::Auth {
namespace {

using API::UserDataManager;
using Settings::TavraSettings;

/// What the secret store holds, read once: the store may be slow to reach, and every request reads the bearer.
struct Token {
    // Views one of the class's constant key strings, which live as long as the program, so the
    // view cannot dangle.
    std::string_view key;
    // No value means that the store has not been read yet; an empty string means that it was read
    // and held no token. Only the first case makes Get go to the store.
    std::optional<std::string> value;

    const std::string& Get() {
        if (!value) {
            std::string text = device::SecretStore::Get(key).value_or("");
            std::erase(text, '"');
            value = std::move(text);
        }
        return *value;
    }
    // Writes the store first, with the text as given, and strips quotes only from the copy in
    // memory; Get strips them again when a later run reads the store. For "abc" in double quotes,
    // both ways yield abc. When the write fails, this run still goes on with the new token.
    void Set(std::string token) {
        if (!device::SecretStore::Set(key, token)) base::LogError("The rewards sign-in could not be kept");
        std::erase(token, '"');
        value = std::move(token);
    }
};

// Building these two touches no store, only the first Get does, so they can be set up before the
// device services are ready.
Token access{PlayerAPI::ACCESS_TOKEN_KEY, std::nullopt};
Token refresh{PlayerAPI::REFRESH_TOKEN_KEY, std::nullopt};

bool HasText(const base::Json& answer, std::string_view key) { return !base::StringAt(answer, key).empty(); }

}  // namespace

// Dropping the cached token values makes the next Get read the secret store again, and clearing
// _setListener lets the next OnUserFetched register the record listener anew.
void PlayerAPI::Close() {
    _isLoggedIn = false;
    _setListener = false;
    _lastAuthUsed.reset();
    _pendingAuth.reset();
    _currentUser = nullptr;
    _userId.clear();
    _userRole.clear();
    access.value.reset();
    refresh.value.reset();
}

const std::string& PlayerAPI::accessToken() { return access.Get(); }
void PlayerAPI::setAccessToken(std::string token) { access.Set(std::move(token)); }
const std::string& PlayerAPI::refreshToken() { return refresh.Get(); }
void PlayerAPI::setRefreshToken(std::string token) { refresh.Set(std::move(token)); }

bool PlayerAPI::isAppCheckLogin() { return device::Preferences::GetInt(APP_CHECK_LOGIN_KEY) == 1; }
void PlayerAPI::setAppCheckLogin(bool value) { device::Preferences::SetInt(APP_CHECK_LOGIN_KEY, value ? 1 : 0); }
bool PlayerAPI::isGooglePlayLogin() { return device::Preferences::GetInt(GOOGLE_PLAY_LOGIN_KEY) == 1; }
void PlayerAPI::setGooglePlayLogin(bool value) { device::Preferences::SetInt(GOOGLE_PLAY_LOGIN_KEY, value ? 1 : 0); }

// Both conditions matter: a guest has a current user too, but with another role, and the role
// alone says nothing before a user was fetched.
bool PlayerAPI::hasTavraID() { return _currentUser && _userRole == FULL_ACCOUNT_ROLE; }

bool PlayerAPI::StoreTokens(const base::Json& answer, bool keepRefreshToken) {
    // An answer without an access token would sign the player out of a working account.
    if (!HasText(answer, "accessToken")) return false;
    // By default an answer with only an access token also clears the stored refresh token, since
    // that one may belong to another account. Only a refresh, which stays within the same account,
    // passes keepRefreshToken and then skips this block, replacing the access token alone.
    if (!keepRefreshToken || HasText(answer, "refreshToken")) {
        // Each token is a write of its own, and the game may be killed between them. The old access token goes
        // first, and the new refresh token comes before the new access token: whatever is kept then either signs in
        // to the new account at the next start, by a refresh, or signs in to nothing.
        setAccessToken("");
        setRefreshToken(base::StringAt(answer, "refreshToken"));
    }
    setAccessToken(base::StringAt(answer, "accessToken"));
    return true;
}

void PlayerAPI::LoginUser() {
    // Removed before anything else, so that repeated calls while offline leave a single
    // subscription, and a call that gets through leaves none.
    ConnectionManager::onConnectedAPI.Remove(&LoginUser);
    if (!ConnectionManager::isConnectedWifi() || !ConnectionManager::isConnectedApi()) {
        Bridge::TrackEvent("Login_No_Connection");
        ConnectionManager::onConnectedAPI.Add(&LoginUser);
        return;
    }
    const base::TypeInfo* user = base::TypeRegistry::FindByFullName(USER_RECORD);
    const auto entry = user ? UserDataManager::Find(*user) : nullptr;
    // A first sign-in asks with a limit of 0. With _isLoggedIn already set the limit is 2, and a
    // refused request is tried again after a delay of the same 2.
    if (!entry) {
        // Without the account record the answer is read here, so that sign-in still works.
        const int rateLimit = _isLoggedIn ? USER_RATE_LIMIT_SIGNED_IN : 0;
        WebRequests::RequestHandler::DoGet("Users/Me", rateLimit, false, false)
            .Then(nullptr, [rateLimit](const WebRequests::WebResponse& answer) {
                // Fresh tokens are confirmed once the spacing allows, rather than left unconfirmed.
                if (answer.refused && _isLoggedIn) {
                    return QAL::CInvoker::InvokeDelayed(LoginUser, static_cast<float>(rateLimit));
                }
                OnUserFetched(answer.success, answer.response, nullptr);
            });
        return;
    }
    // The callback holds the entry, so its data can still be read when the answer comes. Missing
    // data becomes an empty object, from which the id and role are read as empty text.
    UserDataManager::RefreshData(
        *user, 0,
        [entry](bool success, const base::Shared<ServerDataBaseClass>& record) {
            OnUserFetched(success, entry->data().value_or(base::Json::object()), record);
        },
        nullptr, false);
}

// Both fetches of LoginUser end here. Success fills in the user before anything is raised; failure
// picks the next step of the chain by whether a refresh token is stored.
void PlayerAPI::OnUserFetched(bool success, const base::Json& answer, const base::Shared<ServerDataBaseClass>& record) {
    base::LogInfo("success: {}", success ? "True" : "False");
    const base::TypeInfo* user = base::TypeRegistry::FindByFullName(USER_RECORD);
    const auto entry = user ? UserDataManager::Find(*user) : nullptr;
    // The exchange runs before the entry is tested, so the flag is set by the first call whether
    // or not the fetch succeeded, and the listener is registered at most once until Close.
    if (!std::exchange(_setListener, true) && entry) {
        // The entry keeps this handler, so the handler keeps the entry only weakly.
        const std::weak_ptr<API::ServerDataRequest> weak = entry;
        UserDataManager::ListenForData(*user, nullptr, [weak](bool, const base::Shared<ServerDataBaseClass>& record) {
            if (const auto request = weak.lock()) OnRefresh(request->data().value_or(base::Json()), record);
        });
    }
    if (success) {
        // A fetch without the account record has no object to keep. An empty one stands in, since
        // hasTavraID needs a non-null user and takes the role from _userRole.
        _currentUser = record ? record : base::MakeShared<ServerDataBaseClass>();
        _userId = base::StringAt(answer, "id");
        _userRole = base::StringAt(answer, "role");
        _isLoggedIn = true;
        // These records are found by name at run time, and a name that is not registered is
        // skipped.
        for (const std::string_view name : {"TavraSDK.AvatarGetCurrent", "TavraSDK.PiggyBankGet"}) {
            if (const base::TypeInfo* type = base::TypeRegistry::FindByFullName(name)) {
                UserDataManager::RefreshData(*type, 0);
            }
        }
        UserDataManager::RefreshDefaults();
        // Raised only after the user, id, role and _isLoggedIn are set, so listeners can read them
        // all.
        onLoggedIn.Raise();
        if (Bridge::ScreenSlots::discordRefreshNewDay) Bridge::ScreenSlots::discordRefreshNewDay();
    } else if (!refreshToken().empty()) {
        LoginRefreshToken();
    } else {
        LoginPlayGames();
    }
}

// Updates the user quietly: onLoggedIn is not raised and no step of the chain starts. An update
// without a record or an id leaves the present user as it is, so a failed refresh does not sign
// the player out.
void PlayerAPI::OnRefresh(const base::Json& user, const base::Shared<ServerDataBaseClass>& record) {
    const std::string id = base::StringAt(user, "id");
    if (!record || id.empty()) return;
    _currentUser = record;
    _userId = id;
    _userRole = base::StringAt(user, "role");
    _isLoggedIn = true;
}

void PlayerAPI::LoginRefreshToken() {
    // A signed-in player stops here, so a failed user fetch after a completed sign-in does not
    // spend the refresh token.
    if (_isLoggedIn || refreshToken().empty()) return;
    TavraSettings::DebugLog("access token failed, trying refresh");
    UserDataManager::Post<RefreshAccessToken_Post>(
        [](bool success, const base::Json& answer) {
            // _isLoggedIn stays false on this path; only the user fetch that follows sets it, and
            // until then the chain can still fall back.
            if (success && StoreTokens(answer, true)) {
                TavraSettings::DebugLog("got new tokens, retrying login");
                return LoginUser();
            }
            TavraSettings::DebugLog("failed to get new tokens, retrying login via play games");
            LoginPlayGames();
        },
        false);
}

void PlayerAPI::LoginPlayGames() {
    // A signed-in player passes only when the sign-in came from app check, which lets a guest move
    // up to a game services account.
    if (_isLoggedIn && !isAppCheckLogin()) return;
    TavraSettings::DebugLog("trying play games login...");
    // Where the chain ends here, a player who is not signed in still reaches the sign-in screen.
    const auto failed = [] {
        if (!_isLoggedIn) onFailedLogin.Raise();
    };
    // In the editor, dev mode alone is not enough: dev on with debug off takes the normal route
    // below, dev and debug both on take the test route. On a device dev mode suffices.
    const bool isDevMode = TavraSettings::_DevMode() && (!base::Platform::isEditor() || TavraSettings::_DebugMode());
    if (isDevMode) {
        UserDataManager::Get<GooglePlayTestGet>(
            [failed](bool success, const base::Json& answer) {
                if (!success || !StoreTokens(answer)) {
                    base::LogError("Play Games Test server code Login Failed");
                    return failed();
                }
                // Set before LoginUser, so that the user is fetched with the signed-in rate limit,
                // and a failure of that fetch does not start the refresh step.
                _isLoggedIn = true;
                LoginUser();
            },
            false);
        return;
    }
    Bridge::PlayGames::PlayGamesManager::GetAuthCode([failed](bool success, std::string code) {
        if (success && !code.empty()) return SignInWithCode(code);
        base::LogError("Play Games server code Login Failed");
        // A player already signed in by app check gains nothing from doing it again, so the chain
        // ends here for them.
        if (isAppCheckLogin()) return failed();
        LoginAppCheck();
    });
}

void PlayerAPI::SignInWithCode(const std::string& code) {
    const auto integrity = Bridge::NewHandler(&TavraSettings::appCheckHandler);
    auto token = integrity ? integrity->getVerificationToken("") : base::Future<std::string>();
    // Without a handler the future is completed at once with an empty token, so both cases share
    // the code below and the sign-in is still posted.
    if (!integrity) token.Complete("");
    // The handler is kept until its token arrives.
    token.Then(nullptr, [integrity, code](const std::string& integrityToken) {
        // Read once, before the post, because success clears the flag. The request and the
        // handling of its failure thus work from the same value.
        const bool wasAppCheck = isAppCheckLogin();
        auto post = base::MakeShared<OV_Login_Post>(code, integrityToken, wasAppCheck);
        UserDataManager::Post<OV_Login_Post>(
            post,
            [wasAppCheck](bool success, const base::Json& answer) {
                if (success && StoreTokens(answer)) {
                    _isLoggedIn = true;
                    Bridge::TrackEvent("Play_Games_Login");
                    setAppCheckLogin(false);
                    if (!accessToken().empty()) setGooglePlayLogin(true);
                    return LoginUser();
                }
                Bridge::TrackEvent("Play_Games_Login_Failed");
                if (wasAppCheck) Bridge::ScreenSlots::HideMessage();
                base::LogError("Play Games server code Login Failed");
                // A player who was not on app check falls back to it. One who was keeps that
                // sign-in, and the failure event is raised only if they are not signed in.
                if (!wasAppCheck) return LoginAppCheck();
                if (!_isLoggedIn) onFailedLogin.Raise();
            },
            true);
    });
}

void PlayerAPI::LoginAppCheck() {
    base::LogInfo("trying app check login");
    const auto integrity = Bridge::NewHandler(&TavraSettings::appCheckHandler);
    auto token = integrity ? integrity->getVerificationToken("") : base::Future<std::string>();
    if (!integrity) token.Complete("");
    token.Then(nullptr, [integrity](const std::string& integrityToken) {
        base::LogInfo("got app check token");
        // An empty token ends the chain without a post. This differs from SignInWithCode, which
        // posts even with an empty one, because here the token is the only proof sent.
        if (integrityToken.empty()) {
            base::LogInfo("App check failed, not logging in...");
            return onFailedLogin.Raise();
        }
        // The same token goes out under both names, as there is no separate code in this sign-in.
        const base::Json body = {
            {"gameId", TavraSettings::_GameID()}, {"code", integrityToken}, {"integrityToken", integrityToken}};
        WebRequests::RequestHandler::DoPost("auth/integrity", body, APP_CHECK_RATE_LIMIT)
            .Then(nullptr, [](const WebRequests::WebResponse& answer) {
                if (!answer.success || !StoreTokens(answer.response)) {
                    base::LogInfo("App check failed, not logging in...");
                    return onFailedLogin.Raise();
                }
                base::LogInfo("App Check passed, loggin in...");
                // Remembered across runs: it is what lets LoginPlayGames continue for a signed-in
                // guest and tells SignInWithCode that a guest is moving up.
                setAppCheckLogin(true);
                Bridge::TrackEvent("App_Check_Login");
                _isLoggedIn = true;
                LoginUser();
            });
    });
}

// Replaces any earlier pending sign-in, so a return link for that one no longer matches. The new
// one is recorded before a page can open, since the return is checked against it.
void PlayerAPI::LoginAuth(const AuthObject& authData, const std::string& route) {
    _lastAuthUsed = authData;
    const AuthBinding binding = AuthBinding::Fresh();
    _pendingAuth = PendingAuth{binding, base::DateTime::UtcNow() + base::TimeSpan::FromMinutes(AUTH_PENDING_MINUTES)};
    // An address that does not contain the rewards server's base URL is the provider's own page
    // and opens directly, with spaces escaped. Otherwise the server is first asked for the page.
    if (!base::Contains(authData.authUrl, TavraSettings::baseUrl())) {
        device::Links::OpenFromServer(base::Replace(authData.getAuthURL(binding), " ", "%20"));
        return;
    }
    const base::Json body = {{"gameId", TavraSettings::_GameID()},
                             {"method", authData.provider},
                             {"redirect", TavraSettings::_DeeplinkURL() + authData.deeplinkParameters.deeplinkPrefix}};
    WebRequests::RequestHandler::DoPost("auth/" + route, body, AUTH_ROUTE_RATE_LIMIT)
        .Then(nullptr, [state = binding.state](const WebRequests::WebResponse& answer) {
            if (!answer.success) return;
            const std::string url = base::StringAt(answer.response, "url");
            if (!url.empty()) OpenServerPage(url, state);
        });
}

void PlayerAPI::OpenServerPage(std::string url, const std::string& state) {
    // A sign-in that ended, or gave way to another, while the server answered opens nothing.
    if (!isAuthPending() || _pendingAuth->binding.state != state) return;
    std::optional<base::Url> page = device::Links::IsOpenable(url) ? base::Url::Parse(url) : std::nullopt;
    if (!page) {
        device::Links::OpenFromServer(url);  // which refuses it
        return;
    }
    // The server's page returns by the address that the server was given, and nothing in that says which request the
    // return belongs to. The game binds it itself: a state and a nonce that the server put on the page are taken as
    // they are, and those that it did not are the game's own.
    AuthBinding& binding = _pendingAuth->binding;
    // The pointers lead into _pendingAuth itself, so a value taken from the page is what
    // TakePendingAuth later compares. For a page with "state=abc" and no nonce, the pending state
    // becomes abc and the game's nonce is added to the address. A parameter that is present but
    // empty changes neither side.
    for (auto [name, value] : {std::pair{"state", &binding.state}, std::pair{"nonce", &binding.nonce}}) {
        const std::optional<std::string> given = page->QueryValue(name);
        if (given && !given->empty()) {
            *value = *given;
        } else if (!given) {
            page->AddQuery(name, *value);
        }
    }
    device::Links::OpenFromServer(page->ToString());
}

// More than a query: it also clears a sign-in whose time is up. One started at 12:00 is pending
// until just before 12:10 and gone at 12:10 exactly.
bool PlayerAPI::isAuthPending() {
    if (_pendingAuth && base::DateTime::UtcNow() >= _pendingAuth->deadline) {
        base::LogInfo("The provider sign-in was not completed in time");
        _pendingAuth.reset();
    }
    return _pendingAuth.has_value();
}

std::optional<AuthBinding> PlayerAPI::TakePendingAuth(std::string_view state) {
    // An empty state is refused outright, and a wrong one returns before the exchange, so a stray
    // link cannot end the sign-in that is waiting.
    if (!isAuthPending() || state.empty() || !SecretsEqual(state, _pendingAuth->binding.state)) return std::nullopt;
    return std::exchange(_pendingAuth, std::nullopt)->binding;
}

void PlayerAPI::ShowUserAuth() {
    if (hasTavraID()) return;
    Bridge::ScreenSlots::HideMessage();
    Bridge::ScreenSlots::ShowLogin();
}

}  // namespace TavraSDK::Auth

namespace TavraSDK::Bridge {
namespace {

// Logged when a slot has no function installed. Callers such as the sign-in chain then carry on
// without that screen.
void Missing(std::string_view screen) { base::LogWarning("The rewards screen {} is not available", screen); }

}  // namespace

void ScreenSlots::HideMessage() {
    if (hideMessage) return hideMessage();
    Missing("TavraUIMessage");
}

void ScreenSlots::ShowError(const base::Json& answer) {
    if (showError) return showError(answer);
    Missing("TavraUIMessage");
}

void ScreenSlots::ShowLogin() {
    if (showLogin) return showLogin();
    Missing("TavraUILogin");
}

void ScreenSlots::ShowTreasureFound() {
    if (showTreasureFound) return showTreasureFound();
    Missing("TavraUITreasureFound");
}

}  // namespace TavraSDK::Bridge
