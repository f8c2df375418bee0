// What the files of the desktop platform share with each other (not the game).
#pragma once

#include <SDL.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/replay_script.h"

// The time base at the start of a run, as on the headless platform, so that a
// demo's ticks count the same on both.
constexpr uint32_t SDL_START_TICKS = 1000;

// The monotonic clock, in nanoseconds from an arbitrary start.
int64_t sdlNowNs();

// Starts SDL's event and controller parts once; the display adds video itself.
void sdlStartEvents();

// Ends the program when the player closes the window or the desktop asks it to
// stop (SIGTERM, SIGHUP): through the game's quit handler, which saves what it
// keeps, or at once when there is none. `why` is for the trace.
[[noreturn]] void sdlQuitProgram(const char* why);

// Platform trace lines on standard error, when BRISKEL_PLATFORM_TRACE is set.
bool sdlTracing();
void sdlTrace(const char* format, ...);

// sdl_display.cpp
// Before the game starts: the window as briskel.ini in the current folder left it,
// unless the command line says otherwise (an unset `fullscreen`, a zero `scale`).
void sdlConfigureDisplay(std::optional<bool> fullscreen, int scale);
bool sdlDisplayAvailable();  // a window has been opened in this run
bool sdlDisplayShown();  // a window is on the desktop (events can wake us)
void sdlPresent(bool force);
void sdlDisplayEvent(const SDL_WindowEvent& event);
bool sdlFullscreen();
void sdlToggleFullscreen();
void sdlSaveScreenshot();
void sdlDisplayShutDown();  // at exit, before SDL itself goes
// A message box with why the game cannot start; with no display, nothing.
void sdlShowStartError(const char* why);

// sdl_present.cpp
bool sdlPresenterStart(SDL_Window* window);
void sdlPresenterDraw(const uint32_t* pixels);  // 320 x 240 ARGB
void sdlPresenterWindowChanged();              // resized or uncovered: redraw it all
void sdlPresenterStop();

// sdl_input.cpp
void sdlInputEvent(const SDL_Event& event, int64_t nowNs);
void sdlInputTime(int64_t nowNs);  // delivers the typematic repeats that are due
int64_t sdlInputNextDueNs();
void sdlReleaseMouse();
// From a demo's start on, the game reads only what is handed over. A recording
// takes the controller connected at start (true, with its counts in
// `startJoystick`); a playback (`ignoreLive`) leaves the player's input unread.
bool sdlInputStartHandOver(bool ignoreLive, ReplayEvent& startJoystick);
// Recording: what arrived since the last hand-over goes to the game, each input
// described as an event stamped `tick`.
void sdlInputTakeArrivals(uint32_t tick, std::vector<ReplayEvent>& events);
void sdlInputApply(const ReplayEvent& event);  // playback: a scripted input to the game

// sdl_test_controller.cpp: a virtual controller that the tests of the real window
// steer through a file (BRISKEL_TEST_CONTROLLER); nothing without the variable.
void sdlTestControllerAttach();
void sdlTestControllerPoll();

// sdl_demo.cpp: recording (--record) and playing back (--playback) demos.
// Both are started by main before the game, after entering the data folder.
bool sdlDemoRecord(const std::string& path, std::string& error);
bool sdlDemoPlayBack(const std::string& path, std::string& error);
bool sdlDemoActive();     // either: the clock then runs one tick per idle
bool sdlDemoPlaying();    // files are not written, the player's input is ignored
bool sdlDemoHidesFile(const char* name);  // the playback reads it as missing, as the run found it
// After each tick in a demo: hands input over (and writes it down). `closing`
// names a close of the window or a request to stop that arrived since the last
// hand-over, or is null. Returns true when the close reaches the game now.
bool sdlDemoHandOver(uint32_t ticksRun, const char* closing);
void sdlDemoEscape(int64_t nowNs);     // ESC in a playback: twice in 2 s stops it
void sdlDemoSound(bool present);       // the answer the game got about the FM card
void sdlDemoDisplay(bool present);     // and about the display, the first time
void sdlDemoOutput(const char* text);  // what went to standard output
// The program ends with `status`; returns the status to end with, which is
// DEMO_DIFFERS when a playback did not end as its demo says.
constexpr int DEMO_DIFFERS = 3;
int sdlDemoFinish(int status);
