// The 20 Hz timer tick: the game clock, colour cycling, the view, music and sound
// effects in the background, and the time base every delay is measured against.
#pragma once

#include <cstdint>

// The PIT's 1,193,182 Hz input clock divided by 59659 (0xE90B) is 20.000 Hz: one
// tick every 50 ms. The desktop runs the tick from a clock of its own at that rate.
constexpr uint16_t TICK_DIVISOR = 59659;
constexpr int TICKS_PER_SECOND = 20;

struct TimerState {
    uint32_t* clockTarget;  // the counter the tick advances: levelTime or idleClock
    uint32_t idleClock;     // the counter nothing reads; the game clock stands still
    uint16_t tickCount;     // paces colour cycling; wraps at 65536
    bool cycleDue;          // a colour-cycling step is due at the next tick
    bool installed;
};
extern TimerState timer;

// Back to the start-of-program values (tests start each run clean).
void resetTimer();

// Starts the tick. Called once at start-up, after the view has been placed.
void installTimer();

// Stops the tick, silences the FM card when it is in use and clears soundEnabled.
void removeTimer();

// One tick, in its fixed order: clock, colour cycling, view, tick count, music,
// sound effects. Run by the platform 20 times a second while installed.
void timerTick();

// The time base, 20 counts a second, never near 0 while the program runs.
uint32_t ticksNow();

// True when the time base has gone past start + n, or is below 10 (just after the
// midnight reset of the DOS time base). Turns true between n and n + 1 ticks after
// `start` was read.
bool ticksPassed(uint32_t start, uint16_t n);

// Waits until ticksPassed(now, n), idling the platform meanwhile.
void waitTicks(uint16_t n);

// Points the game clock at a counter: &record.levelTime to run it, &timer.idleClock
// to stop it. One assignment, so the tick never sees half a change.
inline void setClockTarget(uint32_t* target) { timer.clockTarget = target; }
