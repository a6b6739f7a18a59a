/*
 * Exercises timers, owners, background jobs, events, state kept per run and asset paths. Callbacks
 * are tied to an owner and fall away with it, and they run as the event loop turns. Most tests
 * therefore set things up, let the run wait and then compare what was called. Jobs run on other
 * threads and share their notes with the test through shared pointers.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "platform/runtime/events.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/test_run.h"

namespace test {
namespace {

using ::testing::ElementsAre;

constexpr EventType<int> SCORED{"scored"};

TEST(Timers, FireInOrderOfTimeUntilTheyAreCleared) {
    TestRun run;
    Owner owner;
    std::vector<std::string> calls;
    const TimerId ticks = setInterval(owner, 100ms, [&] { calls.emplace_back("tick"); });
    setTimeout(owner, 255ms, [&] { calls.emplace_back("late"); });
    // Set after "late" but due 5 ms earlier, so time decides and not the order of the calls. Ticks
    // come at 100 and 200 ms; the one at 300 is cleared from within this callback.
    setTimeout(owner, 250ms, [&] {
        calls.emplace_back("stop");
        clearTimer(ticks);
    });
    run.wait(1s);
    EXPECT_THAT(calls, ElementsAre("tick", "tick", "stop", "late"));
}

TEST(Lifetime, NothingIsCalledForAnOwnerThatIsGone) {
    TestRun run;
    EventDispatcher source;
    int calls = 0;
    auto owner = std::make_shared<Owner>();
    setTimeout(*owner, 10ms, [&] { ++calls; });
    eventLoop().runInBackground(
        *owner, [] {}, [&] { ++calls; });
    owner->listen(source, SCORED, [&] { ++calls; });
    const std::function<void(int)> answer = owner->whileAlive([&](int amount) { calls += amount; });

    // The exchanged pointer is a temporary that dies at the end of this line, and the owner with
    // it. The watch has expired, so none of the four registrations above keeps the owner alive.
    const std::weak_ptr<Owner> watch = std::exchange(owner, nullptr);
    EXPECT_TRUE(watch.expired());
    source.dispatchEvent(SCORED, 1);
    answer(1);
    run.wait(50ms);
    EXPECT_EQ(calls, 0);
}

TEST(Lifetime, AnOwnerOutlastsTheCallbackThatDropsIt) {
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> watch = owner;
    bool survived = false;
    // The wrapper holds the owner while the callback runs, though the callback drops the last
    // other reference. The owner goes when the call returns.
    owner->whileAlive([&] {
        owner.reset();
        survived = !watch.expired();
    })();
    EXPECT_TRUE(survived);
    EXPECT_TRUE(watch.expired());
}

TEST(Timers, TurnOnlyOnTheThreadThatTheLoopWasLastHandedTo) {
    TestRun run;
    Owner owner;
    int calls = 0;
    setTimeout(owner, 0ms, [&] { ++calls; });
    std::async(std::launch::async, [] { EXPECT_THROW(eventLoop().turn(), std::logic_error); }).get();
    // The refused turn must not have fired the timer, which was already due.
    EXPECT_EQ(calls, 0);

    std::async(std::launch::async, [] {
        eventLoop().moveToThisThread();
        eventLoop().turn();
    }).get();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(eventLoop().turn(), std::logic_error);
    // Takes the loop back from the thread that has ended; otherwise the last turn would throw.
    eventLoop().moveToThisThread();
    eventLoop().turn();
}

/// What the jobs of a test tell each other; they may capture nothing else.
struct JobNotes {
    std::promise<void> secondStarted;
    std::atomic<bool> firstSawSecond = false;
    // Guards the set of threads while jobs run. The test reads the set without it, but only after
    // the jobs it counted are done.
    std::mutex mutex;
    std::set<std::thread::id> threads;

    void noteThread() {
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    }
};

TEST(Background, JobsRunSideBySideOnThreadsThatStayForTheNext) {
    TestRun run;
    const Owner owner;
    // The notes go before the run does, and the end of the run waits for jobs, so each job holds a
    // share of its own.
    const auto notes = std::make_shared<JobNotes>();
    int done = 0;
    // The first waits for the second, which runs only if a busy thread does not hold it up.
    eventLoop().runInBackground(
        owner,
        [notes] {
            notes->noteThread();
            const auto started = notes->secondStarted.get_future();
            // The time limit turns a missing second thread into a failed check instead of a test
            // that hangs.
            notes->firstSawSecond = started.wait_for(10s) == std::future_status::ready;
        },
        [&] { ++done; });
    eventLoop().runInBackground(
        owner,
        [notes] {
            notes->noteThread();
            notes->secondStarted.set_value();
        },
        [&] { ++done; });
    ASSERT_TRUE(run.waitUntil([&] { return done == 2; }));
    EXPECT_TRUE(notes->firstSawSecond);

    // A copy with the threads of the first two jobs. The third job must add no new one, so it has
    // to run on a thread that stayed.
    const std::set<std::thread::id> before = notes->threads;
    eventLoop().runInBackground(
        owner, [notes] { notes->noteThread(); }, [&] { ++done; });
    ASSERT_TRUE(run.waitUntil([&] { return done == 3; }));
    EXPECT_EQ(notes->threads, before);
}

TEST(Background, TheEndOfARunWaitsForTheWorkUnderWay) {
    const auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        TestRun run;
        // The owner goes before the run. That cancels only the callback; the job itself is still
        // waited for.
        const Owner owner;
        eventLoop().runInBackground(
            owner,
            [finished] {
                std::this_thread::sleep_for(50ms);
                *finished = true;
            },
            [] {});
    }
    EXPECT_TRUE(*finished);
}

TEST(Events, AListenerRemovedOrAddedDuringADispatchMissesIt) {
    EventDispatcher source;
    Owner first;
    Owner second;
    std::vector<int> heard;
    first.listen(source, SCORED, [&](int points) {
        // Heard first, as it was registered first. The old listener of the second owner would add
        // 0 but is removed in time, and the new one misses this dispatch, so the next gives -2
        // alone.
        heard.push_back(points);
        source.removeEventListener(SCORED, first);
        source.removeEventListener(SCORED, second);
        second.listen(source, SCORED, [&](const Event<int>& event) { heard.push_back(-event.data); });
    });
    second.listen(source, SCORED, [&] { heard.push_back(0); });
    source.dispatchEvent(SCORED, 1);
    source.dispatchEvent(SCORED, 2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

int sLevel = 1;
// Restores the value that the variable has here, 1, when a run ends.
const ResetAfterRun RESET{sLevel};

TEST(Runtime, StaticStateEndsWithTheRun) {
    for (int start = 0; start < 2; ++start) {
        const TestRun run;
        // Leaves 2 behind, so the second pass finds 1 only if the first run reset it. The text
        // below would likewise become "xx".
        EXPECT_EQ(sLevel++, 1);
        EXPECT_EQ(perRun<std::string>().append("x"), "x");
    }
}

TEST(Files, AnAssetNameCannotLeaveTheAssetFolder) {
    const TestRun run({.assetFolder = "/game"});
    // Two dots are refused only as a whole part of the path, not inside a file name.
    EXPECT_EQ(assetPath("packs/a..b.pak"), "/game/packs/a..b.pak");
    for (const char* name : {"/etc/passwd", "../x", "packs/../../x", ".."}) {
        EXPECT_THROW(assetPath(name), FileError) << name;
    }
}

}  // namespace
}  // namespace test
