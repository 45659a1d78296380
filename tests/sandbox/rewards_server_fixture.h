/*
 * Runs a live RewardsServer for each test and gives it helpers that speak HTTP to it. The helpers
 * for accounts, rewards and play all go through Send, which turns an answer into a Reply. The
 * server keeps its accounts in a database file in the test's data folder, so they outlast a
 * Restart(), while its callbacks collect the passcodes and mails it sends. Send, and whatever uses
 * it, needs a running server.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include <httplib.h>

#include "base/json.h"
#include "sandbox/rewards/issued_codes.h"
#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"
#include "sandbox/sandbox_settings.h"
#include "support/engine_test.h"

namespace sandbox {

using base::Json;

// An answer that is not JSON leaves `json` discarded; with no answer at all it stays null.
struct Reply {
    int status = 0;  ///< 0 when no answer came.
    std::string body;
    Json json;
};

class RewardsServerTest : public test::EngineTest {
protected:
    RewardsServerTest() : settings(SandboxSettings::Load().rewards) { Start(); }

    void Start() {
        // The database path is the same at each start, which is what lets accounts and tokens
        // survive.
        server.emplace(
            dataFolder() / "rewards_server.db", settings,
            RewardsServer::Listener{.passcodeSent =
                                        [this](const std::string&, const std::string& code) {
                                            const std::scoped_lock lock(mutex);
                                            passcodes.push_back(code);
                                        },
                                    .mailSent =
                                        [this](const std::string& to, const std::string&, const std::string& text) {
                                            const std::scoped_lock lock(mutex);
                                            mails.push_back(to + "\n" + text);
                                        }});
    }
    void Restart() {
        // The old server is gone before the new one opens the same database. The new one takes
        // `settings` as they are now.
        server.reset();
        Start();
    }

    /// `path` lies below the rewards server's base address.
    Reply Send(const std::string& method, const std::string& path, const Json& body = Json::object(),
               const std::optional<std::string>& token = std::nullopt, double timeout = 10) {
        // Asked for at each request, since the port changes with a restart.
        const std::string base = server->rewardsAddress();
        const size_t hostEnd = base.find('/', std::string("http://").size());
        httplib::Client client(base.substr(0, hostEnd));
        client.set_read_timeout(std::chrono::duration<double>(timeout));
        httplib::Headers headers;
        // No token sends no header, while an empty one still sends the header with an empty
        // bearer.
        if (token) headers.emplace("Authorization", "Bearer " + *token);
        const std::string target = path.starts_with("/") ? path : base.substr(hostEnd) + path;
        httplib::Request request;
        request.method = method;
        request.path = target;
        request.headers = headers;
        // For GET and DELETE the `body` argument is dropped.
        if (method != "GET" && method != "DELETE") request.set_header("Content-Type", "application/json");
        if (method != "GET" && method != "DELETE") request.body = body.dump();
        const httplib::Result result = client.send(request);
        if (!result) return {};
        // With exceptions turned off, a malformed body gives a discarded value instead of ending
        // the test.
        return {result->status, result->body, Json::parse(result->body, nullptr, false)};
    }

    /// Signs in a new guest of the device `deviceId` and gives its access and refresh tokens.
    std::pair<std::string, std::string> Guest(const std::string& deviceId = "test-device") {
        // The subject ties the sign-in to the device, so the same `deviceId` reaches the same
        // account again.
        const std::string token = IssuedCodes::Issue(IssuedCodes::Kind::Integrity, {.subject = deviceId});
        const Reply reply =
            Send("POST", "auth/integrity", {{"gameId", "g"}, {"code", token}, {"integrityToken", token}}, "");
        EXPECT_EQ(reply.status, 200) << reply.body;
        return {reply.json.value("accessToken", ""), reply.json.value("refreshToken", "")};
    }

    Json Me(const std::string& token) { return Send("GET", "Users/Me", {}, token).json; }
    static std::string IsoTimeNow() {
        return rewards_wire::IsoTime(
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    }
    double Balance(const std::string& token) { return Me(token)["balance"].get<double>(); }
    /// Adds `amount` KRIL to the account.
    void Fund(const std::string& token, double amount) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(Send("POST", "users/addBalance", {{"amount", amount}, {"gameId", "g"}}, token).status, 200);
    }
    /// One play-time report: five minutes of play.
    void Play(const std::string& token, double score = 0) {
        const Json body{{"gameId", "g"}, {"event", {{"amount", score}, {"type", "score"}}}};
        ASSERT_EQ(Send("POST", "updatePlayTime", body, token).status, 200);
    }
    /// A signed post: first the key from `path` + "/request".
    Reply Signed(const std::string& path, const std::string& token) {
        // A key works once and for one path, so each call fetches its own.
        const Json key = Send("GET", path + "/request", {}, token).json["key"];
        return Send("POST", path, {{"signature", key}, {"gameId", "g"}}, token);
    }

    std::string Journal() const {
        // A file that cannot be opened gives an empty text, so a test that looks for something
        // absent should first find something present.
        std::ifstream file(dataFolder() / "journal.jsonl");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // After a change, call Restart() or hand it to the server's setSettings().
    RewardsSettings settings;
    // Optional so that a test can stop the server by a reset.
    std::optional<RewardsServer> server;
    // Guards `passcodes` and `mails` while the callbacks add to them.
    std::mutex mutex;
    std::vector<std::string> passcodes;
    std::vector<std::string> mails;  ///< Each the address, a line feed and the text.
};

}  // namespace sandbox
