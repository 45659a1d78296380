#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "base/json.h"
#include "device/preference_file.h"
#include "sandbox/drawing_thread.h"
#include "sandbox/local_server.h"
#include "sandbox/rewards/rewards_settings.h"

namespace sandbox {

/// The rewards platform's server under "/api/v1/", and the identity service under "/identity/", on one local server.
/// Accounts, balances, banks and streaks are kept in an SQLite file of their own, so they outlast a launch.
class RewardsServer {
public:
    /// Seconds for which a mailed passcode works.
    static constexpr double PASSCODE_SECONDS = 600;

    /// Told on the server's thread.
    struct Listener {
        std::function<void(const std::string& email, const std::string& passcode)> passcodeSent;
        /// A mail to the player, such as a prize's code and how to redeem it. Its text is for the inbox alone.
        std::function<void(const std::string& to, const std::string& subject, const std::string& text)> mailSent;
    };

    /// `file` is made when it is missing. Throws when there is no free port.
    RewardsServer(std::filesystem::path file, RewardsSettings settings, Listener listener = {});
    /// Ends the requests that are held open, then stops.
    ~RewardsServer();

    /// Ends with "api/v1/".
    std::string rewardsAddress() const { return _url + "/api/v1/"; }
    /// Ends with "/".
    std::string identityAddress() const { return _url + "/identity/"; }
    /// Counts from the next request.
    void setSettings(RewardsSettings settings);

    /// One visit of a provider's sign-in page, as its query names it.
    struct ProviderVisit {
        std::string provider;
        std::string redirect;  ///< Where the page returns to.
        std::string nonce;     ///< Goes into the identity token, as providers do.
        std::string state;     ///< Comes back beside the tokens as it was sent; none when it was not.
        std::string account;   ///< Whom the player signs in as at the provider; "sandbox-player" unless named.
    };
    /// Where the page returns: `redirect` with a new identity token (a JSON Web Token whose claims hold the nonce),
    /// a new access token and the state in the fragment.
    static std::string ReturnLink(const ProviderVisit& visit);

    /// One request on its way to its handler.
    struct Call {
        const LocalServer::Request& request;
        const RewardsSettings& settings;
        base::Json body;
        std::string holder;   ///< The account of the bearer, when the token is valid.
        std::string segment;  ///< What "{}" matched.
    };
    using Answer = LocalServer::Response;

private:
    struct Route;
    static const std::vector<Route>& Routes();

    Answer Handle(const LocalServer::Request& request);
    /// Nothing when the request goes on to its handler.
    std::optional<Answer> Behave(const EndpointBehaviour& behaviour);
    /// False when the server stops first.
    bool Wait(float seconds);

    // Each runs with the state locked.
    Answer SignInWithIntegrity(Call& call);
    Answer SignInWithGameServices(Call& call);
    Answer SignInTest(Call& call);
    Answer SignInByRoute(Call& call);
    Answer VerifyPasscode(Call& call);
    Answer RedirectToTokens(Call& call);
    Answer RefreshToken(Call& call);
    Answer PublicSettings(Call& call);
    Answer AuthConfig(Call& call);
    Answer Me(Call& call);
    Answer RenameMe(Call& call);
    Answer DeleteMe(Call& call);
    Answer AddBalance(Call& call);
    Answer ReportAd(Call& call);
    Answer SigningKey(Call& call);
    Answer Earn(Call& call);
    Answer UpdatePlayTime(Call& call);
    Answer UserEvent(Call& call);
    Answer UserSession(Call& call);
    Answer DailyStreak(Call& call);
    Answer ClaimDailyStreak(Call& call);
    Answer StreakHistory(Call& call);
    Answer CanSpin(Call& call);
    Answer Spin(Call& call);
    Answer PiggyBank(Call& call);
    Answer ClaimPiggyBank(Call& call);
    Answer ResetPiggyBank(Call& call);
    Answer Avatars(Call& call);
    Answer OwnedAvatars(Call& call);
    Answer SelectedAvatar(Call& call);
    Answer BuyAvatar(Call& call);
    Answer SelectAvatar(Call& call);
    Answer LinkEmail(Call& call);
    Answer Empty(Call& call);
    Answer EmptyList(Call& call);
    Answer LinkPage(Call& call);
    Answer Picture(Call& call);
    Answer ProviderPage(Call& call);
    Answer IdentitySignIn(Call& call);

    // The shop, raffles and prize codes (rewards_shop.cpp).
    Answer Shop(Call& call);
    Answer BuyPrize(Call& call);
    Answer DepositOnPrize(Call& call);
    Answer Raffles(Call& call);
    Answer EnterRaffle(Call& call);
    Answer RedeemCode(Call& call);
    // Fractional prizes and their quests (rewards_quests.cpp).
    Answer FractionalPrize(Call& call);
    Answer FractionalPrizes(Call& call);
    Answer CompleteTask(Call& call);
    Answer UnlockNextQuest(Call& call);
    Answer ClaimFractionalPrize(Call& call);
    // Loot boxes and daily rewarded videos (rewards_daily.cpp).
    Answer LootBoxes(Call& call);
    Answer RollLootBox(Call& call);
    Answer DailyVideos(Call& call);
    Answer ClaimDailyVideo(Call& call);
    // Treasure chests (rewards_treasure.cpp).
    Answer RollTreasure(Call& call);
    Answer ClaimTreasure(Call& call);
    // Leaderboards (rewards_boards.cpp).
    Answer LeaderboardEvents(Call& call);
    Answer Leaderboard(Call& call);
    // The offer wall, help, games, Discord missions and the promoted game (rewards_catalogue.cpp).
    Answer Deals(Call& call);
    Answer OfferPage(Call& call);
    Answer Faqs(Call& call);
    Answer Games(Call& call);
    Answer GamePlay(Call& call);
    Answer DiscordMissions(Call& call);
    Answer DiscordNewDay(Call& call);
    Answer DiscordCode(Call& call);
    Answer CrossPromo(Call& call);

    Answer SendPasscode(Call& call, const std::string& email, const std::string& route);
    /// The account with a role "USER" that `subject` signs in to; a guest who asks becomes it.
    base::Json& FullAccount(Call& call, const std::string& subject, const std::string& email, const std::string& route);
    static std::string ProviderEmail(const std::string& provider);
    Answer Credit(Call& call, double amount, base::Json answer);
    /// Whether the body's "signature" is a key handed to the caller for this path. A key works once.
    bool TakeSignature(Call& call);
    base::Json AvatarList() const;
    /// The address of one of the server's pictures: "name.png" or "name.gif".
    std::string PictureAddress(std::string_view name) const;
    /// Adds to the balance; what is earned also counts on the leaderboards.
    void Pay(base::Json& user, double amount);
    /// The account's record of today: what it played, earned and claimed.
    base::Json& Today(base::Json& user);
    /// A prize code for `user`, kept as its hash until "redeem/verify" takes it.
    std::string IssuePrizeCode(const base::Json& user, std::string_view kind, std::string_view prize);
    /// Mails the player the code of the prize `name` and how to redeem it, as a purchase's or chest's answer promises.
    void MailPrize(const base::Json& user, std::string_view name, const std::string& code);
    /// A shop product with the account's deposit on it, or nothing.
    std::optional<base::Json> ShopProduct(const base::Json& user, std::string_view id);
    /// The three kinds of piggy-bank prize that the account can win now; `isClaim` hands them over.
    base::Json PiggyPrizes(base::Json& user, bool isClaim);
    /// Null when the key holds nothing.
    base::Json Load(const std::string& key) const;

    // Accounts and tokens.
    base::Json* FindUser(const std::string& id);
    base::Json& NewUser(std::string_view role);
    /// The account that a subject ("device:...", "player:...", "email:...") signed in to, made on the first visit.
    base::Json& UserOf(const std::string& subject, std::string_view role);
    /// The account of a device's own sign-in; a new one starts as `deviceAccount` says.
    base::Json& DeviceUserOf(const Call& call, const std::string& subject, std::string_view role);
    void Attach(const std::string& subject, const base::Json& user);
    base::Json& HolderOf(Call& call);
    Answer TokensFor(const base::Json& user, base::Json extra = base::Json::object());
    std::optional<std::string> TokenHolder(std::string_view token, std::string_view kind);
    std::optional<std::string> Holder(const LocalServer::Request& request);
    void Save(const base::Json& user);
    void Put(const std::string& key, std::optional<base::Json> value);
    void Commit();
    double Now() const;

    RewardsSettings Settings();

    std::mutex _settingsMutex;
    RewardsSettings _settings;
    Listener _listener;

    std::mutex _stopMutex;
    std::condition_variable _stopped;
    bool _isStopping = false;
    /// Seconds since 1970 at this start. The server runs in the game's process, so each launch of the game begins a new
    /// session of its players here.
    const double _startedAt = Now();

    // The state, behind `_mutex`.
    std::mutex _mutex;
    device::PreferenceFile _file;
    device::PreferenceMap _stored;  ///< What the file holds: JSON texts by key.
    device::PreferenceKeys _changed;
    std::map<std::string, base::Json> _users;  ///< By id, as stored.
    struct Passcode {
        std::string code;
        std::string email;  ///< As it was typed.
        std::string route;
        std::optional<std::string> holder;  ///< The account that asked, to be linked.
        double expires = 0;                 ///< Seconds since 1970.
        int triesLeft = 0;                  ///< Wrong codes that it takes before it is void.
    };
    std::map<std::string, Passcode> _passcodes;          ///< By e-mail address.
    std::map<std::string, std::string> _signingKeys;     ///< Key to "user|path".
    std::map<std::string, std::string> _providerStarts;  ///< Nonce to the account that linked.

    DrawingThread _drawing;  ///< Before `_http`, so that it outlasts the workers that wait for it.
    /// The local server's, kept apart: while it stops, the answers that it still waits for name it.
    std::string _url;
    std::unique_ptr<LocalServer> _http;  ///< Last, so that it stops first.
};

}  // namespace sandbox
