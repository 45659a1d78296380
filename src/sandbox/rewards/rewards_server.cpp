#include "sandbox/rewards/rewards_server.h"

#include <chrono>
#include <random>

#include "base/text/strings.h"
#include "base/text/url.h"
#include "device/crypto.h"
#include "device/journal.h"
#include "device/md5.h"
#include "sandbox/rewards/issued_codes.h"
#include "sandbox/rewards/rewards_pictures.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;
using Kind = IssuedCodes::Kind;

constexpr std::string_view REWARDS_PREFIX = "/api/v1/";
constexpr std::string_view IDENTITY_PREFIX = "/identity/";
constexpr std::string_view USER_KEY = "users/";
constexpr std::string_view TOKEN_KEY = "tokens/";
constexpr std::string_view SUBJECT_KEY = "subjects/";
constexpr size_t WORKERS = 8;  ///< Requests that may be held open at once, and one more.
constexpr size_t PASSCODE_LENGTH = 5;
constexpr int PASSCODE_TRIES = 5;  ///< Wrong codes before a passcode is void.
constexpr size_t IDENTITY_KEY_LENGTH = 39;
constexpr double PLAY_REPORT_MINUTES = 5;  ///< What one play-time report counts: the client sends one every five.
constexpr size_t STREAK_HISTORY = 7;       ///< Days of the streak history that are shown unless asked otherwise.
constexpr int KEPT_DAYS = 35;              ///< Days of an account's day records that are kept: last month's events.
constexpr std::string_view CODE_KEY = "codes/";
constexpr std::array STREAK_REWARDS{10.0, 15.0, 20.0, 25.0, 30.0, 40.0, 60.0};
constexpr std::array SPIN_REWARDS{5.0, 10.0, 20.0, 50.0};
constexpr std::array SECRET_WORDS{"token", "signature", "code", "key", "password", "nonce", "postbody"};

/// The body as the journal may show it: every value whose name speaks of a secret is masked.
Json Masked(const Json& json) {
    if (!json.is_object()) return json.is_array() ? Json::array() : json;
    Json masked = Json::object();
    for (const auto& [name, value] : json.items()) {
        const bool isSecret = std::ranges::any_of(
            SECRET_WORDS, [&](const char* word) { return base::Contains(base::ToLower(name), word); });
        masked[name] = isSecret ? Json("***") : Masked(value);
    }
    return masked;
}

std::string NewPasscode() {
    static constexpr std::string_view ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device source;
    std::string code;
    for (size_t i = 0; i < PASSCODE_LENGTH; ++i) code += ALPHABET[source() % ALPHABET.size()];
    return code;
}

}  // namespace

enum class Access {
    Open,    ///< Any bearer, or none; a valid one is noted.
    Bearer,  ///< 401 without a valid access token.
};

enum class Service { Rewards, Identity };

struct RewardsServer::Route {
    Service service;
    std::string_view method;
    std::string_view name;  ///< The path below the service's prefix; "{}" stands for any one part.
    Access access;
    Answer (RewardsServer::*handle)(Call&);
};

const std::vector<RewardsServer::Route>& RewardsServer::Routes() {
    using S = RewardsServer;
    constexpr Service R = Service::Rewards;
    constexpr Access O = Access::Open;
    constexpr Access B = Access::Bearer;
    static const std::vector<Route> routes{
        {R, "GET", "settings/public", O, &S::PublicSettings},
        {R, "GET", "auth/getConfig", O, &S::AuthConfig},
        {R, "POST", "auth/integrity", O, &S::SignInWithIntegrity},
        {R, "POST", "auth/googlePlay", O, &S::SignInWithGameServices},
        {R, "POST", "auth/googlePlay/integrity", B, &S::SignInWithGameServices},
        {R, "GET", "auth/googlePlay/test", O, &S::SignInTest},
        {R, "GET", "auth/googlePlay", B, &S::SignInTest},
        {R, "POST", "auth/verifyOTP", O, &S::VerifyPasscode},
        {R, "POST", "auth/redirect", O, &S::RedirectToTokens},
        {R, "POST", "auth/{}", O, &S::SignInByRoute},
        {R, "GET", "auth/facebook", B, &S::LinkPage},
        {R, "GET", "auth/google", B, &S::LinkPage},
        {R, "POST", "users/refreshToken", O, &S::RefreshToken},
        {R, "GET", "users/me", B, &S::Me},
        {R, "PATCH", "users/me", B, &S::RenameMe},
        {R, "DELETE", "users/me", B, &S::DeleteMe},
        {R, "POST", "users/addBalance", B, &S::AddBalance},
        {R, "POST", "ads", B, &S::ReportAd},
        {R, "GET", "earn/request", B, &S::SigningKey},
        {R, "POST", "earn", B, &S::Earn},
        {R, "POST", "updatePlayTime", B, &S::UpdatePlayTime},
        {R, "POST", "userEvents", B, &S::UserEvent},
        {R, "POST", "userSession/{}", B, &S::UserSession},
        {R, "POST", "getOfferwallReward", B, &S::Empty},
        {R, "POST", "TestPost", B, &S::Empty},
        {R, "GET", "dailyStreak", B, &S::DailyStreak},
        {R, "GET", "dailyStreak/request", B, &S::SigningKey},
        {R, "POST", "dailyStreak", B, &S::ClaimDailyStreak},
        {R, "GET", "dailyStreak/history", B, &S::StreakHistory},
        {R, "GET", "userDailySpin/canSpin", B, &S::CanSpin},
        {R, "GET", "userDailySpin/request", B, &S::SigningKey},
        {R, "POST", "userDailySpin", B, &S::Spin},
        {R, "GET", "piggyBanks", B, &S::PiggyBank},
        {R, "POST", "piggyBanks/test", B, &S::ResetPiggyBank},
        {R, "POST", "piggyBanks/{}", B, &S::ClaimPiggyBank},
        {R, "GET", "avatars", B, &S::Avatars},
        {R, "GET", "avatars/user", B, &S::OwnedAvatars},
        {R, "GET", "avatars/user/selected", B, &S::SelectedAvatar},
        {R, "POST", "avatars/buy", B, &S::BuyAvatar},
        {R, "POST", "avatars/select/{}", B, &S::SelectAvatar},
        {R, "POST", "linking/email", B, &S::LinkEmail},
        {R, "POST", "requestWalletLink", B, &S::Empty},
        {R, "GET", "getLootBoxData", B, &S::LootBoxes},
        {R, "POST", "rollLootBox", B, &S::RollLootBox},
        {R, "GET", "fetchDailyRvData", B, &S::DailyVideos},
        {R, "GET", "dailyReward/request", B, &S::SigningKey},
        {R, "POST", "dailyReward", B, &S::ClaimDailyVideo},
        {R, "GET", "shop", B, &S::Shop},
        {R, "POST", "shop/buy/{}", B, &S::BuyPrize},
        {R, "POST", "shop/deposit/{}", B, &S::DepositOnPrize},
        {R, "GET", "userRewards", B, &S::Raffles},
        {R, "POST", "userRewards", B, &S::EnterRaffle},
        {R, "POST", "redeem/verify", B, &S::RedeemCode},
        {R, "GET", "userFractionalPrizes", B, &S::FractionalPrize},
        {R, "GET", "fractionalPrizes", B, &S::FractionalPrizes},
        {R, "POST", "userFractionalPrizes/completeTask/{}", B, &S::CompleteTask},
        {R, "PUT", "userFractionalPrizes/unlockNextQuest", B, &S::UnlockNextQuest},
        {R, "POST", "userFractionalPrizes/claim/{}", B, &S::ClaimFractionalPrize},
        {R, "POST", "treasure", B, &S::RollTreasure},
        {R, "GET", "treasure", B, &S::ClaimTreasure},
        {R, "GET", "leaderboards", B, &S::LeaderboardEvents},
        {R, "GET", "leaderboards/leaderboard", B, &S::Leaderboard},
        {R, "GET", "deals", B, &S::Deals},
        {R, "GET", "offers/{}", O, &S::OfferPage},
        {R, "GET", "faqs", B, &S::Faqs},
        {R, "GET", "games", B, &S::Games},
        {R, "GET", "fetchUserGamePlayData", B, &S::GamePlay},
        {R, "POST", "discord/getUserMissions", B, &S::DiscordMissions},
        {R, "GET", "discord/shouldStartNewDay", B, &S::DiscordNewDay},
        {R, "POST", "discord/code", B, &S::DiscordCode},
        {R, "GET", "cross-promo/{}", O, &S::CrossPromo},
        {R, "GET", "images/{}", O, &S::Picture},
        {Service::Identity, "GET", "provider", O, &S::ProviderPage},
        {Service::Identity, "POST", "v1/accounts:signInWithIdp", O, &S::IdentitySignIn},
    };
    return routes;
}

namespace {

/// What "{}" matched, or nothing when `path` is not `name`'s. Case does not count.
std::optional<std::string> Match(std::string_view name, std::string_view path) {
    const std::vector<std::string> want = base::Split(name, '/');
    const std::vector<std::string> have = base::Split(path, '/');
    if (want.size() != have.size()) return std::nullopt;
    std::string segment;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "{}" && !have[i].empty()) {
            segment = have[i];
        } else if (!base::EqualsIgnoreCase(want[i], have[i])) {
            return std::nullopt;
        }
    }
    return segment;
}

}  // namespace

RewardsServer::RewardsServer(std::filesystem::path file, RewardsSettings settings, Listener listener)
    : _settings(std::move(settings)), _listener(std::move(listener)), _file(std::move(file)) {
    for (auto& [key, value] : _file.Load()) {
        const std::string* text = std::get_if<std::string>(&value);
        if (!text) continue;
        _stored.emplace(key, *text);
        if (key.starts_with(USER_KEY)) _users.emplace(key.substr(USER_KEY.size()), base::TryParseJson(*text));
    }
    // Tokens that ran out are of no more use.
    for (const auto& [key, value] : device::PreferenceMap(_stored)) {
        if (!key.starts_with(TOKEN_KEY)) continue;
        const Json token = base::TryParseJson(std::get<std::string>(value));
        if (!token.is_object() || Number(token, "expires") <= Now()) Put(key, std::nullopt);
    }
    Commit();
    _http = std::make_unique<LocalServer>(std::bind_front(&RewardsServer::Handle, this), WORKERS);
    _url = _http->url();
}

RewardsServer::~RewardsServer() {
    {
        const std::scoped_lock lock(_stopMutex);
        _isStopping = true;
    }
    _stopped.notify_all();
    _http.reset();
}

void RewardsServer::setSettings(RewardsSettings settings) {
    const std::scoped_lock lock(_settingsMutex);
    _settings = std::move(settings);
}

RewardsSettings RewardsServer::Settings() {
    const std::scoped_lock lock(_settingsMutex);
    return _settings;
}

bool RewardsServer::Wait(float seconds) {
    std::unique_lock lock(_stopMutex);
    const auto isStopping = [this] { return _isStopping; };
    if (seconds < 0) {
        _stopped.wait(lock, isStopping);
        return false;
    }
    return !_stopped.wait_for(lock, std::chrono::duration<float>(seconds), isStopping);
}

std::optional<Answer> RewardsServer::Behave(const EndpointBehaviour& behaviour) {
    if (behaviour.delay > 0 && !Wait(behaviour.delay)) return Answer{.hangsUp = true};
    switch (behaviour.answer) {
        case ServerAnswer::Succeed: return std::nullopt;
        case ServerAnswer::Fail:
            return Refusal(behaviour.status, "Something went wrong on our side. Please try again in a little while.");
        case ServerAnswer::Silent: Wait(-1); return Answer{.hangsUp = true};
        case ServerAnswer::Garbage: break;
    }
    return Answer{.body = "<html><body>Bad gateway", .contentType = "text/html"};
}

Answer RewardsServer::Handle(const LocalServer::Request& request) {
    const RewardsSettings settings = Settings();
    for (const Route& route : Routes()) {
        const std::string_view prefix = route.service == Service::Rewards ? REWARDS_PREFIX : IDENTITY_PREFIX;
        if (request.path.size() < prefix.size() ||
            !base::EqualsIgnoreCase(std::string_view(request.path).substr(0, prefix.size()), prefix)) {
            continue;
        }
        if (!base::EqualsIgnoreCase(route.method, request.method)) continue;
        std::optional<std::string> segment = Match(route.name, std::string_view(request.path).substr(prefix.size()));
        if (!segment) continue;

        Call call{.request = request, .settings = settings, .segment = std::move(*segment)};
        call.body = request.body.empty() ? Json::object() : base::TryParseJson(request.body);
        device::Journal::Record("rewardsServer", route.name,
                                {{"method", request.method}, {"path", request.path}, {"body", Masked(call.body)}});

        if (std::optional<Answer> behaved = Behave(settings.BehaviourOf(request.method, route.name))) return *behaved;
        if (call.body.is_discarded() || !call.body.is_object()) return Refusal(400, "Expected a JSON object");

        const std::scoped_lock lock(_mutex);
        if (std::optional<std::string> holder = Holder(request)) call.holder = std::move(*holder);
        if (route.access == Access::Bearer && call.holder.empty()) return Refusal(401, "Unauthorized");
        Answer answer = (this->*route.handle)(call);
        Commit();
        return answer;
    }
    return Refusal(404, "No such endpoint");
}

// Accounts and tokens.

double RewardsServer::Now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void RewardsServer::Put(const std::string& key, std::optional<Json> value) {
    if (value) {
        _stored[key] = value->dump();
    } else {
        _stored.erase(key);
    }
    _changed.insert(key);
}

void RewardsServer::Commit() {
    if (_changed.empty()) return;
    _file.Store(_changed, _stored);
    _changed.clear();
}

Json* RewardsServer::FindUser(const std::string& id) {
    const auto found = _users.find(id);
    return found == _users.end() || !found->second.is_object() ? nullptr : &found->second;
}

Json& RewardsServer::NewUser(std::string_view role) {
    const std::string id = RandomCode(12);
    Json& user = _users[id];
    user = {{"id", id},
            {"balance", 0},
            {"timeZone", 0},
            {"claimedFirstLoot", false},
            {"email", ""},
            {"primaryEmail", ""},
            {"name", ""},
            {"surname", ""},
            {"gmail", ""},
            {"facebook", ""},
            {"myGames", Json::array()},
            {"role", role},
            {"state",
             {{"bank", 0},
              {"bankPlayMinutes", 0},
              {"lastBankClaim", ""},
              {"playMinutes", 0},
              {"score", 0},
              {"streakDay", 0},
              {"lastStreakClaim", 0},
              {"streakHistory", Json::array()},
              {"lastSpin", 0},
              {"avatars", Json::array()},
              {"avatar", ""}}}};
    Save(user);
    return user;
}

Json& RewardsServer::UserOf(const std::string& subject, std::string_view role) {
    const auto found = _stored.find(std::string(SUBJECT_KEY) + subject);
    if (found != _stored.end()) {
        if (Json* user = FindUser(base::ParseJson(std::get<std::string>(found->second)).get<std::string>()))
            return *user;
    }
    Json& user = NewUser(role);
    Put(std::string(SUBJECT_KEY) + subject, Json(user["id"]));
    return user;
}

void RewardsServer::Attach(const std::string& subject, const Json& user) {
    Put(std::string(SUBJECT_KEY) + subject, Json(user["id"]));
}

void RewardsServer::Save(const Json& user) { Put(std::string(USER_KEY) + user["id"].get<std::string>(), user); }

Answer RewardsServer::TokensFor(const Json& user, Json extra) {
    const RewardsSettings settings = Settings();
    const std::string access = RandomCode(32);
    const std::string refresh = RandomCode(32);
    const std::string id = user["id"];
    Put(std::string(TOKEN_KEY) + device::Md5Hex(access),
        Json{{"user", id}, {"kind", "access"}, {"expires", Now() + settings.accessTokenLifetime}});
    Put(std::string(TOKEN_KEY) + device::Md5Hex(refresh),
        Json{{"user", id}, {"kind", "refresh"}, {"expires", Now() + settings.refreshTokenLifetime}});
    extra["accessToken"] = access;
    extra["refreshToken"] = refresh;
    return Json200(extra);
}

std::optional<std::string> RewardsServer::TokenHolder(std::string_view token, std::string_view kind) {
    if (token.empty()) return std::nullopt;
    const std::string key = std::string(TOKEN_KEY) + device::Md5Hex(token);
    const auto found = _stored.find(key);
    if (found == _stored.end()) return std::nullopt;
    Json entry = base::TryParseJson(std::get<std::string>(found->second));
    if (Text(entry, "kind") != kind || Number(entry, "expires") <= Now()) return std::nullopt;
    std::string id = Text(entry, "user");
    if (!FindUser(id)) return std::nullopt;
    // A token of a refresh is in use: its answer arrived, and the refresh token that asked for it ends.
    if (const std::string predecessor = Text(entry, "predecessor"); !predecessor.empty()) {
        Put(std::string(TOKEN_KEY) + predecessor, std::nullopt);
        entry.erase("predecessor");
        Put(key, entry);
    }
    return id;
}

std::optional<std::string> RewardsServer::Holder(const LocalServer::Request& request) {
    for (const auto& [name, value] : request.headers) {
        if (!base::EqualsIgnoreCase(name, "Authorization")) continue;
        constexpr std::string_view BEARER = "Bearer ";
        if (value.size() < BEARER.size() || !base::EqualsIgnoreCase(value.substr(0, BEARER.size()), BEARER)) break;
        return TokenHolder(std::string_view(value).substr(BEARER.size()), "access");
    }
    return std::nullopt;
}

Json& RewardsServer::HolderOf(Call& call) { return *FindUser(call.holder); }

Json& RewardsServer::DeviceUserOf(const Call& call, const std::string& subject, std::string_view role) {
    if (_stored.contains(std::string(SUBJECT_KEY) + subject)) return UserOf(subject, role);
    // A new account of a device's own sign-in: as the settings say it starts, else as the platform makes it.
    const DeviceAccount& seed = call.settings.deviceAccount;
    Json& user = UserOf(subject, seed.role.empty() ? role : std::string_view(seed.role));
    user["balance"] = seed.balance;
    user["email"] = seed.email;
    user["primaryEmail"] = seed.email;
    if (!seed.email.empty()) Attach("email:" + base::ToLower(seed.email), user);
    if (seed.playedToday > 0) Today(user)["play"] = seed.playedToday;
    Save(user);
    return user;
}

// Sign-in.

Answer RewardsServer::SignInWithIntegrity(Call& call) {
    const std::optional<IssuedCodes::Grant> device =
        IssuedCodes::Redeem(Kind::Integrity, Text(call.body, "integrityToken"));
    if (!device) return Refusal(401, "The integrity token is not valid");
    return TokensFor(DeviceUserOf(call, "device:" + device->subject, "GUEST"));
}

Answer RewardsServer::SignInWithGameServices(Call& call) {
    const std::string integrityToken = Text(call.body, "integrityToken");
    const bool isMove = !call.holder.empty();
    if ((isMove || !integrityToken.empty()) && !IssuedCodes::Redeem(Kind::Integrity, integrityToken)) {
        return Refusal(401, "The integrity token is not valid");
    }
    const std::optional<IssuedCodes::Grant> player = IssuedCodes::Redeem(Kind::GameServices, Text(call.body, "code"));
    if (!player) return Refusal(401, "The server auth code is not valid");

    const std::string subject = "player:" + player->subject;
    if (isMove && !_stored.contains(std::string(SUBJECT_KEY) + subject)) {
        // The attestation guest keeps what it earned.
        Json& guest = HolderOf(call);
        if (guest["role"] == "GUEST") guest["role"] = "PLAYER";
        guest["name"] = player->detail;
        Save(guest);
        Attach(subject, guest);
        return TokensFor(guest, {{"url", ""}});
    }
    Json& user = DeviceUserOf(call, subject, "PLAYER");
    if (user["name"] == "") user["name"] = player->detail;
    Save(user);
    return TokensFor(user, {{"url", ""}});
}

Answer RewardsServer::SignInTest(Call& call) {
    if (!call.holder.empty()) return TokensFor(HolderOf(call));
    return TokensFor(UserOf("test:developer", "PLAYER"));
}

Answer RewardsServer::SignInByRoute(Call& call) {
    const std::string route = base::ToLower(call.segment);
    if (route != "register" && route != "login" && route != "link") return Refusal(404, "No such route");
    if (call.body.contains("token")) {
        const std::optional<IssuedCodes::Grant> account =
            IssuedCodes::Redeem(Kind::IdentityToken, Text(call.body, "token"));
        if (!account) return Refusal(401, "The identity token is not valid");
        return TokensFor(FullAccount(call, "provider:" + account->subject, account->detail, route));
    }
    const std::string method = Text(call.body, "method");
    if (method == "tavraId") return SendPasscode(call, Text(call.body, "tavraId"), route);
    if (method.empty()) return Refusal(400, "Expected a method");

    // The server starts the provider's flow: the page returns to the game by `redirect`.
    const std::string page = fmt::format("{}provider?provider={}&redirect_uri={}&nonce={}", identityAddress(), method,
                                         Text(call.body, "redirect"), RandomCode(12));
    return Json200({{"url", page}});
}

Answer RewardsServer::SendPasscode(Call& call, const std::string& email, const std::string& route) {
    if (email.find('@') == std::string::npos || email.find('@') == 0 || email.back() == '@') {
        return Refusal(400, "Expected an e-mail address, such as name@example.com");
    }
    if (route == "login" && !_stored.contains(std::string(SUBJECT_KEY) + "email:" + base::ToLower(email))) {
        return Refusal(404, "There is no account with this e-mail address: sign up with it first");
    }
    Passcode passcode{.code = NewPasscode(),
                      .email = email,
                      .route = route,
                      .expires = Now() + PASSCODE_SECONDS,
                      .triesLeft = PASSCODE_TRIES};
    if (!call.holder.empty()) passcode.holder = call.holder;
    // The code itself goes only into the mail.
    device::Journal::Record("rewardsServer", "passcodeSent", {{"email", email}});
    if (_listener.passcodeSent) _listener.passcodeSent(email, passcode.code);
    _passcodes[base::ToLower(email)] = std::move(passcode);
    return Json200({{"message", "A passcode was sent to " + email}});
}

Answer RewardsServer::VerifyPasscode(Call& call) {
    const std::string email = base::ToLower(Text(call.body, "tavraId"));
    const auto found = _passcodes.find(email);
    if (found == _passcodes.end())
        return Refusal(401, "The passcode is not valid: check it in the mail, or ask for a new one");
    if (found->second.expires <= Now()) {
        _passcodes.erase(found);
        return Refusal(401, "The passcode has expired: ask for a new one");
    }
    if (!base::EqualsIgnoreCase(found->second.code, Text(call.body, "code"))) {
        if (--found->second.triesLeft <= 0) _passcodes.erase(found);
        return Refusal(401, "The passcode is not valid: check it in the mail, or ask for a new one");
    }
    const Passcode passcode = found->second;
    _passcodes.erase(found);
    Call asking = call;
    asking.holder = passcode.holder.value_or("");
    return TokensFor(FullAccount(asking, "email:" + email, passcode.email, passcode.route));
}

Json& RewardsServer::FullAccount(Call& call, const std::string& subject, const std::string& email,
                                 const std::string& route) {
    const bool isKnown = _stored.contains(std::string(SUBJECT_KEY) + subject);
    Json* user = nullptr;
    if (!isKnown && !call.holder.empty() && (route == "link" || HolderOf(call)["role"] != "USER")) {
        // A guest or a game-services player becomes a full account and keeps its balance.
        user = &HolderOf(call);
        Attach(subject, *user);
    } else {
        user = &UserOf(subject, "USER");
    }
    (*user)["role"] = "USER";
    if ((*user)["email"] == "") (*user)["email"] = email;
    (*user)["primaryEmail"] = email;
    Attach("email:" + base::ToLower(email), *user);
    Save(*user);
    return *user;
}

Answer RewardsServer::RedirectToTokens(Call& call) {
    const std::optional<IssuedCodes::Grant> account =
        IssuedCodes::Redeem(Kind::ProviderToken, Text(call.body, "access_token"));
    if (!account) return Refusal(401, "The provider's token is not valid");
    Call anonymous = call;
    anonymous.holder.clear();
    return TokensFor(FullAccount(anonymous, "provider:" + account->subject, ProviderEmail(account->detail), "login"));
}

Answer RewardsServer::RefreshToken(Call& call) {
    const std::string token = Text(call.body, "refreshToken");
    const std::optional<std::string> holder = TokenHolder(token, "refresh");
    if (!holder) return Refusal(401, "The refresh token is not valid");
    // The old refresh token ends once one of the new tokens is used. Until then the answer may not have arrived, as
    // when the game stopped on its way, and the old token asks again; the tokens of the lost answer then end.
    const std::string key = std::string(TOKEN_KEY) + device::Md5Hex(token);
    Json entry = Load(key);
    for (const Json& successor : entry.value("successors", Json::array())) {
        Put(std::string(TOKEN_KEY) + successor.get<std::string>(), std::nullopt);
    }
    Answer answer = TokensFor(*FindUser(*holder));
    const Json issued = base::ParseJson(answer.body);
    Json successors = Json::array();
    for (const char* name : {"accessToken", "refreshToken"}) {
        const std::string successor = device::Md5Hex(issued[name].get<std::string>());
        Json next = Load(std::string(TOKEN_KEY) + successor);
        next["predecessor"] = device::Md5Hex(token);
        Put(std::string(TOKEN_KEY) + successor, next);
        successors.push_back(successor);
    }
    entry["successors"] = successors;
    Put(key, entry);
    return answer;
}

Answer RewardsServer::LinkPage(Call& call) {
    const std::string provider = base::Split(call.request.path, '/').back();
    return Json200({{"link_url", fmt::format("{}provider?provider={}&redirect_uri=&nonce={}", identityAddress(),
                                             provider, RandomCode(12))}});
}

// The identity service.

std::string RewardsServer::ProviderEmail(const std::string& provider) {
    return fmt::format("player@{}.example", base::ToLower(provider));
}

std::string RewardsServer::ReturnLink(const ProviderVisit& visit) {
    const std::string subject =
        base::ToLower(visit.provider) + ":" + (visit.account.empty() ? "sandbox-player" : visit.account);
    const IssuedCodes::Grant grant{.subject = subject, .detail = visit.provider};
    // A token of the provider's form: header, claims and a signature, each in Base64 for addresses. Only the
    // ledger vouches for it here.
    const auto part = [](std::string_view bytes) {
        std::string text = device::EncodeBase64(bytes);
        std::erase(text, '=');
        std::ranges::replace(text, '+', '-');
        std::ranges::replace(text, '/', '_');
        return text;
    };
    const Json claims{{"iss", "sandbox-identity"}, {"sub", subject}, {"nonce", base::UnescapeUrl(visit.nonce)}};
    const std::string idToken =
        part(R"({"alg":"RS256","typ":"JWT"})") + "." + part(claims.dump()) + "." + RandomCode(32);
    IssuedCodes::Accept(Kind::ProviderToken, idToken, grant);
    std::string link = fmt::format("{}#id_token={}&access_token={}", visit.redirect, idToken,
                                   IssuedCodes::Issue(Kind::ProviderToken, grant));
    if (!visit.state.empty()) link += "&state=" + visit.state;
    return link;
}

Answer RewardsServer::ProviderPage(Call& call) {
    const auto query = Form(call.request.query);
    const std::string link = ReturnLink({.provider = Value(query, "provider"),
                                         .redirect = Value(query, "redirect_uri"),
                                         .nonce = Value(query, "nonce"),
                                         .state = Value(query, "state"),
                                         .account = Value(query, "login_hint")});
    Answer answer{.status = 302,
                  .body = fmt::format("<html><body><p>Test sign-in with {}</p><a href=\"{}\">Return to the game</a>",
                                      Value(query, "provider"), link),
                  .contentType = "text/html"};
    answer.headers.emplace_back("Location", link);
    return answer;
}

Answer RewardsServer::IdentitySignIn(Call& call) {
    const auto query = Form(call.request.query);
    const auto key = query.find("key");
    if (key == query.end() || key->second.size() != IDENTITY_KEY_LENGTH || key->second != call.settings.identityKey) {
        return {.status = 400, .body = Json{{"error", {{"code", 400}, {"message", "API key not valid"}}}}.dump()};
    }
    const auto form = Form(Text(call.body, "postBody"));
    std::optional<IssuedCodes::Grant> account;
    for (const char* name : {"id_token", "access_token"}) {
        const auto found = form.find(name);
        if (found == form.end()) continue;
        if (auto grant = IssuedCodes::Redeem(Kind::ProviderToken, found->second); grant && !account) account = grant;
    }
    if (!account) {
        return {.status = 400, .body = Json{{"error", {{"code", 400}, {"message", "INVALID_IDP_RESPONSE"}}}}.dump()};
    }
    const std::string email = ProviderEmail(account->detail);
    const std::string provider = form.contains("providerId") ? form.at("providerId") : "";
    return Json200(
        {{"providerId", provider},
         {"email", email},
         {"localId", device::Md5Hex(account->subject)},
         {"idToken", IssuedCodes::Issue(Kind::IdentityToken, {.subject = account->subject, .detail = email})},
         {"refreshToken", RandomCode(32)},
         {"expiresIn", "3600"}});
}

// Resources and actions.

Answer RewardsServer::PublicSettings(Call& call) {
    const RewardsSettings& settings = call.settings;
    const auto options = [](const auto& rewards) {
        Json list = Json::array();
        for (const double reward : rewards) list.push_back({{"reward", reward}});
        return list;
    };
    return Json200({{"companyEmail", "support@yumora.example"},
                    {"dailyCoinOptions", options(STREAK_REWARDS)},
                    {"dailySpinOptions", options(SPIN_REWARDS)},
                    {"minTotalPlayTime", settings.bankMinutes},
                    {"treasurePendingTime", settings.treasurePendingTime},
                    {"treasureRollTime", settings.treasureRollTime}});
}

Answer RewardsServer::AuthConfig(Call&) {
    const std::string rewards = rewardsAddress();
    // `name` is the provider as the player reads it, and what the game sends as its method; `key` names it in
    // return links, addresses and pictures.
    const auto provider = [&](std::string_view name, std::string_view key, bool throughIdentity,
                              std::string_view colour) {
        return Json{
            {"provider", name},
            {"authUrl", rewards + "auth/"},
            {"oAuthClientID", "sandbox-client"},
            {"requiresDeeplink", true},
            {"firebaseAuth", throughIdentity},
            {"authResponseType", "token"},
            {"firebaseParameters", {{"firebaseAuthURL", throughIdentity ? fmt::format("{}.example", key) : ""}}},
            {"deeplinkParameters",
             {{"deeplinkPrefix", key},
              {"deeplinkURLQueryName", throughIdentity ? "" : "access_token"},
              {"deeplinkRedirect", throughIdentity ? "" : rewards + "auth/redirect"}}},
            {"UIParameters",
             {{"providerIcon", fmt::format("{}images/{}.png", rewards, key)},
              {"buttonCol", colour},
              {"buttonText", name}}},
            {"requestCustomParams", {{"prompt", "select_account"}}}};
    };
    return Json200(
        Json::array({provider("Google", "google", true, "#4285f4"), provider("Discord", "discord", false, "#5865f2")}));
}

Answer RewardsServer::Me(Call& call) {
    Json user = HolderOf(call);
    if (Number(user["state"], "playMinutes") > 0) {
        // The platform's games that the player has played: this one.
        const Json games = base::ParseJson(Games(call).body);
        for (const Json& game : games["games"]) {
            if (game["id"] == call.settings.gameId) user["myGames"] = Json::array({game});
        }
    }
    user.erase("state");
    return Json200(user);
}

Answer RewardsServer::RenameMe(Call& call) {
    const std::string name = Text(call.body, "name");
    if (name.empty()) return Refusal(400, "Expected a name");
    Json& user = HolderOf(call);
    user["name"] = name;
    Save(user);
    return Me(call);
}

Answer RewardsServer::DeleteMe(Call& call) {
    const std::string id = call.holder;
    for (const auto& [key, value] : device::PreferenceMap(_stored)) {
        const std::string& text = std::get<std::string>(value);
        const Json entry = base::TryParseJson(text);
        const bool isTheirs =
            (key.starts_with(SUBJECT_KEY) && entry == id) || (key.starts_with(TOKEN_KEY) && Text(entry, "user") == id);
        if (isTheirs) Put(key, std::nullopt);
    }
    Put(std::string(USER_KEY) + id, std::nullopt);
    _users.erase(id);
    return Json200({{"message", "Deleted"}});
}

void RewardsServer::Pay(Json& user, double amount) {
    user["balance"] = user["balance"].get<double>() + amount;
    if (amount <= 0) return;
    user["state"]["earned"] = Number(user["state"], "earned") + amount;
    Json& today = Today(user);
    today["kril"] = Number(today, "kril") + amount;
}

Json& RewardsServer::Today(Json& user) {
    Json& days = user["state"]["days"];
    if (!days.is_object()) days = Json::object();
    const std::string oldest = DayKey(Now() - KEPT_DAYS * DAY);
    for (auto day = days.begin(); day != days.end();) day = day.key() < oldest ? days.erase(day) : std::next(day);
    Json& today = days[DayKey(Now())];
    if (!today.is_object()) today = Json::object();
    return today;
}

std::string RewardsServer::IssuePrizeCode(const Json& user, std::string_view kind, std::string_view prize) {
    const std::string digits = base::ToUpper(RandomCode(6));
    const std::string code = fmt::format("{}-{}-{}", digits.substr(0, 4), digits.substr(4, 4), digits.substr(8));
    // Like tokens, a code is kept only as its hash: the answer that hands it out is the one place it shows.
    Put(std::string(CODE_KEY) + device::Md5Hex(code),
        Json{{"user", user["id"]}, {"kind", kind}, {"prize", prize}, {"issued", IsoTime(Now())}, {"redeemed", ""}});
    return code;
}

void RewardsServer::MailPrize(const Json& user, std::string_view name, const std::string& code) {
    const std::string email = user.value("primaryEmail", "");
    // A guest has no inbox: the code stays where the answer showed it.
    if (email.empty()) return;
    device::Journal::Record("rewardsServer", "prizeMailed", {{"email", email}, {"prize", name}});
    if (!_listener.mailSent) return;
    _listener.mailSent(email, fmt::format("Your {} from Yumora", name),
                       fmt::format("Thank you for playing! Here is your {}.\n\nYour prize code is {}\n\nTo redeem "
                                   "it, enter the code at the checkout of the big online store. It works once.",
                                   name, code));
}

Answer RewardsServer::RedeemCode(Call& call) {
    const std::string key = std::string(CODE_KEY) + device::Md5Hex(base::ToUpper(Text(call.body, "code")));
    Json code = Load(key);
    if (!code.is_object()) return Refusal(404, "There is no such code");
    if (!Text(code, "redeemed").empty()) return Refusal(400, "The code was already redeemed");
    code["redeemed"] = IsoTime(Now());
    code["redeemedBy"] = call.holder;
    Put(key, code);
    return Json200({{"kind", code["kind"]}, {"prize", code["prize"]}, {"message", "The code is valid"}});
}

Json RewardsServer::Load(const std::string& key) const {
    const auto found = _stored.find(key);
    if (found == _stored.end()) return nullptr;
    return base::TryParseJson(std::get<std::string>(found->second));
}

std::string RewardsServer::PictureAddress(std::string_view name) const {
    return rewardsAddress() + "images/" + std::string(name);
}

Answer RewardsServer::Credit(Call& call, double amount, Json answer) {
    Json& user = HolderOf(call);
    Pay(user, amount);
    Save(user);
    answer["newUserBalance"] = user["balance"];
    return Json200(answer);
}

Answer RewardsServer::AddBalance(Call& call) {
    const double amount = Number(call.body, "amount");
    if (amount <= 0) return Refusal(400, "Expected a positive amount");
    return Credit(call, amount, {{"amount", amount}});
}

Answer RewardsServer::ReportAd(Call& call) {
    if (Text(call.body, "type").empty()) return Refusal(400, "Expected the ad's type");
    return Credit(call, call.settings.adReward, {{"amount", call.settings.adReward}});
}

Answer RewardsServer::SigningKey(Call& call) {
    std::vector<std::string> parts = base::Split(base::ToLower(call.request.path), '/');
    parts.pop_back();
    const std::string key = RandomCode(16);
    _signingKeys[key] = call.holder + "|" + parts.back();
    return Json200({{"key", key}});
}

bool RewardsServer::TakeSignature(Call& call) {
    const auto found = _signingKeys.find(Text(call.body, "signature"));
    const std::string path = base::ToLower(base::Split(call.request.path, '/').back());
    if (found == _signingKeys.end() || found->second != call.holder + "|" + path) return false;
    _signingKeys.erase(found);
    return true;
}

Answer RewardsServer::Earn(Call& call) {
    const std::string signature = Text(call.body, "signature");
    if (!TakeSignature(call)) return Refusal(403, "The signature is not valid");
    const std::optional<IssuedCodes::Grant> device =
        IssuedCodes::Redeem(Kind::Integrity, Text(call.body, "integrityToken"));
    if (!device || device->detail != signature) return Refusal(403, "The integrity token is not valid");
    return Credit(call, call.settings.earnReward, {{"amount", call.settings.earnReward}});
}

Answer RewardsServer::UpdatePlayTime(Call& call) {
    Json& user = HolderOf(call);
    Json& state = user["state"];
    const Json& event = call.body.contains("event") ? call.body["event"] : call.body;
    const double score = Number(event, event.contains("amount") ? "amount" : "score");
    state["score"] = Number(state, "score") + score;
    state["playMinutes"] = Number(state, "playMinutes") + PLAY_REPORT_MINUTES;
    state["bankPlayMinutes"] = Number(state, "bankPlayMinutes") + PLAY_REPORT_MINUTES;
    state["bank"] = Number(state, "bank") + call.settings.bankFill;
    Json& today = Today(user);
    today["score"] = Number(today, "score") + score;
    today["play"] = Number(today, "play") + PLAY_REPORT_MINUTES;
    Pay(user, call.settings.playReward);
    Save(user);
    return Json200({{"totalPlayTime", state["playMinutes"]}});
}

Answer RewardsServer::UserEvent(Call& call) {
    if (Text(call.body, "type").empty()) return Refusal(400, "Expected the event's type");
    return Json200(Json::object());
}

Answer RewardsServer::UserSession(Call& call) {
    const std::string state = base::ToLower(call.segment);
    if (state == "start") return Json200({{"message", "Session started"}});
    if (state != "end") return Refusal(404, "No such session state");
    return Json200(
        {{"playTime", 0}, {"pointsEarned", 0}, {"newBalance", HolderOf(call)["balance"]}, {"game", nullptr}});
}

Answer RewardsServer::DailyStreak(Call& call) {
    const Json& state = HolderOf(call)["state"];
    const double waited = Now() - Number(state, "lastStreakClaim");
    const int day = waited > 2 * DAY ? 0 : static_cast<int>(Number(state, "streakDay"));
    // The days of the streak still open, from the next one to claim; after the last day a new week begins.
    Json list = Json::array();
    const size_t next = static_cast<size_t>(day) % STREAK_REWARDS.size();
    for (size_t i = next; i < STREAK_REWARDS.size(); ++i) {
        // Each later day opens one day after the one before it.
        const double opensIn = std::max(0.0, DAY - waited) + static_cast<double>(i - next) * DAY;
        list.push_back(
            {{"reward", STREAK_REWARDS[i]}, {"timeLeft", opensIn / HOUR}, {"day", i + 1}, {"totalStreaks", day}});
    }
    return Json200(list);
}

Answer RewardsServer::ClaimDailyStreak(Call& call) {
    if (!TakeSignature(call)) return Refusal(403, "The signature is not valid");
    Json& user = HolderOf(call);
    Json& state = user["state"];
    const double waited = Now() - Number(state, "lastStreakClaim");
    if (waited < DAY) return Refusal(400, "Today's streak is already claimed: come back tomorrow");
    const int day = waited > 2 * DAY ? 1 : static_cast<int>(Number(state, "streakDay")) % STREAK_REWARDS.size() + 1;
    const double reward = STREAK_REWARDS[day - 1];
    state["streakDay"] = day;
    state["lastStreakClaim"] = Now();
    state["streakHistory"].push_back({{"id", RandomCode(8)},
                                      {"userId", user["id"]},
                                      {"day", day},
                                      {"reward", reward},
                                      {"createdAt", IsoTime(Now())},
                                      {"updatedAt", IsoTime(Now())}});
    return Credit(call, reward, {{"reward", reward}, {"day", day}});
}

Answer RewardsServer::StreakHistory(Call& call) {
    const Json& history = HolderOf(call)["state"]["streakHistory"];
    // The client asks with the key "limt"; "limit" is understood as well.
    const Query query = Form(call.request.query);
    const std::string asked = Value(query, "limt").empty() ? Value(query, "limit") : Value(query, "limt");
    const double wanted = asked.empty() ? STREAK_HISTORY : std::strtod(asked.c_str(), nullptr);
    const size_t limit = wanted > 0 ? static_cast<size_t>(wanted) : STREAK_HISTORY;
    const size_t first = history.size() > limit ? history.size() - limit : 0;
    return Json200(Json(std::vector<Json>(history.begin() + static_cast<ptrdiff_t>(first), history.end())));
}

Answer RewardsServer::CanSpin(Call& call) {
    const double waited = Now() - Number(HolderOf(call)["state"], "lastSpin");
    return Json200(
        {{"canSpin", waited >= DAY}, {"onBoarded", true}, {"timeLeft", std::max(0.0, (DAY - waited) / HOUR)}});
}

Answer RewardsServer::Spin(Call& call) {
    if (!TakeSignature(call)) return Refusal(403, "The signature is not valid");
    Json& state = HolderOf(call)["state"];
    if (Now() - Number(state, "lastSpin") < DAY) return Refusal(400, "There is no spin left today: come back tomorrow");
    state["lastSpin"] = Now();
    std::random_device source;
    const double reward = SPIN_REWARDS[source() % SPIN_REWARDS.size()];
    return Credit(call, reward, {{"reward", reward}});
}

Answer RewardsServer::PiggyBank(Call& call) {
    Json& user = HolderOf(call);
    const Json& state = user["state"];
    const double left = std::max(0.0, call.settings.bankMinutes - Number(state, "bankPlayMinutes"));
    const double resting =
        std::max(0.0, (Number(state, "lastBankClaimAt") + call.settings.bankRestHours * HOUR - Now()) / HOUR);
    return Json200({{"krils", Number(state, "bank")},
                    {"lastClaim", Text(state, "lastBankClaim")},
                    {"items", PiggyPrizes(user, false)},
                    {"canClaim", left == 0 && resting == 0 && Number(state, "bank") > 0},
                    {"playTimeLeft", left},
                    {"canClaimAfter", resting}});
}

Answer RewardsServer::ClaimPiggyBank(Call& call) {
    Json& user = HolderOf(call);
    Json& state = user["state"];
    const double bank = Number(state, "bank");
    if (Number(state, "bankPlayMinutes") < call.settings.bankMinutes || bank <= 0) {
        return Refusal(400, "The bank is not full: play on to fill it");
    }
    if (Number(state, "lastBankClaimAt") + call.settings.bankRestHours * HOUR > Now()) {
        return Refusal(400, "The bank was broken recently: wait for it to fill again");
    }
    state["bank"] = 0;
    state["bankPlayMinutes"] = 0;
    state["lastBankClaim"] = IsoTime(Now());
    state["lastBankClaimAt"] = Now();
    Json items = PiggyPrizes(user, true);
    return Credit(call, bank, {{"krils", bank}, {"items", std::move(items)}});
}

Answer RewardsServer::ResetPiggyBank(Call& call) {
    Json& user = HolderOf(call);
    user["state"]["bankPlayMinutes"] = Number(call.body, "piggyBankPlayTime");
    user["state"]["lastBankClaim"] = Text(call.body, "lastClaim");
    user["state"]["lastBankClaimAt"] = 0;
    Save(user);
    return PiggyBank(call);
}

Json RewardsServer::AvatarList() const {
    Json list = Json::array();
    for (const auto& [id, name, price] : {std::tuple("avatar-1", "Dumpling", 0), std::tuple("avatar-2", "Bun", 50),
                                          std::tuple("avatar-3", "Noodle", 150)}) {
        list.push_back(
            {{"id", id}, {"name", name}, {"imageUrl", rewardsAddress() + "images/" + id + ".png"}, {"price", price}});
    }
    return list;
}

Answer RewardsServer::Avatars(Call&) { return Json200(AvatarList()); }

Answer RewardsServer::OwnedAvatars(Call& call) {
    const Json& owned = HolderOf(call)["state"]["avatars"];
    Json list = Json::array();
    for (const Json& avatar : AvatarList()) {
        if (std::ranges::find(owned, avatar["id"]) != owned.end()) list.push_back(avatar);
    }
    return Json200(list);
}

Answer RewardsServer::SelectedAvatar(Call& call) {
    const Json& selected = HolderOf(call)["state"]["avatar"];
    for (const Json& avatar : AvatarList()) {
        if (avatar["id"] == selected) return Json200({{"id", avatar["id"]}, {"imageUrl", avatar["imageUrl"]}});
    }
    return Json200({{"id", ""}, {"imageUrl", ""}});
}

Answer RewardsServer::BuyAvatar(Call& call) {
    Json& user = HolderOf(call);
    const std::string id = Text(call.body, "avatarId");
    for (const Json& avatar : AvatarList()) {
        if (avatar["id"] != id) continue;
        Json& owned = user["state"]["avatars"];
        if (std::ranges::find(owned, avatar["id"]) == owned.end()) {
            const double price = avatar["price"].get<double>();
            if (user["balance"].get<double>() < price)
                return Refusal(400, "The balance is too low: earn more KRIL first");
            user["balance"] = user["balance"].get<double>() - price;
            owned.push_back(id);
        }
        user["state"]["avatar"] = id;
        Save(user);
        return Json200({{"id", id}, {"newUserBalance", user["balance"]}});
    }
    return Refusal(404, "There is no such avatar");
}

Answer RewardsServer::SelectAvatar(Call& call) {
    Json& user = HolderOf(call);
    const Json avatars = AvatarList();
    if (std::ranges::none_of(avatars, [&](const Json& avatar) { return avatar["id"] == call.segment; })) {
        return Refusal(404, "There is no such avatar");
    }
    const Json& owned = user["state"]["avatars"];
    if (std::ranges::find(owned, Json(call.segment)) == owned.end()) return Refusal(403, "The avatar is not yours");
    user["state"]["avatar"] = call.segment;
    Save(user);
    return Json200({{"id", call.segment}});
}

// The message box's e-mail entry: the address becomes the player's at once, and the confirmation that asked for it
// shows it when the record is fetched again. An address of another account stays with it.
Answer RewardsServer::LinkEmail(Call& call) {
    const std::string email = Text(call.body, "email");
    if (email.find('@') == std::string::npos || email.find('@') == 0 || email.back() == '@') {
        return Refusal(400, "Expected an e-mail address");
    }
    Json& user = HolderOf(call);
    const auto owner = _stored.find(std::string(SUBJECT_KEY) + "email:" + base::ToLower(email));
    if (owner != _stored.end() && base::ParseJson(std::get<std::string>(owner->second)) != user["id"]) {
        return Refusal(409, "This e-mail address belongs to another account");
    }
    if (user["email"] == "") user["email"] = email;
    user["primaryEmail"] = email;
    Attach("email:" + base::ToLower(email), user);
    Save(user);
    return Json200({{"message", "The address " + email + " is now yours"}});
}

Answer RewardsServer::Empty(Call&) { return Json200(Json::object()); }

Answer RewardsServer::EmptyList(Call&) { return Json200(Json::array()); }

Answer RewardsServer::Picture(Call& call) {
    const std::string name = base::ToLower(call.segment);
    const std::string stem = name.substr(0, name.rfind('.'));
    const bool isAnimated = name.ends_with(".gif");
    if (!isAnimated && !name.ends_with(".png")) return Refusal(404, "There is no such picture");
    auto picture = _drawing.Run([&] { return RewardsPicture(stem, isAnimated); });
    if (!picture) return Refusal(404, "There is no such picture");
    return {.body = std::move(*picture), .contentType = isAnimated ? "image/gif" : "image/png"};
}

}  // namespace sandbox
