#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include <httplib.h>

#include "base/text/strings.h"
#include "device/http.h"
#include "device/secret_store.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/records/daily_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards/web/request_handler.h"
#include "sandbox/local_server.h"
#include "sandbox/rewards/rewards_stand_in.h"
#include "sdk/rewards_servers.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

using Auth::PlayerAPI;
using WebRequests::RequestHandler;

/// Keys whose values are secrets, in the requests and answers of the rewards server and the identity service.
const std::set<std::string, std::less<>> SECRET_KEYS = {
    "accessToken", "refreshToken", "idToken",   "id_token", "access_token", "integrityToken",
    "token",       "key",          "signature", "code",     "prizeCode",    "serverAuthCode",
};

/// Stands between the client and the local rewards server, and keeps every secret that passes, either way.
class Tap : public base::Object, public sdk::IRewardsServers {
public:
    explicit Tap(sdk::IRewardsServers& upstream)
        : _upstream(sdk::Find<sdk::IRewardsServers>()),
          _rewards(upstream.RewardsServer()),
          _identity(upstream.IdentityService()) {
        const std::string origin = _rewards.substr(0, _rewards.find('/', _rewards.find("://") + 3));
        _client.emplace(origin);
        _server.emplace([this](const sandbox::LocalServer::Request& request) { return Forward(request); });
        sdk::Provide<sdk::IRewardsServers>(this);
    }

    /// Gives the local server back its clients: the game's quit, still to come, sends the player's time there.
    ~Tap() override { sdk::Provide<sdk::IRewardsServers>(_upstream); }

    std::string RewardsServer() override { return _server->url() + PathOf(_rewards); }
    std::string IdentityService() override { return _server->url() + PathOf(_identity); }

    /// Each secret seen so far, under the key that held it.
    std::multimap<std::string, std::string> secrets() const {
        const std::scoped_lock lock(_lock);
        return _secrets;
    }

private:
    static std::string PathOf(const std::string& address) {
        return address.substr(address.find('/', address.find("://") + 3));
    }

    sandbox::LocalServer::Response Forward(const sandbox::LocalServer::Request& request) {
        httplib::Request upstream;
        upstream.method = request.method;
        upstream.path = request.path + (request.query.empty() ? "" : "?" + request.query);
        upstream.body = request.body;
        std::string contentType = "application/json";
        for (const auto& [name, value] : request.headers) {
            if (base::EqualsIgnoreCase(name, "Content-Type")) contentType = value;
            if (base::EqualsIgnoreCase(name, "Authorization") || base::EqualsIgnoreCase(name, "Content-Type")) {
                upstream.headers.emplace(name, value);
            }
        }
        const httplib::Result answer = _client->send(upstream);
        if (!answer) return {.hangsUp = true};
        const std::scoped_lock lock(_lock);
        for (const auto& [name, value] : request.headers) {
            if (base::EqualsIgnoreCase(name, "Authorization") && value.starts_with("Bearer ") && value.size() > 7) {
                _secrets.emplace("bearer", value.substr(7));
            }
        }
        Harvest(base::Json::parse(request.body, nullptr, false));
        Harvest(base::Json::parse(answer->body, nullptr, false));
        sandbox::LocalServer::Response response{
            .status = answer->status, .body = answer->body, .contentType = answer->get_header_value("Content-Type")};
        if (answer->has_header("Location"))
            response.headers.emplace_back("Location", answer->get_header_value("Location"));
        return response;
    }

    void Harvest(const base::Json& json) {
        if (json.is_array()) {
            for (const base::Json& element : json) Harvest(element);
        }
        if (!json.is_object()) return;
        for (const auto& [key, value] : json.items()) {
            if (SECRET_KEYS.contains(key) && value.is_string() && value.get<std::string>().size() >= 8) {
                _secrets.emplace(key, value.get<std::string>());
            }
            Harvest(value);
        }
    }

    const base::Ref<sdk::IRewardsServers> _upstream;
    const std::string _rewards;
    const std::string _identity;
    mutable std::mutex _lock;
    std::multimap<std::string, std::string> _secrets;
    std::optional<httplib::Client> _client;
    std::optional<sandbox::LocalServer> _server;
};

/// The game's rewards client against the local rewards server, with its tracing on, through a tap that keeps what
/// must stay secret.
class SecretsTest : public ::test::ServicesTest {
protected:
    void SetUp() override {
        StartServices(
            "consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, manualSignIn: {outcome: fail}}\n"
            "rewards: {treasureChance: 1}");
        tap.emplace(sdk::Get<sdk::IRewardsServers>());
        PlayerAPI::onLoggedIn.Add(&subscriber, [this] { ++signIns; });
        Settings::TavraSettings::instance()->debugMode = true;
    }

    void TearDown() override {
        log.TakeErrors("Play Games server code Login Failed");
        // The test's level has no place for a chest: the claim needs none.
        log.TakeErrors("Could not find place to spawn chest");
        // Before the tap, whose server the client may still be talking to.
        Step(5);
        device::Http::WaitUntilIdle(10);
    }

    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }

    bool SignIn() {
        signIns = 0;
        PlayerAPI::LoginUser();
        return Until([&] { return signIns > 0; });
    }

    base::Json Post(const std::string& path, const base::Json& body = base::Json::object()) {
        auto call = RequestHandler::DoPost(path, body, 0);
        EXPECT_TRUE(Until([&] { return call.isReady(); })) << path;
        return call.isReady() && call.result().success ? call.result().response : base::Json();
    }

    static std::string Slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::optional<Tap> tap;
    int signIns = 0;
};

TEST_F(SecretsTest, NoTokenKeyOrPrizeCodeIsKeptOrWrittenAnywhereButTheSecretStore) {
    // A sign-in by device attestation, with an integrity token.
    TavraSDK::Initialize();
    ASSERT_TRUE(Until([&] { return signIns > 0; }));

    // A dead access token, replaced through the refresh token; the request layer spaces equal requests apart.
    Until([] { return false; }, 3);
    PlayerAPI::setLoggedIn(false);
    PlayerAPI::setAccessToken("dead-token-of-the-last-launch");
    ASSERT_TRUE(SignIn());

    // A signed claim, whose one-time key comes first.
    bool claimed = false;
    API::UserDataManager::Post<ClaimDailyStreak_Post>(nullptr, [&](bool, const base::Json&) { claimed = true; });
    ASSERT_TRUE(Until([&] { return claimed; }));

    // A treasure rolled, with another integrity token, and claimed.
    TreasureSettings::Init();
    ASSERT_TRUE(Until([&] { return tap->secrets().count("integrityToken") >= 2; }, 70));
    Until([] { return false; }, 1);
    auto chest = TreasureSettings::ClaimTreasureChest();
    ASSERT_TRUE(Until([&] { return chest.isReady(); }));
    ASSERT_TRUE(chest.result());

    // Half an hour of play a day earns a code, which comes as the Discord mission's does.
    for (int report = 0; report < 6; ++report) ASSERT_TRUE(Post("updatePlayTime", {{"score", 1}}).is_object());
    const base::Json discord = Post("discord/code");
    ASSERT_TRUE(discord.contains("code"));

    const std::multimap<std::string, std::string> secrets = tap->secrets();
    for (const char* kind : {"bearer", "accessToken", "refreshToken", "integrityToken", "key", "signature", "code"}) {
        EXPECT_TRUE(secrets.contains(kind)) << "the run saw no " << kind;
    }
    Step(5);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        const std::string name = entry.path().filename().string();
        // The secret store's own file, and the local server's state, which plays the remote server's database.
        if (!entry.is_regular_file() || name == "secrets.json" ||
            name.starts_with(sandbox::RewardsStandIn::STATE_FILE)) {
            continue;
        }
        files.push_back(entry.path());
    }
    ASSERT_FALSE(files.empty());
    for (const auto& [kind, secret] : secrets) {
        EXPECT_EQ(log.Count(secret), 0) << kind << " in the log";
        for (const auto& file : files) {
            EXPECT_EQ(Slurp(file).find(secret), std::string::npos) << kind << " in " << file.filename();
        }
    }
}

}  // namespace
}  // namespace TavraSDK
