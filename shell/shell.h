// The program's entry, its main flow and its shutdown.
#pragma once

#include <cstdint>

// Runs the whole program, from the start-up checks to the exit screen, and gives
// the exit status. Every room is put back to its start-of-program state first, so
// the headless platform can run it again and again in one process.
int briskelMain();


// Puts every room back to its start-of-program state.
void resetProgramState();

// The title screen: the title pans in while the status bar rises, the jingle plays,
// a key is awaited and the title slides out.
void showTitleScreen();

// The alternation of the main menu and play, until the player quits.
void runMainFlow();

// From the exit screen to the end: thanks, text mode, the configuration saved, the
// timer removed. Does not return.
[[noreturn]] void shutdown();

// The end of shutdown, also taken when the player closes the window: text mode, the
// configuration saved, the timer removed, the program ended. `pause` keeps the
// two-second pause of a normal quit.
[[noreturn]] void leaveProgram(bool pause);

// The one-line notice with the years of publication, shown at start-up, on the
// title and on the exit screen.
extern const char* const COPYRIGHT_NOTICE;

struct ShellState {
    uint8_t startVideoMode;  // the mode found at start, restored at the very end
};
extern ShellState shell;
