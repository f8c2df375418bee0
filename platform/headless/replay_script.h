// Replay scripts: timed input for the headless platform in a plain text form a
// person can write and read, one event a line:
//
//   # a comment; blank lines are ignored
//   60   key SPACE        a character key: one character, or ENTER ESC SPACE TAB BACKSPACE
//   61   text Alice       characters typed one a tick
//   80   ext RIGHT        an extended key: UP DOWN LEFT RIGHT HOME END PGUP PGDN INS DEL F1..F10, or a scan code
//   90   mouse 0 32       mouse motion in mickeys (x y)
//   91   buttons 1        mouse buttons held from here on (1 left, 2 right, 0 none)
//   95   joystick 400 400 1   controller axis counts and buttons
//   99   close            the player closes the window
//
// Ticks count from the start of the run; an event is delivered after its tick ran.
#pragma once

#include <string>

namespace headless {

// Schedules every event of the script. Returns false, with a message naming the
// line, when a line cannot be read; nothing is scheduled then.
bool loadReplayScript(const std::string& text, std::string& error);

} // namespace headless
