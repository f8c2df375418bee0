// What the files of the desktop platform share with each other (not the game).
#pragma once

#include <SDL.h>
#include <cstdint>
#include <optional>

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
