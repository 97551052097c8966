#include "platform/base/clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Clock, VirtualClockMovesOnlyForwardAndOnlyWhenTold) {
    platform::VirtualClock clock;
    EXPECT_EQ(clock.nowMs(), 0);
    clock.advance(250ms);
    EXPECT_EQ(clock.nowMs(), 250);
    clock.advance(-100ms);
    clock.advanceTo(100ms);
    EXPECT_EQ(clock.nowMs(), 250);
    clock.advanceTo(1s);
    EXPECT_EQ(clock.nowMs(), 1000);
}

TEST(Clock, SteadyClockIsMonotonic) {
    platform::SteadyClock clock;
    auto a = clock.now();
    auto b = clock.now();
    EXPECT_GE(b, a);
    EXPECT_GE(a.count(), 0);
}
