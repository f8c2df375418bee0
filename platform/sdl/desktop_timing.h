// When the 20 Hz ticks fall due on the desktop's monotonic clock.
#pragma once

#include <cstdint>

constexpr int64_t TICK_NS = 50'000'000;  // 20 ticks a second
// After a stall (a suspended machine, a debugger) the ticks that were missed are
// run at once, but never more than a second's worth: the game would otherwise race
// through minutes of music and scrolling. Past that the schedule starts afresh.
constexpr int MAX_CATCH_UP_TICKS = 20;

// Tick n falls due at start + n x 50 ms, counted from one fixed start, so the
// ticks keep the exact rate however late each wake-up is.
class TickSchedule {
public:
    void start(int64_t nowNs);
    bool started() const { return started_; }
    // The number of ticks to run now (0 to MAX_CATCH_UP_TICKS); counts them as run.
    int due(int64_t nowNs);
    // Whether one tick is due now; counts it as run. For a clock that runs one tick
    // at a time: past MAX_CATCH_UP_TICKS behind, the rest are let go as in due().
    bool takeOne(int64_t nowNs);
    int64_t nextDueNs() const { return baseNs_ + (ticksRun_ + 1) * TICK_NS; }

private:
    bool started_ = false;
    int64_t baseNs_ = 0;
    int64_t ticksRun_ = 0;  // since baseNs_
};
