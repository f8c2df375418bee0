// The 20 Hz timer tick service and the time base.
#include "sound/timer.h"

#include "display/palette.h"
#include "display/video.h"
#include "platform/platform.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/sound_output.h"

TimerState timer;

void resetTimer()
{
    timer = TimerState{};
    timer.clockTarget = &timer.idleClock;
}

void installTimer()
{
    // No retrace to line up with: the platform's clock starts the ticks on time.
    timer.installed = true;
    setClockTarget(&timer.idleClock);
    platformSetTickHandler(timerTick);
}

void removeTimer()
{
    platformSetTickHandler(nullptr);
    timer.installed = false;
    if (fmCardInUse())
        silenceSoundCard();
    soundEnabled = 0;
}

void timerTick()
{
    ++*timer.clockTarget;
    if (timer.cycleDue)
        stepColourCycle();
    stepView();
    // The DOS tick chained to the previous handler here; nothing else shares it now.
    ++timer.tickCount;
    if (timer.tickCount % 3 == 0)
        timer.cycleDue = true;
    if (soundCardPresent)
        musicStep();
    // Voices 1 to 4 exist only on the card; they are stepped whenever one is there.
    effectStep();
}

uint32_t ticksNow()
{
    return platformTicks();
}

bool ticksPassed(uint32_t start, uint16_t n)
{
    const uint32_t now = ticksNow();
    return now < 10 || start + uint32_t(n) < now;
}

void waitTicks(uint16_t n)
{
    const uint32_t start = ticksNow();
    while (!ticksPassed(start, n))
        platformIdle("waitTicks");
}
