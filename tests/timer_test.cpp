// The tick's order, the game clock and the time base's reading rules.
#include "test_support.h"

namespace {

using Timer = GameTest;

TEST_F(Timer, ClockRunsOnlyWhileTargetingTheLevelTime)
{
    uint32_t levelTime = 0;
    setClockTarget(&levelTime);
    idleTicks(5);
    EXPECT_EQ(levelTime, 5u);
    setClockTarget(&timer.idleClock);  // a dialog opens
    idleTicks(7);
    EXPECT_EQ(levelTime, 5u);
    setClockTarget(&levelTime);
    idleTicks(1);
    EXPECT_EQ(levelTime, 6u);
}

TEST_F(Timer, TicksPassedReadingRules)
{
    const uint32_t start = ticksNow();
    EXPECT_FALSE(ticksPassed(start, 0));
    idleTicks(1);
    EXPECT_TRUE(ticksPassed(start, 0));
    EXPECT_FALSE(ticksPassed(start, 1));
    idleTicks(1);
    EXPECT_TRUE(ticksPassed(start, 1));
    // n is zero-extended and the sum is 32-bit.
    EXPECT_FALSE(ticksPassed(start, 65535));
}

TEST_F(Timer, EverythingHasPassedJustAfterMidnight)
{
    removeTimer();
    headless::reset({.startTicks = 3});
    EXPECT_TRUE(ticksPassed(ticksNow(), 100));
}

TEST_F(Timer, WaitTicksLastsNPlusOneTicks)
{
    for (uint16_t n : {0, 1, 40}) {
        const uint32_t before = headless::ticksRun();
        waitTicks(n);
        EXPECT_EQ(headless::ticksRun() - before, n + 1u) << n;
    }
}

TEST_F(Timer, TickRunsOnlyWhileInstalled)
{
    removeTimer();
    uint32_t levelTime = 0;
    setClockTarget(&levelTime);
    const uint32_t before = ticksNow();
    idleTicks(3);
    EXPECT_EQ(levelTime, 0u);
    EXPECT_EQ(ticksNow(), before + 3);  // the time base goes on
}

TEST_F(Timer, ColourCyclingEveryThirdTickWithAWrapDoubleStep)
{
    int steps = 0;
    uint8_t phase = palette.cyclePhase;
    for (int i = 0; i < 30; ++i) {
        platformIdle("test");
        if (palette.cyclePhase != phase)
            ++steps;
        phase = palette.cyclePhase;
    }
    EXPECT_EQ(steps, 9);  // requested at ticks 3, 6 .. 30, each shown a tick later

    // 65535 and 0 are both multiples of 3: two steps fall one tick apart.
    timer.tickCount = 65533;
    timer.cycleDue = false;
    phase = palette.cyclePhase;
    idleTicks(2);  // tickCount 65535: step requested
    EXPECT_EQ(palette.cyclePhase, phase);
    idleTicks(1);  // step shown; tickCount 0: another requested
    EXPECT_EQ(palette.cyclePhase, (phase + 1) % 6);
    idleTicks(1);
    EXPECT_EQ(palette.cyclePhase, (phase + 2) % 6);
}

} // namespace
