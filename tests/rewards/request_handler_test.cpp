/*
 * Drives RequestHandler against a loopback server and checks what goes out, what comes back and
 * what reaches the log. A test registers replies with On, calls a Do method, and steps frames
 * through Await or Pump until the returned WebCall is ready; Received then shows what the server
 * saw. A call that is ready before a single frame has run was answered without the network, which
 * is how the tests recognise a refusal. Except in the gate test, GoOnline comes first, because
 * ordinary requests are otherwise turned away.
 */
#include "rewards/web/request_handler.h"

#include "rewards/rewards_test.h"
#include "rewards/settings/tavra_settings.h"

namespace TavraSDK::WebRequests {
namespace {

using ::test::Reply;

class RequestHandlerTest : public test::RewardsTest {};

TEST_F(RequestHandlerTest, SendsEachVerbWithTheBearerAndACompactBody) {
    GoOnline();
    Auth::PlayerAPI::setAccessToken("token-1");
    On("Users/Me", {.status = 200, .body = R"({"name":"Ada"})"});
    On("thing", {.status = 201, .body = R"({"made":true})"});
    On("gone", {.status = 204});

    const WebResponse got = Await(RequestHandler::DoGet("Users/Me", 30));
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.response, base::Json::parse(R"({"name":"Ada"})"));
    EXPECT_EQ(Header(Received("Users/Me").back(), "Authorization"), "Bearer token-1");
    EXPECT_EQ(log.Count("Full Request: " + servers.RewardsServer() + "Users/Me"), 1);

    base::Json payload = base::Json::object();
    payload["b"] = "é";
    payload["a"] = 1;
    const WebResponse posted = Await(RequestHandler::DoPost("thing", payload, 30));
    // A 201 counts as a failure, yet its parsed body is still handed over, unlike the body of a
    // 401 or 500.
    EXPECT_FALSE(posted.success) << "only 200 succeeds";
    EXPECT_EQ(posted.response, base::Json::parse(R"({"made":true})"));
    const auto post = Received("thing").back();
    EXPECT_EQ(post.method, "POST");
    // Keys keep insertion order, so "b" stays ahead of "a", and the accented letter travels as its
    // two raw UTF-8 bytes, not as an escape.
    EXPECT_EQ(post.body, "{\"b\":\"\xC3\xA9\",\"a\":1}");
    EXPECT_EQ(Header(post, "Content-Type"), "application/json");

    const WebResponse deleted = Await(RequestHandler::DoDelete("gone", 30));
    EXPECT_TRUE(deleted.success);
    EXPECT_EQ(deleted.response, base::Json::object());
    EXPECT_FALSE(Await(RequestHandler::DoPut("gone", 30)).success) << "204 succeeds only for DELETE";
    EXPECT_EQ(Received("gone").back().body, "");
    // "thing" was posted with a 30 second limit just above; this call still goes out because the
    // limit is kept per verb.
    Await(RequestHandler::DoPatch("thing", payload, 30));
    EXPECT_EQ(Received("thing").back().method, "PATCH");
    EXPECT_EQ(Header(Received("thing").back(), "Authorization"), "Bearer token-1");
}

TEST_F(RequestHandlerTest, GatesRefuseAtOnceAndSendNothing) {
    On("Users/Me", {.body = "{}"});
    On("auth/getConfig", {.body = "[]"});

    // GoOnline is not called in this test, so the refusal must already be there when the call
    // returns, with no frame stepped.
    const WebCall signedOut = RequestHandler::DoGet("Users/Me", 30);
    ASSERT_TRUE(signedOut.isReady());
    EXPECT_FALSE(signedOut.result().success);
    EXPECT_TRUE(signedOut.result().refused);
    EXPECT_EQ(signedOut.result().response, base::Json::object());
    EXPECT_TRUE(RequestHandler::DoGet("Users/Me", 30, false, false).isReady()) << "offline";
    for (const WebCall& call : {RequestHandler::DoPost("Users/Me", {}, 0), RequestHandler::DoPut("Users/Me", 0),
                                RequestHandler::DoDelete("Users/Me", 0), RequestHandler::DoPatch("Users/Me", {}, 0)}) {
        EXPECT_TRUE(call.isReady() && call.result().refused);
    }
    EXPECT_TRUE(RequestHandler::currentRequests().empty());

    EXPECT_TRUE(Await(RequestHandler::DoGet("auth/getConfig", 30, true)).success) << "a connection check passes";
    // Gives a wrongly sent request time to arrive; without these frames the empty list below would
    // prove nothing.
    Pump(0.1);
    EXPECT_TRUE(Received("Users/Me").empty());
    EXPECT_EQ(Received("auth/getConfig").size(), 1);
}

TEST_F(RequestHandlerTest, TheRateLimitRefusesTheSamePathAndVerbUntilItEnds) {
    GoOnline();
    On("Users/Me", {.body = "{}"});
    On("settings/public", {.body = "{}"});

    // The limit starts with the call itself, not with its reply: nothing is pumped before the
    // repeat below is refused.
    EXPECT_FALSE(RequestHandler::DoGet("Users/Me", 2).isReady());
    const WebCall again = RequestHandler::DoGet("Users/Me", 2);
    EXPECT_TRUE(again.isReady() && again.result().refused);
    EXPECT_FALSE(RequestHandler::DoPost("Users/Me", {}, 2).isReady()) << "another verb";
    EXPECT_FALSE(RequestHandler::DoGet("settings/public", 0).isReady());
    EXPECT_FALSE(RequestHandler::DoGet("settings/public?x=1", 0).isReady()) << "another path text";
    // No frame has passed since the first call with this path, so even a limit of 0 still blocks
    // it.
    EXPECT_TRUE(RequestHandler::DoGet("settings/public", 0).isReady()) << "a limit of 0 holds until the next tick";

    Pump(1.9);
    // At 1.9 seconds the 2 second limit still holds. This refused call must not restart it, or the
    // one at 2.1 seconds would be refused too.
    EXPECT_TRUE(RequestHandler::DoGet("Users/Me", 2).isReady());
    EXPECT_FALSE(RequestHandler::DoGet("settings/public", 0).isReady());
    Pump(0.2);
    EXPECT_FALSE(RequestHandler::DoGet("Users/Me", 2).isReady());
    Pump(2);
    // Two GETs, at 0 and 2.1 seconds, plus the POST; the refused calls never reach the server.
    EXPECT_EQ(Received("Users/Me").size(), 3);
}

TEST_F(RequestHandlerTest, ConcurrentRequestsStartHalfASecondApart) {
    GoOnline();
    On("a", {.body = "{}"});
    On("b", {.status = 401, .body = R"({"error":"expired"})"});
    On("c", {.body = "{}"});

    // All three calls are made in the same tick and count as in flight while they wait their turn.
    // They start at about 0, 0.5 and 1.0 seconds, so the checks at 0.4, 0.6 and 1.1 seconds find
    // one, two and then three of them sent.
    const WebCall first = RequestHandler::DoGet("a", 0);
    const WebCall second = RequestHandler::DoGet("b", 0);
    const WebCall third = RequestHandler::DoGet("c", 0);
    EXPECT_EQ(RequestHandler::inFlight(), 3);
    Pump(0.4);
    EXPECT_EQ(Received("a").size(), 1);
    EXPECT_TRUE(Received("b").empty());
    Pump(0.2);
    EXPECT_EQ(Received("b").size(), 1);
    EXPECT_TRUE(Received("c").empty());
    Pump(0.5);
    EXPECT_EQ(Received("c").size(), 1);

    EXPECT_TRUE(first.result().success);
    EXPECT_FALSE(second.result().success);
    EXPECT_EQ(second.result().response, base::Json::object()) << "error bodies are dropped";
    EXPECT_TRUE(third.result().success);
    EXPECT_EQ(RequestHandler::inFlight(), 0);

    EXPECT_FALSE(RequestHandler::DoGet("a", 0).isReady());
    // Two frames are far less than the half second gap, so arrival by then shows that the spacing
    // applies only while other requests are running.
    Pump(2 * ::test::FRAME_SECONDS);
    EXPECT_EQ(Received("a").size(), 2) << "nothing in flight: it goes at once";
}

TEST_F(RequestHandlerTest, FailuresGiveAnEmptyObject) {
    GoOnline();
    On("broken", {.status = 500, .body = R"({"message":"no"})"});
    On("text", {.body = "not json"});
    On("empty", {.status = 200});
    // The three cases are an error status with valid JSON, a 200 whose text does not parse, and a
    // 200 without a body. They fail with refused left false, which tells a failed exchange from a
    // call that was never sent.
    for (const char* path : {"broken", "text", "empty"}) {
        const WebResponse answer = Await(RequestHandler::DoGet(path, 30));
        EXPECT_FALSE(answer.success) << path;
        EXPECT_FALSE(answer.refused) << path;
        EXPECT_EQ(answer.response, base::Json::object()) << path;
    }
    EXPECT_FALSE(Await(RequestHandler::DoPost("http://192.0.2.1/api/v1/x", {}, 30, false)).success);
    EXPECT_EQ(log.Count("must go over https"), 1);
    // Failed requests must also leave the count, since a leftover entry would delay later calls.
    EXPECT_EQ(RequestHandler::inFlight(), 0);
}

TEST_F(RequestHandlerTest, TheBearerStaysWithItsServerOnARedirect) {
    GoOnline();
    Auth::PlayerAPI::setAccessToken("secret-token");
    ::test::TestServer other;
    other.On("/landing", {.body = R"({"at":"other"})"});
    On("here", Reply::Redirect("/api/v1/there"));
    On("there", {.body = R"({"at":"here"})"});
    // This target is a second server instance, so the redirect leaves the server the bearer was
    // meant for, while "here" stays on it.
    On("away", Reply::Redirect(other.Url("/landing")));

    EXPECT_EQ(Await(RequestHandler::DoGet("here", 30)).response["at"], "here");
    EXPECT_EQ(Header(Received("there").back(), "Authorization"), "Bearer secret-token");
    const WebResponse away = Await(RequestHandler::DoPost("away", base::Json::object(), 30));
    EXPECT_TRUE(away.success);
    EXPECT_EQ(away.response["at"], "other");
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_EQ(other.Requests("/landing").size(), 1);
    EXPECT_EQ(Header(other.Requests("/landing").back(), "Authorization"), "");
    // The POST is followed as a GET after the redirect.
    EXPECT_EQ(other.Requests("/landing").back().method, "GET");
}

TEST_F(RequestHandlerTest, DebugTracesNameTheAddressButNeverBodiesOrTokens) {
    WriteAsset("TavraSDK/TavraSettings.yaml", "TavraSettings: {gameID: g1, debugMode: true}");
    GoOnline();
    Auth::PlayerAPI::setAccessToken("access-abc");
    On("users/refreshToken", {.body = R"({"accessToken":"access-new","refreshToken":"refresh-new"})"});
    base::Json body = base::Json::object();
    body["refreshToken"] = "refresh-old";
    EXPECT_TRUE(Await(RequestHandler::DoPost("users/refreshToken", body, 30)).success);
    EXPECT_EQ(log.Count("doing post to: " + servers.RewardsServer() + "users/refreshToken"), 1);
    EXPECT_EQ(log.Count("got response: True"), 1);
    On("auth/google", {.body = "{}"});
    On("leaderboards/leaderboard", {.body = "[]"});
    // Covers three hidden parameters beside a plain one; idToken is empty here and is still logged
    // as (hidden).
    Await(RequestHandler::DoGet("auth/google?code=code-xyz&gameId=g1&prizeCode=P-1&idToken=", 30, true));
    Await(RequestHandler::DoGet("leaderboards/leaderboard?gameId=g1&type=kril", 30, true));
    EXPECT_EQ(log.Count("Full Request: " + servers.RewardsServer() +
                        "auth/google?code=(hidden)&gameId=g1&prizeCode=(hidden)&idToken=(hidden)"),
              1);
    // The expected text stops at gameId although the query goes on, so Count matches part of a
    // logged line. The zero counts below therefore also catch a secret inside a longer line.
    EXPECT_EQ(log.Count("doing get to: " + servers.RewardsServer() + "auth/google?code=(hidden)&gameId=g1"), 1);
    EXPECT_EQ(log.Count("Full Request: " + servers.RewardsServer() + "leaderboards/leaderboard?gameId=g1&type=kril"), 1)
        << "ordinary values stay";
    // Hiding changes only the log text; the server still gets the real values.
    EXPECT_EQ(Received("auth/google").back().target,
              "/api/v1/auth/google?code=code-xyz&gameId=g1&prizeCode=P-1&idToken=");
    for (const char* secret : {"access-abc", "access-new", "refresh-new", "refresh-old", "code-xyz", "P-1"}) {
        EXPECT_EQ(log.Count(secret), 0) << secret;
    }
}

}  // namespace
}  // namespace TavraSDK::WebRequests
