/*
 * Lets the monkey play until a condition on its event count holds, and turns an exception into a
 * test failure with the monkey's report. One test plays a fixed seed on four devices and expects
 * every scene to be seen. The other takes its seed and length from the environment.
 */
#include "tests/monkey/monkey.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/device_profile.h"

namespace test {
namespace {

constexpr int LEAST_EVENTS = 2000;
constexpr int MOST_EVENTS = 30'000;

void play(Monkey& monkey, const std::function<bool(int events)>& enough) {
    try {
        while (!enough(monkey.eventCount())) monkey.act();
    } catch (const std::exception& fault) {
        ADD_FAILURE() << fault.what() << '\n' << monkey.report();
    }
}

class MonkeyTest : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyTest, ReachesEverySceneAndAlwaysGetsAway) {
    Monkey monkey(GetParam(), 1);
    play(monkey, [&](int events) {
        // The scenes are looked up only from 2000 events on, and at 30,000 play ends even if some
        // are unseen.
        return events >= MOST_EVENTS || (events >= LEAST_EVENTS && monkey.unseenScenes().empty());
    });
    // A fault cuts the play short, and a failed launch leaves no game to ask for its scenes.
    if (!HasFailure()) {
        EXPECT_THAT(monkey.unseenScenes(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MonkeyTest,
                         testing::Values("android-phone", "android-tablet", "iphone", "ipad"));

/// scripts/monkey runs this once for each of many seeds.
TEST(MonkeyByHand, DISABLED_PlaysOneSeed) {
    const char* seedText = std::getenv("MONKEY_SEED");
    const char* eventsText = std::getenv("MONKEY_EVENTS");
    // Returns on failure, before a null pointer can reach the conversions below.
    ASSERT_TRUE(seedText && eventsText) << "Set MONKEY_SEED and MONKEY_EVENTS";

    const std::uint64_t seed = std::stoull(seedText);
    const auto devices = desktop::deviceProfiles();
    // The seed picks the device too. With 4 profiles, seed 6 would take the one at index 2.
    Monkey monkey(std::string(devices[seed % devices.size()].name), seed);
    play(monkey, [wanted = std::stoi(eventsText)](int events) { return events >= wanted; });
}

}  // namespace
}  // namespace test
