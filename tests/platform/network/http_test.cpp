/*
 * Runs the HTTP client against small servers on this machine, and checks the date parser, the
 * simulated network and the simulated browser beside it. Requests are started with Get, and their
 * completions arrive only from later calls of Poll, so the tests poll in a loop with a time limit.
 * The system's name look-up is replaced here, so that a test can hold look-ups open and count them
 * through two atomics shared with the threads that run them.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include "platform/network/curl_http_client.h"
#include "platform/network/http_date.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace {

// Gives up after half a minute, so that a fault fails the test instead of hanging it.
template <class Condition>
bool Await(Condition condition) {
    // The condition is tested before the first sleep, so one that already holds costs no time. A
    // caller that ignores the result must notice the failure by other means, as Fetch does with
    // at(0).
    for (int i = 0; i < 30'000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::atomic<int> stuckLookUps = 0;
std::atomic<bool> releaseLookUps = false;

}  // namespace

// Takes the place of the system's name look-up in this program, and hangs on one name.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** result) {
    // A look-up may come without a name, and a string_view must not be built from null, so that is
    // tested first. Other names go on to the next definition in the library search order, the
    // system's own.
    if (!name || std::string_view(name) != "stuck.invalid") {
        return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(name, service, hints, result);
    }
    ++stuckLookUps;
    Await([] { return releaseLookUps.load(); });
    --stuckLookUps;
    return EAI_AGAIN;
}

namespace quenvald {
namespace {

constexpr const char* SomeDate = "Sun, 06 Nov 1994 08:49:37 GMT";
constexpr float LongTimeout = 60;

struct Inbox final : Trackable {
    IHttpClient::Completion Receiver() {
        return {*this, [this](const HttpResponse& response) { responses.push_back(response); }};
    }

    std::vector<HttpResponse> responses;
};

// Get must not complete from within itself, hence the check for an empty inbox before the first
// Poll. If no answer comes, at(0) throws and the test fails.
HttpResponse Fetch(IHttpClient& client, const std::string& url, float timeout = LongTimeout) {
    Inbox inbox;
    client.Get(url, timeout, inbox.Receiver());
    EXPECT_TRUE(inbox.responses.empty());
    Await([&] {
        client.Poll();
        return !inbox.responses.empty();
    });
    return inbox.responses.at(0);
}

TEST(CurlHttpClientTest, ReportsTheStatusAndHeadersOfAnyAnswer) {
    const auto client = MakeCurlHttpClient();
    // Two dates and odd capitals show that header names match in any case and that the first of
    // two equal headers wins. The redirect counts as success but is not followed, which the
    // request count of 1 proves.
    const std::string headers = std::string("dAtE: ") + SomeDate + "\r\nDate: later\r\nLocation: /elsewhere\r\n";
    for (const auto& [status, succeeded] : {std::pair{200, true}, {302, true}, {404, false}, {503, false}}) {
        const LoopbackServer server(LoopbackServer::Reply(status, headers, std::string(200'000, 'x')));
        const HttpResponse response = Fetch(*client, server.Url());
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.Succeeded(), succeeded);
        EXPECT_EQ(response.Header("date"), SomeDate);
        EXPECT_EQ(response.Header("expires"), std::nullopt);
        EXPECT_EQ(server.RequestCount(), 1);
    }
}

TEST(CurlHttpClientTest, FailsWithAReasonWhenNoAnswerComes) {
    const auto client = MakeCurlHttpClient();
    const LoopbackServer silent("");
    const LoopbackServer babbling("no protocol at all");
    const LoopbackServer cutShort("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort");
    const std::string urls[] = {
        silent.Url(), babbling.Url(), cutShort.Url(), LoopbackServer::RefusingUrl(), "file:///dev/null", ""};
    for (const std::string& url : urls) {
        // Only the silent server may end by its time limit. The others keep 60 seconds, longer
        // than the half minute that Await allows, so they must fail for their own reason.
        const HttpResponse response = Fetch(*client, url, url == silent.Url() ? 0.05f : LongTimeout);
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST(CurlHttpClientTest, ACompletionMayAskAgainAndDiesWithItsTarget) {
    const auto client = MakeCurlHttpClient();
    const LoopbackServer server(LoopbackServer::Reply(204));
    Inbox inbox;
    {
        Inbox gone;
        // The target dies before the first Poll, so its completion must be dropped. The request is
        // still sent, which makes three at the server: this one, the next and the one asked for
        // inside a completion.
        client->Get(server.Url(), LongTimeout, {gone, [] { ADD_FAILURE(); }});
    }
    client->Get(server.Url(), LongTimeout, {inbox, [&] { client->Get(server.Url(), LongTimeout, inbox.Receiver()); }});
    EXPECT_TRUE(Await([&] {
        client->Poll();
        return inbox.responses.size() == 1 && server.RequestCount() == 3;
    }));
}

TEST(CurlHttpClientTest, NeitherATimeOutNorQuittingWaitsForAStuckNameLookUp) {
    // Without a proxy libcurl has to look the name up in this process, where the replacement above
    // catches it.
    setenv("no_proxy", "*", 1);
    releaseLookUps = false;
    Inbox inbox;
    auto client = MakeCurlHttpClient();
    EXPECT_FALSE(Fetch(*client, "http://stuck.invalid/", 0.5f).Succeeded());

    client->Get("http://stuck.invalid/", LongTimeout, inbox.Receiver());
    client->Poll();
    // Two look-ups hang now: the one whose request timed out and the new one.
    EXPECT_TRUE(Await([] { return stuckLookUps == 2; }));
    client.reset();
    // Had the destructor waited for the look-ups, they would have ended by then and the count
    // would have dropped.
    EXPECT_EQ(stuckLookUps, 2);
    EXPECT_TRUE(inbox.responses.empty());

    // Lets both threads leave the replacement before the test ends.
    releaseLookUps = true;
    Await([] { return stuckLookUps == 0; });
}

TEST(HttpDateTest, OnlyTheExactFormIsRead) {
    EXPECT_EQ(ParseHttpDate(SomeDate).value().ToIso(), "1994-11-06T08:49:37Z");
    // Each text breaks one rule. The 31st of November would roll over to 1 December 1994, which
    // was a Thursday, so a check of the weekday alone would let it pass.
    for (const char* text :
         {"", "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 EST", "Sun, 06 Noe 1994 08:49:37 GMT",
          "Thu, 31 Nov 1994 08:49:37 GMT", "Sun,  6 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT"}) {
        EXPECT_FALSE(ParseHttpDate(text)) << text;
    }
}

using SimulatedNetworkTest = SceneTest;

TEST_F(SimulatedNetworkTest, TheServerKeepsItsOwnTimeAndCanBeCutOff) {
    Inbox inbox;
    // Only the ten seconds waited may show in the server's date, not the thirty days by which the
    // device's clock jumps.
    clock.Advance(TimeSpan::FromDays(30));
    Wait(10);
    App().devices.http.Get(App().settings.timeUrl, 3, inbox.Receiver());
    EXPECT_TRUE(inbox.responses.empty());
    Step();
    EXPECT_EQ(inbox.responses.at(0).Header("date"), "Fri, 15 Jan 2027 12:00:10 GMT");

    http.online = false;
    App().devices.http.Get(App().settings.timeUrl, 3, inbox.Receiver());
    Step();
    // A failure is delivered as a response too, one frame after the request.
    EXPECT_FALSE(inbox.responses.at(1).Succeeded());
}

TEST(BrowserTest, OpensWebAddressesOnly) {
    SimulatedBrowser browser;
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.org", "https://",
                            "http:///etc", "https://example.org --new-window", "https://example.org\n"}) {
        EXPECT_FALSE(browser.Open(url)) << url;
    }
    // The scheme matches in any case, and the address is handed on unchanged. The list of opened
    // addresses also shows that the refused ones left nothing behind.
    EXPECT_TRUE(browser.Open("HTTPS://example.org/a?b=c&d"));
    EXPECT_THAT(browser.opened, testing::ElementsAre("HTTPS://example.org/a?b=c&d"));
}

}  // namespace
}  // namespace quenvald
