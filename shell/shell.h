// The program's entry, its main flow and its shutdown.
#pragma once

// Runs the whole program, from the start-up checks to the exit screen. Returns the
// exit status. Every room is put back to its start-of-program state first, so the
// headless platform can run it again and again in one process.
int briskelMain();

// Puts every room back to its start-of-program state.
void resetProgramState();
