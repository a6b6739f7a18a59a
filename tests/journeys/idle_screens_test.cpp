/*
 * Tours the game and expects zero idle allocations at each visit callback.
 */
#include <gtest/gtest.h>

#include "tests/support/allocations/idle_allocations.h"
#include "tests/support/tour/tour.h"

namespace test {
namespace {

TEST(IdleScreens, AllocateNothing) {
    const auto count = [](TestGame& game, const std::string& screen) {
        // Non-fatal, so one failing screen does not end the tour.
        EXPECT_EQ(idleAllocations(game), 0U) << screen;
    };
    Tour({.visit = count}).run();
}

}  // namespace
}  // namespace test
