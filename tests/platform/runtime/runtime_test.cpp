#include <gmock/gmock.h>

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
    owner->whileAlive([&] {
        owner.reset();
        survived = !watch.expired();
    })();
    EXPECT_TRUE(survived);
    EXPECT_TRUE(watch.expired());
}

TEST(Events, AListenerRemovedOrAddedDuringADispatchMissesIt) {
    EventDispatcher source;
    Owner first;
    Owner second;
    std::vector<int> heard;
    first.listen(source, SCORED, [&](int points) {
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
const ResetAfterRun RESET{sLevel};

TEST(Runtime, StaticStateEndsWithTheRun) {
    for (int start = 0; start < 2; ++start) {
        const TestRun run;
        EXPECT_EQ(sLevel++, 1);
        EXPECT_EQ(perRun<std::string>().append("x"), "x");
    }
}

TEST(Files, AnAssetNameCannotLeaveTheAssetFolder) {
    const TestRun run({.assetFolder = "/game"});
    EXPECT_EQ(assetPath("packs/a..b.pak"), "/game/packs/a..b.pak");
    for (const char* name : {"/etc/passwd", "../x", "packs/../../x", ".."}) {
        EXPECT_THROW(assetPath(name), FileError) << name;
    }
}

}  // namespace
}  // namespace test
