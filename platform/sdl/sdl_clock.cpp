// The desktop's idle: events in, the ticks that are due, a frame out, then sleep.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <signal.h>

#include "platform/platform.h"
#include "platform/sdl/desktop_timing.h"
#include "platform/sdl/sdl_platform.h"

namespace {

struct Clock {
    TickSchedule schedule;
    uint32_t ticks = SDL_START_TICKS;
    void (*tickHandler)() = nullptr;
    void (*quitHandler)() = nullptr;
    bool eventsStarted = false;
    // In a demo the window's close (or a request to stop) waits for the next
    // hand-over, where it takes its place among the inputs.
    const char* closeArrived = nullptr;
};
Clock tickClock;

// Set by SIGTERM and SIGHUP (log-out, shutdown, a terminal closed), acted on in
// the next idle: a signal handler may do nothing but note it.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void noteStopRequest(int)
{
    stopRequested = 1;
}

// Without SA_RESTART, so a sleep that the signal interrupts ends at once.
void catchStopRequests()
{
    struct sigaction action {};
    action.sa_handler = noteStopRequest;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void handleEvent(const SDL_Event& event, int64_t nowNs)
{
    if (event.type == SDL_QUIT) {
        if (!sdlDemoActive())
            sdlQuitProgram("window closed");
        tickClock.closeArrived = "window closed";
    }
    if (event.type == SDL_WINDOWEVENT)
        sdlDisplayEvent(event.window);
    sdlInputEvent(event, nowNs);
}

// Until the next tick or typematic repeat, or until an event arrives. The wait is
// rounded up to whole milliseconds, so a wake-up is never early and at most 1 ms late.
void sleepUntil(int64_t deadlineNs)
{
    const int64_t remaining = deadlineNs - sdlNowNs();
    if (remaining <= 0)
        return;
    const int ms = int(std::min<int64_t>((remaining + 999'999) / 1'000'000, 1000));
    if (!sdlDisplayShown()) {
        // Without a window on the desktop no event can wake us that matters now.
        SDL_Delay(Uint32(ms));
        return;
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms))
        handleEvent(event, sdlNowNs());
}

void shutDown()
{
    sdlDisplayShutDown();
    SDL_Quit();
}

} // namespace

int64_t sdlNowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void sdlStartEvents()
{
    if (tickClock.eventsStarted)
        return;
    tickClock.eventsStarted = true;
    // The lines on standard output must never end the program: a reader that went
    // away (a closed terminal, a pipe) makes a print fail, not the save after it.
    std::signal(SIGPIPE, SIG_IGN);
    // Nor must a limit on the size of the files it may write (ulimit -f): the
    // write past it fails, the save says "Unable to open file!" and the old file
    // stays, where the signal's default action would end the program unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    // The game decides what Ctrl-C means; SDL must not turn signals into a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Until a window is on show, controllers count without one having the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        std::fprintf(stderr, "briskel: %s\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        sdlTrace("no game controllers: %s", SDL_GetError());
    std::atexit(shutDown);
    catchStopRequests();
}

void sdlQuitProgram(const char* why)
{
    sdlTrace("%s, quitting", why);
    // The game's handler takes its own way out (saving what it keeps) and ends
    // with platformExit; it is removed while it runs, so a second close is final.
    if (void (*handler)() = tickClock.quitHandler) {
        tickClock.quitHandler = nullptr;
        handler();
    }
    std::exit(sdlDemoFinish(0));
}

void platformIgnoreInterrupts()
{
    // Both keys the terminal stops a program with: Ctrl-C and Ctrl-\.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
}

void platformSetQuitHandler(void (*handler)())
{
    tickClock.quitHandler = handler;
}

void platformExit(int status)
{
    status = sdlDemoFinish(status);
    std::fflush(stdout);
    std::exit(status);
}

bool sdlTracing()
{
    static const bool tracing = std::getenv("BRISKEL_PLATFORM_TRACE") != nullptr;
    return tracing;
}

void sdlTrace(const char* format, ...)
{
    if (!sdlTracing())
        return;
    std::va_list args;
    va_start(args, format);
    std::fputs("briskel-platform: ", stderr);
    std::vfprintf(stderr, format, args);
    // The monotonic time, so a trace can measure from a key to the frame showing it.
    std::fprintf(stderr, " @ %.3f ms\n", double(sdlNowNs()) / 1e6);
    va_end(args);
}

namespace {

// A demo's idle, the headless platform's in real time: wait for the next tick
// (a machine that fell behind waits for none), run just that one, then hand the
// input over. The game sees the same ticks and the same input at the same reads
// however loaded the machine is; the price is that input waits for the tick.
void demoIdle()
{
    int64_t now = sdlNowNs();
    if (!tickClock.schedule.started())
        tickClock.schedule.start(now);
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            handleEvent(event, now);
        if (stopRequested) {
            stopRequested = 0;
            tickClock.closeArrived = "asked to stop";
        }
        sdlInputTime(now);
        if (tickClock.schedule.takeOne(now))
            break;
        sdlPresent(false);
        sleepUntil(std::min(tickClock.schedule.nextDueNs(), sdlInputNextDueNs()));
        now = sdlNowNs();
    }
    ++tickClock.ticks;
    if (tickClock.tickHandler)
        tickClock.tickHandler();
    const char* closing = tickClock.closeArrived;
    tickClock.closeArrived = nullptr;
    if (sdlDemoHandOver(tickClock.ticks - SDL_START_TICKS, closing))
        sdlQuitProgram(closing ? closing : "closed in the demo");
    sdlPresent(false);
}

} // namespace

void platformIdle(const char* waitName)
{
    sdlStartEvents();
    // Which screen waits, as the headless platform names it: what tests of the
    // window wait for before they press the next key.
    static const char* lastWait = nullptr;
    if (sdlTracing() && waitName && (!lastWait || std::strcmp(waitName, lastWait) != 0))
        sdlTrace("waiting in %s", waitName);
    lastWait = waitName;
    if (sdlDemoActive()) {
        demoIdle();
        return;
    }
    int64_t now = sdlNowNs();
    if (!tickClock.schedule.started())
        tickClock.schedule.start(now);

    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event, now);
    if (stopRequested) {
        stopRequested = 0;
        sdlQuitProgram("asked to stop");
    }
    sdlInputTime(now);

    for (int due = tickClock.schedule.due(now); due > 0; --due) {
        ++tickClock.ticks;
        if (tickClock.tickHandler)
            tickClock.tickHandler();
    }
    sdlPresent(false);
    sleepUntil(std::min(tickClock.schedule.nextDueNs(), sdlInputNextDueNs()));
}

uint32_t platformTicks() { return tickClock.ticks; }

void platformSetTickHandler(void (*tick)()) { tickClock.tickHandler = tick; }
