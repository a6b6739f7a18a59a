/*
 * Sends requests to peers that the tests start themselves, and turns the event loop until the
 * answer is there. The usual peer echoes method, target, content type and body, so the body of an
 * answer shows what arrived. Two bad outcomes are told apart: Failed once a peer has read a
 * request, NotSent when the connection was refused. The reachability monitor is tested on a fake
 * network that records its probes.
 */
#include <gtest/gtest.h>

#include "platform/net/reachability_monitor.h"
#include "tests/support/net/fake_network.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using Outcome = HttpResponse::Outcome;

struct HttpTest : testing::Test {
    // Fetches and waits. The callback writes to a local variable, so it has to come before this
    // returns; without an answer, value() throws and the test fails.
    HttpResponse get(HttpRequest request) {
        std::optional<HttpResponse> answer;
        fetch(owner, std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        // The answer must not come from within fetch itself, only from a later turn of the loop.
        EXPECT_FALSE(answer);
        run.settle();
        return answer.value();
    }

    static LoopbackPeer::Reply serve(const LoopbackPeer::Request& request) {
        if (request.target == "/moved") return {.status = 302, .location = "/here"};
        if (request.target == "/circle") return {.status = 302, .location = "/circle"};
        if (request.target == "/to-file") return {.status = 302, .location = "file:///etc/passwd"};
        if (request.target == "/missing") return {.status = 404};
        if (request.target == "/silent") return {.silent = true};
        return {.body = request.method + request.target + request.contentType + request.body};
    }

    // Members are destroyed in reverse, so the owner goes first and the peer is still there while
    // the run ends.
    LoopbackPeer peer{serve};
    TestRun run;
    Owner owner;
};

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
    EXPECT_EQ(asText(get({.url = peer.url("/moved")}).body), "GET/here");
    // The length is given because the body holds a zero byte, at which a plain literal would end:
    // 4 + 5 + 3 + 3 = 15.
    EXPECT_EQ(asText(get({peer.url("/?a=1"), HttpMethod::Post, "x/y", {'!', 0, '!'}}).body),
              std::string_view("POST/?a=1x/y!\0!", 15));
    EXPECT_EQ(get({.url = peer.url("/missing"), .method = HttpMethod::Head}).status, 404);
}

TEST_F(HttpTest, RefusesOtherSchemesEndlessRedirectsAndOversizedAnswers) {
    const HttpRequest requests[] = {
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = peer.url("/to-file")},
        {.url = peer.url("/circle")},
        {.url = peer.url("/long"), .maxAnswerSize = 4},
    };
    for (const HttpRequest& request : requests)
        EXPECT_EQ(get(request).outcome, Outcome::Failed) << request.url;
}

TEST_F(HttpTest, ASettingThatTheLibraryRefusesEndsTheTransferWithItsReason) {
    // The library refuses a text of many megabytes; its limit and its words are its own.
    const HttpResponse answer = get({.url = peer.url("/") + std::string(64 << 20, 'a')});
    EXPECT_EQ(answer.outcome, Outcome::NotSent);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(HttpTest, ARefusedConnectionSendsNothing) {
    // The port of a peer that has just gone refuses the connection.
    const std::string closed = [] {
        LoopbackPeer gone{[](const LoopbackPeer::Request&) { return LoopbackPeer::Reply{}; }};
        // The address is copied out before the peer is destroyed at the end of the lambda.
        return gone.url("/");
    }();
    const HttpResponse answer = get({.url = closed});
    EXPECT_EQ(answer.outcome, Outcome::NotSent);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(HttpTest, ARequestThatReachedAPeerWhichWentAwayIsNeverCalledNotSent) {
    const HangingUpPeer peer;
    EXPECT_EQ(asText(get({.url = peer.url()}).body), "ok");
    // The peer reads this request but gives no answer. It may have taken effect, so the outcome
    // must not claim that it was not sent.
    const HttpResponse answer = get({peer.url(), HttpMethod::Post, "x/y", {'!'}});
    EXPECT_EQ(peer.requestsRead(), 2);
    EXPECT_EQ(answer.outcome, Outcome::Failed);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(HttpTest, OnlyARepeatableRequestIsSentAgainOnANewConnectionByTheTransport) {
    for (const bool repeatable : {true, false}) {
        const HangingUpPeer peer(2);
        EXPECT_EQ(asText(get({.url = peer.url()}).body), "ok");
        HttpRequest request{peer.url(), HttpMethod::Post, "x/y", {'!'}};
        request.repeatable = repeatable;
        const HttpResponse answer = get(std::move(request));
        // The GET counts as one. A repeatable POST is read twice, 1 + 2 = 3, any other once, 1 + 1
        // = 2.
        EXPECT_EQ(peer.requestsRead(), repeatable ? 3 : 2) << repeatable;
        EXPECT_EQ(answer.outcome, Outcome::Failed) << repeatable;
    }
}

TEST_F(HttpTest, AnAbortedTransferEndsWithoutAnAnswer) {
    // The loop turns until the peer holds the request, so that renewing the owner ends a transfer
    // under way and not one still waiting to start.
    fetch(owner, {.url = peer.url("/silent")}, [](const HttpResponse&) { FAIL(); });
    while (!peer.holdsARequest()) eventLoop().turn();
    owner.renew();
    run.wait(40s);
    EXPECT_FALSE(eventLoop().busy());
}

TEST(ReachabilityMonitor, ReportsAfterEachStartAndOnEachChange) {
    TestRun run;
    FakeNetwork& network = FakeNetwork::install();
    ReachabilityMonitor monitor("http://probe.test/", 4000ms);
    std::vector<bool> reports;
    monitor.listen(monitor, ReachabilityMonitor::STATUS,
                   [&](bool available) { reports.push_back(available); });

    monitor.start();
    // A second start while running adds no probe: the three requests fall at 0, 4000 and 8000 ms.
    monitor.start();
    run.wait(8000ms);
    EXPECT_EQ(network.requests.size(), 3);
    EXPECT_EQ(network.requests[0].method, HttpMethod::Head);

    network.reachable = false;
    run.wait(4000ms);
    monitor.stop();
    run.wait(20s);
    EXPECT_EQ(network.requests.size(), 4);

    monitor.start();
    run.settle();
    // True comes from the first probe and is not repeated by the next two. The first false is the
    // change, the second comes from the new start, although nothing changed.
    EXPECT_EQ(reports, (std::vector{true, false, false}));
}

}  // namespace
}  // namespace test
