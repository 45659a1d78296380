/*
 * Checks the rewards server's accounts, tokens, signing keys, sign-in flows, adjustable answers
 * and pictures through requests to a live instance. A test usually takes an access token from
 * Guest(), changes state by requests and reads the result through Me() or a later answer. Many
 * checks depend on their order, because using a token, key or passcode can end it or another one.
 * Changed settings come into force by Restart() or setSettings(). Integrity and game-services
 * codes are made by the tests themselves with IssuedCodes.
 */
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "base/text/strings.h"
#include "device/crypto.h"
#include "device/journal.h"
#include "engine/render/animated_image.h"
#include "engine/render/texture.h"
#include "rewards_server_fixture.h"

namespace sandbox {
namespace {

using Kind = IssuedCodes::Kind;

// Earns from an ad and from play, then compares the whole account before and after a restart, so a
// field that is not stored shows up without being named here.
TEST_F(RewardsServerTest, KeepsAccountsAndTokensAcrossARestart) {
    const auto [access, refresh] = Guest();
    ASSERT_EQ(
        Send("POST", "ads", {{"type", "RV"}, {"gameId", "g"}, {"method", "DailyRV"}, {"revenue", 0.1}}, access).status,
        200);
    ASSERT_EQ(
        Send("POST", "updatePlayTime", {{"gameId", "g"}, {"event", {{"amount", 3}, {"type", "score"}}}}, access).status,
        200);
    Json before = Me(access);
    EXPECT_EQ(before["balance"], settings.adReward + settings.playReward);
    EXPECT_EQ(before["role"], "GUEST");

    Restart();
    Json after = Me(access);
    // The games' picture addresses name the server's port, which is new at each start.
    EXPECT_EQ(after["myGames"].size(), before["myGames"].size());
    // Only the number of games is compared; the list itself must go before the two accounts can be
    // equal.
    before.erase("myGames");
    after.erase("myGames");
    EXPECT_EQ(after, before);
    // Read after the restart, so the bank's content has to be stored as well as the account.
    EXPECT_EQ(Send("GET", "piggyBanks", {}, access).json["krils"], settings.bankFill);
    // The same device signs in to the same account.
    EXPECT_EQ(Me(Guest().first)["id"], before["id"]);
    EXPECT_NE(Me(Guest("another-device").first)["id"], before["id"]);
}

// The game may quit while its requests are still being answered.
TEST_F(RewardsServerTest, StopsWhileItAnswersRequestsThatNameItsAddress) {
    // Four threads keep asking while the server is stopped under them. The stop has to finish
    // although requests are under way, and the account must be usable afterwards.
    const std::string access = Guest().first;
    // Taken once, before the stop: the threads go on using this address when there is no server
    // left to ask for it.
    const std::string base = server->rewardsAddress();
    const size_t hostEnd = base.find('/', std::string("http://").size());
    // `isDone` ends the threads and `answered` tells when they are well under way. Both are atomic
    // because several threads share them.
    std::atomic<bool> isDone = false;
    std::atomic<int> answered = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < 4; ++i) {
        players.emplace_back([&] {
            httplib::Client client(base.substr(0, hostEnd));
            // Keeps an attempt to reach the stopped server short, so that the thread soon looks at
            // `isDone` again.
            client.set_connection_timeout(std::chrono::seconds(1));
            // The bank's prizes show the avatars' pictures, at the server's address.
            const httplib::Headers headers{{"Authorization", "Bearer " + access}};
            while (!isDone) {
                // A failed request is not counted and does not end the loop, so the requests go on
                // through the stop.
                if (const auto reply = client.Get(base.substr(hostEnd) + "piggyBanks", headers); reply) ++answered;
            }
        });
    }
    while (answered < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // At least 20 answers have come by now, so the stop falls into steady traffic. A deadlock
    // between stopping and answering would hang here.
    server.reset();
    // Set only after the stop; set earlier, the threads could finish first and leave nothing to
    // stop against.
    isDone = true;
    for (std::thread& player : players) player.join();
    Start();
    // The token issued before the stop still works, as the new server opens the same database.
    EXPECT_EQ(Send("GET", "piggyBanks", {}, access).status, 200);
}

// Covers a new account under the changed settings, a second sign-in to it, and a new account once
// the settings are back at their defaults.
TEST_F(RewardsServerTest, ANewDeviceAccountStartsAsTheSettingsSay) {
    settings.deviceAccount = {.role = "USER", .email = "ann@example.com", .balance = 120};
    Restart();
    const auto [access, refresh] = Guest();
    Json user = Me(access);
    EXPECT_EQ(user["role"], "USER");
    EXPECT_EQ(user["balance"], 120);
    EXPECT_EQ(user["primaryEmail"], "ann@example.com");
    // Moves the balance away from its starting value. Otherwise the next check could not tell a
    // kept account from one that was set up again.
    ASSERT_EQ(Send("POST", "ads", {{"type", "RV"}, {"gameId", "g"}, {"method", "DailyRV"}}, access).status, 200);

    // Only a new account: the device's own keeps what it has.
    EXPECT_EQ(Me(Guest().first)["balance"], 120 + settings.adReward);
    settings.deviceAccount = {};
    Restart();
    // Another device is needed here, because the first one already has an account with the role
    // USER.
    EXPECT_EQ(Me(Guest("another-device").first)["role"], "GUEST") << "as the platform makes it";
}

TEST_F(RewardsServerTest, RefusesABadOrExpiredTokenWith401) {
    const std::string access = Guest().first;
    // The cases are no header, an empty bearer, a made-up token, and a real token with one
    // character added, which must not pass for the real one.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("not-a-token"),
          std::optional<std::string>(access + "0")}) {
        EXPECT_EQ(Send("GET", "users/me", {}, token).status, 401) << token.value_or("(no header)");
    }
    // An empty bearer is fine where no sign-in is needed.
    EXPECT_EQ(Send("GET", "settings/public", {}, "").status, 200);

    // A lifetime below zero makes a token that has expired by the time it is issued. The sign-in
    // itself still succeeds, since it needs no access token.
    settings.accessTokenLifetime = -1;
    server->setSettings(settings);
    const std::string expired = Guest().first;
    EXPECT_EQ(Send("GET", "users/me", {}, expired).status, 401);
}

TEST_F(RewardsServerTest, RefreshIssuesFreshTokensAndEndsTheOldRefreshToken) {
    const auto [access, refresh] = Guest();
    const Reply refreshed = Send("POST", "users/refreshToken", {{"refreshToken", refresh}, {"gameId", "g"}}, access);
    ASSERT_EQ(refreshed.status, 200);
    const std::string newAccess = refreshed.json["accessToken"];
    EXPECT_NE(newAccess, access);
    EXPECT_NE(refreshed.json["refreshToken"], refresh);
    // The old access token still works at this point. This is also the first use of the new one,
    // which ends the old refresh token; the check below relies on it, because an unused answer may
    // be asked for again, as the next test shows.
    EXPECT_EQ(Me(newAccess)["id"], Me(access)["id"]);
    EXPECT_EQ(Send("POST", "users/refreshToken", {{"refreshToken", refresh}}, "").status, 401);
    // The two kinds of token are not interchangeable: a valid access token does not refresh.
    EXPECT_EQ(Send("POST", "users/refreshToken", {{"refreshToken", access}}, "").status, 401) << "an access token";
}

// The game may stop after the server answered a refresh and before it kept the new tokens.
TEST_F(RewardsServerTest, ARefreshWhoseAnswerWasLostIsAskedForAgainWithTheOldToken) {
    // The first refresh stands for the lost answer: none of its tokens is used before the second
    // request, and that is why the old refresh token is still accepted.
    const auto [access, refresh] = Guest();
    const Reply lost = Send("POST", "users/refreshToken", {{"refreshToken", refresh}}, "");
    ASSERT_EQ(lost.status, 200);
    // The server has to remember across a restart that the first answer's tokens were not used
    // yet.
    Restart();
    const Reply again = Send("POST", "users/refreshToken", {{"refreshToken", refresh}}, "");
    ASSERT_EQ(again.status, 200);
    // The lost answer's tokens end; once the new ones are used, so does the old refresh token.
    EXPECT_EQ(Send("GET", "users/me", {}, std::string(lost.json["accessToken"])).status, 401);
    EXPECT_EQ(Send("POST", "users/refreshToken", {{"refreshToken", lost.json["refreshToken"]}}, "").status, 401);
    // The first use of the new access token, which settles the refresh. Placed after the next
    // check, it would leave the old refresh token still valid there.
    EXPECT_EQ(Me(again.json["accessToken"])["id"], Me(access)["id"]);
    EXPECT_EQ(Send("POST", "users/refreshToken", {{"refreshToken", refresh}}, "").status, 401);
    // The new refresh token has to outlive the refusals above.
    EXPECT_EQ(Send("POST", "users/refreshToken", {{"refreshToken", again.json["refreshToken"]}}, "").status, 200);
}

// Follows a key through `earn`, where the integrity token has to name the same key as its nonce,
// and then through the daily streak.
TEST_F(RewardsServerTest, ASigningKeyWorksOnceAndOnlyForItsPath) {
    const std::string access = Guest().first;
    const auto key = [&](const std::string& path) { return Send("GET", path + "/request", {}, access).json["key"]; };
    const auto earn = [&](const Json& signature, const std::string& nonce) {
        // The nonce travels as the `detail` of the integrity token. An accepted call passes the
        // same key as signature and nonce.
        const std::string token = IssuedCodes::Issue(Kind::Integrity, {.subject = "test-device", .detail = nonce});
        return Send("POST", "earn", {{"integrityToken", token}, {"gameId", "g"}, {"signature", signature}}, access);
    };

    const std::string signature = key("earn");
    EXPECT_EQ(earn(signature, signature).status, 200);
    EXPECT_EQ(earn(signature, signature).status, 403) << "a second time";
    EXPECT_EQ(earn(key("dailyStreak"), "x").status, 403) << "another path's key";
    // A fresh key, so that only the nonce can be the cause of the refusal.
    const std::string unbound = key("earn");
    EXPECT_EQ(earn(unbound, "another nonce").status, 403) << "an integrity token for another nonce";
    EXPECT_EQ(earn(nullptr, "").status, 403);
    // Five calls were made and one was accepted, so the balance is a single reward: the refusals
    // paid nothing.
    EXPECT_EQ(Me(access)["balance"], settings.earnReward);

    EXPECT_EQ(Send("GET", "dailyStreak", {}, access).json[0]["day"], 1);
    EXPECT_EQ(Send("POST", "dailyStreak", {{"signature", key("dailyStreak")}, {"gameId", "g"}}, access).status, 200);
    // Uses a new key, so the 400 comes from the day's claim; a spent key would give 403.
    EXPECT_EQ(Send("POST", "dailyStreak", {{"signature", key("dailyStreak")}, {"gameId", "g"}}, access).status, 400)
        << "claimed today";
    const base::Json open = Send("GET", "dailyStreak", {}, access).json;
    EXPECT_EQ(open[0]["day"], 2) << "the claimed day is history, no longer open";
    // Six days stay open once the first has moved to the history.
    EXPECT_EQ(open.size(), 6);
    EXPECT_EQ(Send("GET", "dailyStreak/history", {}, access).json[0]["day"], 1);
}

// The last of the paths starts with a slash and so replaces the base path too, which shows that
// the "/api/v1/" part is matched in any case as well.
TEST_F(RewardsServerTest, MatchesPathsInAnyCase) {
    const std::string access = Guest().first;
    for (const char* path : {"Users/Me", "users/me", "USERS/ME", "/API/V1/users/Me"}) {
        EXPECT_EQ(Send("GET", path, {}, access).status, 200) << path;
    }
    EXPECT_EQ(Send("GET", "users/you", {}, access).status, 404);
    // A known path with a verb it does not serve is answered like an unknown path.
    EXPECT_EQ(Send("PUT", "users/me", {}, access).status, 404);
}

// Sets a different behaviour for each of several routes, on a server that is already running, and
// checks that every route keeps to its own.
TEST_F(RewardsServerTest, AnswersAsTheSettingsSay) {
    const std::string access = Guest().first;
    // Routes are given here in one spelling and asked for in another below, so the lookup has to
    // ignore case.
    settings.endpoints.Set("Users/Me", {.answer = ServerAnswer::Fail, .status = 503});
    settings.endpoints.Set("settings/public", {.answer = ServerAnswer::Garbage});
    settings.endpoints.Set("avatars", {.delay = 0.4f});
    settings.endpoints.Set("piggyBanks", {.answer = ServerAnswer::Silent});
    // A verb before the route limits the setting to that verb; GET on the same route is answered
    // as usual.
    settings.endpoints.Set("post userRewards", {.answer = ServerAnswer::Fail, .status = 500});
    server->setSettings(settings);

    EXPECT_EQ(Send("POST", "userRewards", {{"rewardId", "x"}}, access).status, 500) << "by verb and route";
    EXPECT_EQ(Send("GET", "userRewards", {}, access).status, 200) << "the other verb of the route";

    EXPECT_EQ(Send("GET", "users/me", {}, access).status, 503);
    const Reply garbage = Send("GET", "settings/public");
    EXPECT_EQ(garbage.status, 200);
    // The status is 200 all the same, so a caller finds the damage only by parsing the body.
    EXPECT_TRUE(garbage.json.is_discarded());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Send("GET", "avatars", {}, access).status, 200);
    // The delay of 0.4 seconds is 400 milliseconds, the least time the request may take.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
    // The silent route sends nothing, so the wait ends by the 0.3 seconds given here and Send
    // reports status 0.
    EXPECT_EQ(Send("GET", "piggyBanks", {}, access, 0.3).status, 0) << "the caller gives up";
    EXPECT_EQ(Send("GET", "avatars/user", {}, access).status, 200) << "others are answered meanwhile";

    // A request that is held open does not keep the server from stopping.
    std::thread waiting([&] { Send("GET", "piggyBanks", {}, access); });
    // Gives the request time to reach the server, so that it is being held when the stop begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto stopping = std::chrono::steady_clock::now();
    server.reset();
    waiting.join();
    // Send waits up to 10 seconds for an answer by default. Staying below 2 shows that the stop
    // ended the held request instead of waiting for the caller to give up.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(2));
}

// The first account takes an address, then a second one asks for the same address in other
// capitals.
TEST_F(RewardsServerTest, LinkingAnEmailGivesThePlayerTheAddressUnlessAnotherAccountHasIt) {
    const std::string access = Guest().first;
    EXPECT_EQ(Send("POST", "linking/email", {{"email", "no address"}}, access).status, 400);
    ASSERT_EQ(Send("POST", "linking/email", {{"email", "Bo@yumora.example"}, {"gameId", "g"}}, access).status, 200);
    EXPECT_TRUE(passcodes.empty()) << "the address is the player's at once";
    // The address keeps the capitals it was entered with, although the comparison below ignores
    // them.
    EXPECT_EQ(Me(access)["primaryEmail"], "Bo@yumora.example");
    EXPECT_EQ(Me(access)["email"], "Bo@yumora.example");

    const std::string other = Guest("other-device").first;
    ASSERT_NE(Me(other)["id"], Me(access)["id"]);
    // Only the first letter differs from the linked address, and that is not enough to make it
    // another one.
    EXPECT_EQ(Send("POST", "linking/email", {{"email", "bo@yumora.example"}}, other).status, 409);
    // The refusal leaves the second account without an address.
    EXPECT_EQ(Me(other)["primaryEmail"], "");
}

// Walks through registering, a wrong and a right passcode, a later log-in, and a passcode used up
// by guessing. The guest's own account must be the one that gets the new role.
TEST_F(RewardsServerTest, APasscodeMakesAGuestAFullAccount) {
    const std::string access = Guest().first;
    // Gives the guest a balance, which must still be there when the account has become a full one.
    ASSERT_EQ(Send("POST", "ads", {{"type", "INT"}}, access).status, 200);
    EXPECT_EQ(Send("POST", "auth/register", {{"method", "tavraId"}, {"tavraId", "no address"}}, access).status, 400);
    // Logging in needs an account that has the address; an unknown one is not registered on the
    // way.
    EXPECT_EQ(Send("POST", "auth/login", {{"method", "tavraId"}, {"tavraId", "nobody@yumora.example"}}, "").status,
              404);
    ASSERT_EQ(Send("POST", "auth/register", {{"method", "tavraId"}, {"tavraId", "Ann@yumora.example"}, {"gameId", "g"}},
                   access)
                  .status,
              200);
    // The fixture's callback has to have stored the code by the time the answer arrives.
    ASSERT_EQ(passcodes.size(), 1);
    const std::string code = passcodes.back();
    EXPECT_EQ(code.size(), 5);
    const std::vector<Json> sent = device::Journal::Calls("rewardsServer", "passcodeSent");
    ASSERT_EQ(sent.size(), 1);
    // Searches the whole entry as text, so the code is found under whatever field it might stand.
    EXPECT_EQ(sent[0].dump().find(code), std::string::npos) << "the code goes only into the mail";

    const Json verify{{"tavraId", "Ann@yumora.example"}, {"gameId", "g"}};
    Json wrong = verify;
    // Chosen by the real code, so that the wrong one is wrong even if the server should draw
    // "AAAAA".
    wrong["code"] = code == "AAAAA" ? "BBBBB" : "AAAAA";
    // One wrong guess does not spend the passcode: the right code is accepted next.
    EXPECT_EQ(Send("POST", "auth/verifyOTP", wrong, "").status, 401);
    Json right = verify;
    right["code"] = code;
    // Sent without an access token, so the address and the code alone lead to the account.
    const Reply tokens = Send("POST", "auth/verifyOTP", right, "");
    ASSERT_EQ(tokens.status, 200);
    EXPECT_EQ(Send("POST", "auth/verifyOTP", right, "").status, 401) << "a passcode works once";

    const Json user = Me(tokens.json["accessToken"]);
    // The same id as the guest's: the account was raised to a full one, not replaced by a second.
    EXPECT_EQ(user["id"], Me(access)["id"]);
    EXPECT_EQ(user["role"], "USER");
    EXPECT_EQ(user["email"], "Ann@yumora.example");
    EXPECT_EQ(user["primaryEmail"], "Ann@yumora.example");
    EXPECT_EQ(user["balance"], settings.adReward);

    // Now a log-in by the same address reaches the same account.
    ASSERT_EQ(Send("POST", "auth/login", {{"method", "tavraId"}, {"tavraId", "ann@yumora.example"}}, "").status, 200);
    // `right` still spells the address with a capital while the log-in used a small letter, so the
    // passcode has to be found in either spelling.
    right["code"] = passcodes.back();
    EXPECT_EQ(Me(Send("POST", "auth/verifyOTP", right, "").json["accessToken"])["id"], user["id"]);

    // Guessing uses a passcode up: after five wrong codes the right one is refused too.
    ASSERT_EQ(Send("POST", "auth/login", {{"method", "tavraId"}, {"tavraId", "ann@yumora.example"}}, "").status, 200);
    // Each log-in sends a new passcode, so both bodies are filled again from the latest one.
    right["code"] = passcodes.back();
    wrong["code"] = passcodes.back() == "AAAAA" ? "BBBBB" : "AAAAA";
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Send("POST", "auth/verifyOTP", wrong, "").status, 401);
    EXPECT_EQ(Send("POST", "auth/verifyOTP", right, "").status, 401);
}

// The second attempt sends the identical body, so only the spent code can explain its refusal.
TEST_F(RewardsServerTest, AcceptsAGameServicesCodeOnce) {
    const std::string code = IssuedCodes::Issue(Kind::GameServices, {.subject = "p1", .detail = "Pat"});
    // An empty integrity token is accepted here, whereas a wrong one is refused at the end.
    const Json body{{"code", code}, {"gameId", "g"}, {"integrityToken", ""}};
    const Reply first = Send("POST", "auth/googlePlay", body, "");
    ASSERT_EQ(first.status, 200);
    // The name of the new account comes from the code's `detail`.
    EXPECT_EQ(Me(first.json["accessToken"])["name"], "Pat");
    EXPECT_EQ(Send("POST", "auth/googlePlay", body, "").status, 401);
    Json forged = body;
    forged["integrityToken"] = "forged";
    // A fresh code, so that the refusal can only come from the integrity token.
    forged["code"] = IssuedCodes::Issue(Kind::GameServices, {.subject = "p1"});
    EXPECT_EQ(Send("POST", "auth/googlePlay", forged, "").status, 401);
}

// Follows the whole sign-in: the log-in gives a page address, the page redirects to the game's
// link, the identity service exchanges the link's token for its own, and a second log-in trades
// that for access tokens. Each step uses what the one before returned.
TEST_F(RewardsServerTest, SignsInThroughAProviderAndTheIdentityService) {
    const Reply started =
        Send("POST", "auth/login", {{"gameId", "g"}, {"method", "Google"}, {"redirect", "yumora://auth/google"}}, "");
    ASSERT_EQ(started.status, 200);
    const std::string page = started.json["url"];
    ASSERT_TRUE(page.starts_with(server->identityAddress() + "provider?")) << page;
    // The page returns the state that the game put on it, and the server's nonce inside the identity token.
    const Reply visit = Send("GET", page.substr(page.find("/identity/")) + "&state=S%2B1");
    // The client does not follow redirects by default, so the 302 itself can be checked.
    ASSERT_EQ(visit.status, 302);
    // Cuts the link out of the page's HTML, from its scheme up to the quote and bracket that close
    // the tag.
    const std::string link =
        visit.body.substr(visit.body.find("yumora://"), visit.body.find("\">") - visit.body.find("yumora://"));
    ASSERT_TRUE(link.starts_with("yumora://auth/google#id_token=")) << link;
    // "%2B" is an encoded plus sign. The state must come back still encoded, since a bare plus may
    // be read as a space.
    EXPECT_TRUE(link.ends_with("&state=S%2B1")) << link;
    const std::string fragment = link.substr(link.find('#') + 1);
    // 9 is the length of "id_token=". From "id_token=abc&state=x" this takes the 12 - 9 = 3
    // characters "abc".
    const std::string idToken = fragment.substr(9, fragment.find('&') - 9);
    // A JSON Web Token is three parts joined by dots; the claims are the middle one.
    const std::vector<std::string> parts = base::Split(idToken, '.');
    ASSERT_EQ(parts.size(), 3u);
    std::string claims = parts[1];
    // The token uses the URL form of Base64, so its two special characters are changed back and
    // the padding is restored before decoding.
    std::ranges::replace(claims, '-', '+');
    std::ranges::replace(claims, '_', '/');
    // Fills up to a multiple of four: 6 characters get 2 signs. The outer remainder keeps a length
    // of 8 from getting 4.
    claims.append((4 - claims.size() % 4) % 4, '=');
    // If the claims cannot be decoded, an empty object stands in, and the check fails by a missing
    // nonce. The expected value runs from behind "nonce=" to the end, so the nonce has to be the
    // last parameter of the page's address.
    EXPECT_EQ(Json::parse(device::DecodeBase64(claims).value_or("{}")).value("nonce", ""),
              page.substr(page.find("nonce=") + 6));

    const auto signIn = [&](const std::string& key) {
        // The identity service gets the link's fragment without the state, which is the game's
        // own, and with the provider's id added.
        const Json body{{"postBody", fragment.substr(0, fragment.find("&state")) + "&providerId=google.example"},
                        {"requestUri", "yumora://auth/google"},
                        {"returnIdpCredential", true},
                        {"returnSecureToken", true}};
        return Send("POST", "/identity/v1/accounts:signInWithIdp?key=" + key, body);
    };
    // Tried before the right key: a refusal for the key must not spend the provider's token.
    EXPECT_EQ(signIn("wrong-key").status, 400);
    const Reply identity = signIn(settings.identityKey);
    ASSERT_EQ(identity.status, 200) << identity.body;
    EXPECT_EQ(signIn(settings.identityKey).status, 400) << "the provider's tokens work once";

    const Json body{{"method", "Google"}, {"token", identity.json["idToken"]}, {"gameId", "g"}};
    const Reply tokens = Send("POST", "auth/login", body, "");
    ASSERT_EQ(tokens.status, 200);
    EXPECT_EQ(Me(tokens.json["accessToken"])["role"], "USER");
    // The identity service's token also works for one log-in only.
    EXPECT_EQ(Send("POST", "auth/login", body, "").status, 401);
}

/// The names of the pictures below "images/" that a JSON answer gives the addresses of.
void CollectPictures(const Json& json, std::set<std::string>& names) {
    // Objects and arrays are walked alike, an object by its values, so an address is found at any
    // depth.
    if (json.is_structured()) {
        for (const Json& value : json) CollectPictures(value, names);
    } else if (json.is_string()) {
        const std::string text = json;
        // 8 is the length of "/images/", so an address ending in "/images/a.png" adds "a.png". The
        // set drops names that come up again.
        if (const size_t at = text.find("/images/"); at != std::string::npos) names.insert(text.substr(at + 8));
    }
}

// Gathers picture names from the answers themselves, so a picture added to a catalogue is checked
// without a change here. Each is then fetched, decoded and looked at.
TEST_F(RewardsServerTest, EveryPictureItNamesIsADrawingOfTheSizeTheCardsShow) {
    const auto [access, refresh] = Guest();
    // Drawn by chance: loot and treasure prizes.
    std::set<std::string> names{"loot-small.png",          "loot-medium.png",         "loot-large.png",
                                "treasure-kril-small.png", "treasure-kril-large.png", "treasure-gift-card.gif"};
    for (const char* path :
         {"auth/getConfig", "shop", "userRewards", "userFractionalPrizes", "fractionalPrizes", "deals?country=US",
          "deals?country=DE", "games", "avatars", "cross-promo/noodle-run", "cross-promo/sushi-stack"}) {
        const Reply reply = Send("GET", path, {}, access);
        ASSERT_EQ(reply.status, 200) << path;
        CollectPictures(reply.json, names);
    }
    // Guards the loop below, which would pass without checking much if the answers stopped naming
    // pictures.
    EXPECT_GE(names.size(), 50U);
    for (const std::string& name : names) {
        const Reply reply = Send("GET", "images/" + name);
        ASSERT_EQ(reply.status, 200) << name;
        // The name alone decides the size: thumbnails and icons are 128 pixels square, the others
        // 256.
        const bool isSmall = name.find("-thumbnail.") != std::string::npos || name.find("-icon.") != std::string::npos;
        const base::Vec2i size = isSmall ? base::Vec2i(128, 128) : base::Vec2i(256, 256);
        std::vector<engine::Image> frames;
        if (name.ends_with(".gif")) {
            for (auto& frame : engine::AnimatedImage::DecodeGif(reply.body).frames) {
                frames.push_back(std::move(frame.image));
            }
            ASSERT_GE(frames.size(), 8U) << name;
            // With 12 frames the first is compared with frame 6. A still picture repeated in every
            // frame would be equal and fail.
            const auto first = frames.front().pixels();
            const auto middle = frames[frames.size() / 2].pixels();
            EXPECT_FALSE(std::equal(first.begin(), first.end(), middle.begin(), middle.end())) << name << " moves";
        } else {
            const auto image = engine::Image::Decode(reply.body);
            // The assertion must stand before the dereference below, as a failed decode gives
            // nothing to read.
            ASSERT_TRUE(image) << name;
            frames.push_back(*image);
        }
        EXPECT_EQ(frames.front().size(), size) << name;
        // A drawing, not a disc of a few colours.
        std::set<uint32_t> colours;
        for (const engine::Pixel& pixel : frames.front().pixels()) {
            // Only fully opaque pixels count, so soft edges do not add colours. The three channels
            // are packed into one number: 1, 2, 3 becomes 65536 + 512 + 3 = 66051.
            if (pixel.a == 255) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
        EXPECT_GE(colours.size(), 8U) << name;
    }
}

TEST_F(RewardsServerTest, RefusesPicturesItHasNotDrawn) {
    // Asked for with capitals in both the name and the extension, so pictures are matched in any
    // case like the routes.
    const engine::AnimatedImage animation =
        engine::AnimatedImage::DecodeGif(Send("GET", "images/Headphones-Card.GIF").body);
    EXPECT_EQ(animation.frames.size(), 12U);
    EXPECT_EQ(animation.frames[0].delay, 100);
    // Among the refused names are an unsupported extension, a number beyond the avatars, a card
    // without an item, and a path whose encoded slashes would lead out of the picture folder.
    for (const char* name : {"chest.png", "avatar-1.bmp", "avatar-9.png", "-card.png",
                             "..%2Fsandbox%2Frewards%2Favatar-1.png", "avatar-1.svg", "kril.png"}) {
        EXPECT_EQ(Send("GET", fmt::format("images/{}", name)).status, 404) << name;
    }
}

// Makes requests that carry every kind of token used here, then searches the journal's whole text
// for each of them.
TEST_F(RewardsServerTest, WritesNoTokenToTheJournal) {
    const auto [access, refresh] = Guest();
    const Reply refreshed = Send("POST", "users/refreshToken", {{"refreshToken", refresh}}, access);
    const std::string key = Send("GET", "earn/request", {}, refreshed.json["accessToken"]).json["key"];
    const std::string integrity = IssuedCodes::Issue(Kind::Integrity, {.subject = "test-device", .detail = key});
    // The answer is not looked at: the request is made for the entry it leaves in the journal.
    Send("POST", "earn", {{"integrityToken", integrity}, {"signature", key}}, refreshed.json["accessToken"]);

    const std::string journal = Journal();
    // Shows that the journal was written and covers these requests. With an empty journal the
    // searches below would pass without proving anything.
    ASSERT_THAT(journal, testing::HasSubstr("users/refreshToken"));
    for (const std::string& secret : {access, refresh, std::string(refreshed.json["accessToken"]),
                                      std::string(refreshed.json["refreshToken"]), key, integrity}) {
        EXPECT_THAT(journal, testing::Not(testing::HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace sandbox
