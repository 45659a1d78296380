/*
 * Drives the Http client against a server on this machine and checks what each side saw. A test
 * registers replies by path, sends a request, and lets Await finish the transfer and drain the
 * main queue, which is where answers are delivered. It then compares the response with the
 * requests that the server recorded. Redirects, size caps, time limits, downloads to a file and
 * closing the Device in mid-transfer are covered this way. The host rules that decide what counts
 * as loopback are tested without a server.
 */
#include "device/http.h"

#include <gmock/gmock.h>

#include "base/main_queue.h"
#include "device/device.h"
#include "device/files.h"
#include "device/network.h"
#include "support/loopback_only.h"
#include "support/paths.h"
#include "support/test_server.h"

namespace device {
namespace {

using test::Fault;
using test::Reply;

// Members are destroyed in reverse order, so the Device closes while its server and its folder
// still exist. It sits in an optional so that a test can close it and open another halfway
// through.
class HttpTest : public testing::Test {
protected:
    // The order is the test: the transfer ends first, the call must still be unanswered, and
    // draining the queue then delivers the result. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    static HttpResponse Await(const HttpCall& call) {
        EXPECT_TRUE(Http::WaitUntilIdle(30));
        EXPECT_FALSE(call.isReady()) << "Only the main thread's queue may deliver an answer";
        base::MainQueue::Drain();
        return call.result();
    }

    static HttpResponse Fetch(HttpRequest request) { return Await(Http::Send(std::move(request))); }

    test::TempFolder folder;
    test::TestServer server;
    std::optional<Device> device{DeviceOptions{.dataFolder = folder.path()}};
};

TEST_F(HttpTest, SendsEachVerbWithHeadersAndBody) {
    server.On("/thing", {.status = 201, .body = "made", .headers = {{"X-Reply", "yes"}}});
    const std::pair<HttpMethod, std::string> verbs[] = {{HttpMethod::Get, "GET"},
                                                        {HttpMethod::Post, "POST"},
                                                        {HttpMethod::Put, "PUT"},
                                                        {HttpMethod::Patch, "PATCH"},
                                                        {HttpMethod::Delete, "DELETE"}};
    for (const auto& [method, name] : verbs) {
        // The zero byte in the middle shows that the body travels by its length: treated as a C
        // string it would arrive as a single a.
        const std::string body = method == HttpMethod::Get ? "" : std::string("a\0b", 3);
        const HttpResponse response =
            Fetch({.method = method, .url = server.Url("/thing?a=1"), .headers = {{"X-Ask", "why"}}, .body = body});
        EXPECT_TRUE(response.isSuccess()) << response.error;
        EXPECT_EQ(response.body, "made");
        // The server sent X-Reply, so the lookup must ignore case.
        EXPECT_EQ(response.header("x-reply"), "yes");

        const test::ReceivedRequest received = server.Requests("/thing").back();
        EXPECT_EQ(received.method, name);
        EXPECT_EQ(received.target, "/thing?a=1");
        EXPECT_EQ(received.body, body);
        EXPECT_THAT(received.headers, testing::Contains(testing::Pair("X-Ask", "why")));
    }
}

TEST_F(HttpTest, FollowsRedirectsOnlyWhenAsked) {
    server.On("/old", Reply::Redirect("/new"));
    server.On("/new", {.status = 503, .body = "later"});

    const HttpResponse followed = Fetch({.url = server.Url("/old")});
    // An HTTP error status is not a transfer failure: the 503 arrived whole, so failure stays None
    // while isSuccess is false.
    EXPECT_EQ(followed.failure, HttpFailure::None);
    EXPECT_FALSE(followed.isSuccess());
    EXPECT_EQ(followed.body, "later");
    EXPECT_EQ(followed.url, server.Url("/new"));
    // Headers of the redirect itself must not mix with those of the final answer.
    EXPECT_EQ(followed.header("Location"), "");

    const HttpResponse stopped = Fetch({.url = server.Url("/old"), .followRedirects = false});
    EXPECT_EQ(stopped.status, 302);
    EXPECT_EQ(stopped.header("Location"), "/new");
}

TEST_F(HttpTest, ARequestsHeadersNeverFollowItToAnotherHost) {
    // Both servers run on the same loopback address and differ in their port alone, so another
    // port already counts as another host.
    test::TestServer other;
    const auto redirect = [](int status, std::string url) {
        return Reply{.status = status, .headers = {{"Location", std::move(url)}}};
    };
    server.On("/near", redirect(302, "/landing"));
    server.On("/near-303", redirect(303, server.Url("/landing")));
    server.On("/far", redirect(302, other.Url("/landing")));
    server.On("/far-307", redirect(307, other.Url("/landing")));
    server.On("/far-308", redirect(308, other.Url("/landing")));
    server.On("/landing", {.body = "here"});
    other.On("/landing", {.body = "there"});

    struct Case {
        HttpMethod method;
        std::string path;
        std::string landedMethod;
        bool keepsBody;
        bool keepsHeaders;
    };
    // A 302 keeps PUT and its body but turns POST into GET, as does a 303, while 307 and 308 keep
    // both. The caller's own headers survive just the two /near rows: a change of server drops
    // them, and so does the POST that becomes a GET on the same server. Content-Type goes with the
    // body, so /far-307 keeps it yet loses Authorization.
    const Case cases[] = {
        {HttpMethod::Get, "/near", "GET", false, true},       {HttpMethod::Put, "/near", "PUT", true, true},
        {HttpMethod::Post, "/near-303", "GET", false, false}, {HttpMethod::Get, "/far", "GET", false, false},
        {HttpMethod::Post, "/far", "GET", false, false},      {HttpMethod::Post, "/far-307", "POST", true, false},
        {HttpMethod::Put, "/far-308", "PUT", true, false},
    };
    for (const Case& test : cases) {
        const bool isNear = test.path.starts_with("/near");
        HttpRequest request{.method = test.method,
                            .url = server.Url(test.path),
                            .headers = {{"Authorization", "Bearer access-token"}, {"X-Api-Key", "key"}}};
        if (test.method != HttpMethod::Get) {
            request.headers.emplace_back("Content-Type", "application/json");
            request.body = "{}";
        }
        const HttpResponse response = Fetch(std::move(request));
        const std::string where = test.path + " " + test.landedMethod;
        EXPECT_EQ(response.body, isNear ? "here" : "there") << where;
        EXPECT_EQ(response.url, (isNear ? server : other).Url("/landing")) << where;

        const test::ReceivedRequest landed = (isNear ? server : other).Requests("/landing").back();
        EXPECT_EQ(landed.method, test.landedMethod) << where;
        EXPECT_EQ(landed.body, test.keepsBody ? "{}" : "") << where;
        const auto has = [&](const char* name) {
            return std::ranges::any_of(landed.headers, [&](const auto& header) { return header.first == name; });
        };
        EXPECT_EQ(has("Authorization"), test.keepsHeaders) << where;
        EXPECT_EQ(has("X-Api-Key"), test.keepsHeaders) << where;
        EXPECT_EQ(has("Content-Type"), test.keepsBody) << where;
    }
}

// Every test program keeps to this machine: a request for another host, straight or by a redirect, fails before it
// is sent, and the test that made it is told.
TEST_F(HttpTest, KeptToLoopbackNothingLeavesThisMachine) {
    std::vector<std::string> refused;
    // The callback writes to a local list, so it must not stay installed once this test returns.
    Http::KeepToLoopback([&](const std::string& origin) { refused.push_back(origin); });
    server.On("/away", Reply::Redirect("https://test.rewards.yumora.example/api/v1/users/me?token=c2VjcmV0"));
    server.On("/here", {.body = "here"});

    // The server's address starts with 17 characters of scheme, loopback address and colon, so the
    // cut leaves the port. The second URL reaches the same server by the name localhost.
    for (const std::string& url : {server.Url("/here"), "http://localhost:" + server.Url().substr(17) + "/here"}) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_TRUE(response.isSuccess()) << url << ": " << response.error;
    }
    const HttpResponse away = Fetch({.url = server.Url("/away")});
    const HttpResponse outside = Fetch({.method = HttpMethod::Post, .url = "http://10.0.0.1:8080/session/end"});
    test::FailOnLeavingLoopback();

    EXPECT_EQ(away.failure, HttpFailure::BadRequest);
    // The error names the origin alone, with the default port 443 written out. The path and the
    // query, which may hold a token, stay out of it.
    EXPECT_EQ(away.error, "Only this machine may be reached, not https://test.rewards.yumora.example:443");
    EXPECT_EQ(outside.failure, HttpFailure::BadRequest);
    EXPECT_THAT(refused, testing::ElementsAre("https://test.rewards.yumora.example:443", "http://10.0.0.1:8080"));
    EXPECT_EQ(server.Requests("/here").size(), 2);
}

// The one rule for a host of this machine, which both the tests' fence and the player's secrets follow.
TEST(HttpLoopbackHost, IsLocalhostOrIpv6LoopbackOrFourNumbersOf127) {
    for (const char* here : {"localhost", "[::1]", "127.0.0.1", "127.1.2.3", "127.255.255.255"}) {
        EXPECT_TRUE(Http::IsLoopbackHost(here)) << here;
    }
    // Near misses, each breaking one rule: a name in place of numbers, a fifth part, 256 in a
    // part, a part missing or empty, four digits in a part, or an IPv6 address without its
    // brackets.
    for (const char* away : {"127.evil.example", "127.0.0.1.5", "127.0.0.256", "127.0.0", "127.0.0.", "127..0.1",
                             "127.0.0.0001", "128.0.0.1", "10.0.0.1", "localhost.example", "::1", "", "[::2]"}) {
        EXPECT_FALSE(Http::IsLoopbackHost(away)) << away;
    }
    // An address by its host, not by how its text starts.
    for (const char* here : {"http://127.0.0.1:8080/page", "http://LOCALHOST/", "http://[::1]:9/a?b#c"}) {
        EXPECT_TRUE(Http::IsLoopbackAddress(here)) << here;
    }
    // Whatever stands before the @ is user information, so the host of those two addresses is
    // away.example even though they begin like loopback ones.
    for (const char* away : {"http://127.0.0.1.evil.example/", "http://localhost.example/",
                             "http://[::1]@away.example/", "http://127.0.0.1@away.example/", "not an address", ""}) {
        EXPECT_FALSE(Http::IsLoopbackAddress(away)) << away;
    }
}

TEST_F(HttpTest, ABodyOverItsCapFailsInsteadOfArrivingCut) {
    const std::string content(300'000, 'b');
    const auto file = folder.Write("downloads/video.mp4", "old");
    server.On("/big", {.body = content});
    server.On("/hop", Reply::Redirect("/big"));

    for (const std::string path : {"/big", "/hop"}) {
        // The cap is one byte below the size of the body. The /hop round shows that it also holds
        // for what a redirect leads to.
        const HttpResponse inMemory = Fetch({.url = server.Url(path), .maxBodyBytes = 299'999});
        EXPECT_EQ(inMemory.failure, HttpFailure::TooLarge) << path;
        EXPECT_THAT(inMemory.error, testing::HasSubstr("299999 bytes"));
        EXPECT_EQ(inMemory.body, "");

        const HttpResponse download = Fetch({.url = server.Url(path), .downloadTo = file, .maxBodyBytes = 1000});
        EXPECT_EQ(download.failure, HttpFailure::TooLarge) << path;
        EXPECT_FALSE(download.isSuccess());
    }
    EXPECT_EQ(Files::Read(file), "old");
    // One entry in the folder means that the failed downloads left no partial file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // The cap is inclusive: a body of exactly that size arrives whole.
    EXPECT_EQ(Fetch({.url = server.Url("/big"), .maxBodyBytes = 300'000}).body, content);
    EXPECT_TRUE(Fetch({.url = server.Url("/big"), .downloadTo = file}).isSuccess());
    EXPECT_EQ(Files::Read(file), content);

    // Zero seconds and a negative cap are refused as bad requests; neither means that there is no
    // limit.
    for (const HttpRequest& request : {HttpRequest{.url = server.Url("/big"), .timeoutSeconds = 0},
                                       HttpRequest{.url = server.Url("/big"), .maxBodyBytes = -1}}) {
        EXPECT_EQ(Fetch(request).failure, HttpFailure::BadRequest);
    }
}

TEST_F(HttpTest, TellsFailuresApart) {
    const std::string localFile = "file://" + folder.Write("private", "secret").string();
    server.On("/to-file", Reply::Redirect(localFile));
    server.On("/loop", Reply::Redirect("/loop"));
    server.On("/stall", {.fault = Fault::Stall});
    server.On("/cut", {.body = "0123456789", .fault = Fault::CutOff});

    // BadRequest covers what the client will not send: a file address, given directly or reached
    // by a redirect, and a header value whose line break would start a second header. A redirect
    // loop, a cut body and a refused connection are Network. The two stalls set the total and the
    // idle limit apart, so each must end the request by itself.
    const std::pair<HttpRequest, HttpFailure> cases[] = {
        {{.url = localFile}, HttpFailure::BadRequest},
        {{.url = server.Url("/to-file")}, HttpFailure::BadRequest},
        {{.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}, HttpFailure::BadRequest},
        {{.url = server.Url("/loop")}, HttpFailure::Network},
        {{.url = server.Url("/cut")}, HttpFailure::Network},
        {{.url = "http://127.0.0.1:1/"}, HttpFailure::Network},
        {{.url = server.Url("/stall"), .timeoutSeconds = 0.1}, HttpFailure::TimedOut},
        {{.url = server.Url("/stall"), .idleTimeoutSeconds = 0.1}, HttpFailure::TimedOut},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.failure, failure) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }

    Network::setReachability(Reachability::NotReachable);
    EXPECT_EQ(Fetch({.url = server.Url("/offline")}).failure, HttpFailure::Network);
    // Offline, the request fails before it reaches the server, which is up and would have recorded
    // it.
    EXPECT_TRUE(server.Requests("/offline").empty());
}

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWhenWhole) {
    const std::string content(300'000, 'n');
    const auto file = folder.Write("downloads/picture", "old");
    server.On("/whole", {.body = content});
    server.On("/cut", {.body = content, .fault = Fault::CutOff});
    server.On("/stall", {.body = content, .fault = Fault::StallHalfway});

    EXPECT_FALSE(Fetch({.url = server.Url("/cut"), .downloadTo = file}).isSuccess());
    // The page sent with a 404 must not replace the file: it is still the old one below.
    EXPECT_EQ(Fetch({.url = server.Url("/missing"), .downloadTo = file}).status, 404);
    // The target lies beneath a plain file, where no folder can be made.
    EXPECT_EQ(Fetch({.url = server.Url("/whole"), .downloadTo = file / "below"}).failure, HttpFailure::FileError);

    // Declared before it is assigned because the progress callback refers to it and cancels it
    // from within. The loop drains the queue while the transfer is still under way, whereas Await
    // would first wait for it to end.
    HttpCall call;
    call =
        Http::Send({.url = server.Url("/stall"), .downloadTo = file, .onProgress = [&](auto, auto) { call.Cancel(); }});
    while (!call.isReady()) base::MainQueue::Drain();
    EXPECT_EQ(call.result().failure, HttpFailure::Cancelled);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    std::pair<int64_t, int64_t> progress;
    // Each report overwrites the one before, so the check below sees the last, where received must
    // equal the total.
    const auto note = [&](int64_t received, int64_t total) { progress = {received, total}; };
    EXPECT_TRUE(Fetch({.url = server.Url("/whole"), .downloadTo = file, .onProgress = note}).isSuccess());
    EXPECT_EQ(Files::Read(file), content);
    EXPECT_THAT(progress, testing::Pair(300'000, 300'000));
}

TEST_F(HttpTest, ClosingTheDeviceDropsWhatIsUnderWay) {
    server.On("/stall", {.fault = Fault::Stall});
    // By the time the Device closes, this call has finished its transfer but its answer was not
    // drained, while the next is still waiting on the server. Both stages must be dropped.
    const HttpCall answered = Http::Get(server.Url("/"));
    ASSERT_TRUE(Http::WaitUntilIdle(30));
    const HttpCall stalled = Http::Get(server.Url("/stall"));

    // emplace destroys the old Device before it builds the new one. Cancelling a call that
    // belonged to the closed one must do no harm.
    device.emplace(DeviceOptions{.dataFolder = folder.path()});
    stalled.Cancel();
    // No reply is registered for this path, hence the 404. The fetch proves that the new Device
    // works and also drains the main queue, so an answer left over from the old one would have
    // been delivered before the checks below.
    EXPECT_EQ(Fetch({.url = server.Url("/")}).status, 404);
    EXPECT_FALSE(answered.isReady());
    EXPECT_FALSE(stalled.isReady());
}

}  // namespace
}  // namespace device
