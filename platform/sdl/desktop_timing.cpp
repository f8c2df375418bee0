// The tick schedule.
#include "platform/sdl/desktop_timing.h"

void TickSchedule::start(int64_t nowNs)
{
    started_ = true;
    baseNs_ = nowNs;
    ticksRun_ = 0;
}

int TickSchedule::due(int64_t nowNs)
{
    const int64_t owed = (nowNs - baseNs_) / TICK_NS - ticksRun_;
    if (owed <= 0)
        return 0;
    if (owed > MAX_CATCH_UP_TICKS) {
        start(nowNs);
        return MAX_CATCH_UP_TICKS;
    }
    ticksRun_ += owed;
    return int(owed);
}

bool TickSchedule::takeOne(int64_t nowNs)
{
    const int64_t owed = (nowNs - baseNs_) / TICK_NS - ticksRun_;
    if (owed <= 0)
        return false;
    if (owed > MAX_CATCH_UP_TICKS)
        ticksRun_ += owed - MAX_CATCH_UP_TICKS;
    ++ticksRun_;
    return true;
}
