/*
 * Loads a mixed queue of files and web pages and checks what its callbacks report. An item that
 * fails is reported like the others and does not stop the queue, and completion is counted by the
 * fixture. Other tests cover an empty queue and one that is destroyed by its own callback.
 */
#include <gmock/gmock.h>

#include "platform/data/xml.h"
#include "platform/net/loader_queue.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using Outcome = LoadResult::Outcome;

struct LoaderQueueTest : testing::Test {
    LoaderQueueTest() {
        assets.write("atlas.xml", "<atlas/>");
        queue->onComplete = [this] { ++completions; };
    }

    // The order matters: the run takes the path of the folder as it is built, and the queue is
    // destroyed before both.
    TempFolder assets;
    TestRun run{{.assetFolder = assets.path()}};
    std::unique_ptr<LoaderQueue> queue = std::make_unique<LoaderQueue>();
    int completions = 0;
};

TEST_F(LoaderQueueTest, GoesOnPastFailuresWithRisingProgress) {
    const LoopbackPeer web([](const auto& request) {
        return LoopbackPeer::Reply{.status = request.target == "/page" ? 200 : 404, .body = "hello"};
    });
    // The query is no part of the file's name, so this finds atlas.xml.
    queue->prepend({"xml", "atlas.xml?0.25", ContentKind::Xml});
    queue->prepend({"no picture", "atlas.xml", ContentKind::Image});
    queue->prepend({"missing", "missing.pak"});
    queue->prepend({"outside", "../atlas.xml"});
    queue->prepend({"page", web.url("/page")});
    // The peer sends "hello" with its 404 too, but the status decides and the item counts as
    // unavailable.
    queue->prepend({"gone", web.url("/gone")});
    for (int i = 0; i < 10; ++i) queue->prepend({"raw", "atlas.xml"});

    std::map<std::string, LoadResult> results;
    std::vector<double> progress;
    queue->onItem = [&](const LoadItem& item, const LoadResult& result) { results[item.name] = result; };
    queue->onProgress = [&](double ratio) { progress.push_back(ratio); };
    queue->load();
    run.settle();

    EXPECT_EQ(completions, 1);
    // Six named items and ten raw ones give 16 reports, failures included. The assertion also
    // guards back() below against an empty list.
    ASSERT_EQ(progress.size(), 16);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(std::get<std::shared_ptr<const XmlElement>>(results["xml"].content)->name, "atlas");
    EXPECT_EQ(asText(*std::get<std::shared_ptr<const Bytes>>(results["page"].content)), "hello");
    EXPECT_EQ(results["no picture"].outcome, Outcome::Undecodable);
    for (const char* name : {"missing", "outside", "gone"})
        EXPECT_EQ(results[name].outcome, Outcome::Unavailable);
}

TEST_F(LoaderQueueTest, AnEmptyQueueCompletesInTheNextTurn) {
    queue->load();
    // Completion must not come from within load(), so a caller can still finish its own work after
    // the call.
    EXPECT_EQ(completions, 0);
    run.settle();
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderQueueTest, ACallbackMayDestroyTheQueue) {
    for (int i = 0; i < 3; ++i) queue->prepend({"raw", "atlas.xml"});
    // This destroys the queue together with the callback that it holds, so nothing may follow the
    // reset. The queue must then neither touch itself nor report completion.
    queue->onItem = [this](const LoadItem&, const LoadResult&) { queue.reset(); };
    queue->load();
    run.settle();
    EXPECT_FALSE(queue);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace test
