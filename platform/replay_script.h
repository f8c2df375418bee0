// Replay scripts: timed input in a plain text form a person can write, read and
// edit, one input a line. The headless platform plays them (tests, tools,
// briskel-replay); the desktop writes them (--record) and plays them in its window
// (--playback).
//
//   # a comment; blank lines are ignored
//   config 22175 4f1c0a9e2b7d5c31   the configuration file the run started from
//                        (its size and digest), or "config none"
//   sound yes            whether the FM card answered (no: the game ran silent)
//   display no           the run found no display (nor a mouse); unsaid: it had both
//   start joystick 400 400 0   a controller connected before the first tick
//   60   key SPACE       a character key: one character, a name (ENTER ESC SPACE
//                        TAB BACKSPACE) or a character code of two or more digits
//   61   text Alice      characters typed one a tick (here 61 to 65)
//   80   ext RIGHT       an extended key: UP DOWN LEFT RIGHT HOME END PGUP PGDN INS
//                        DEL F1..F10, or a scan code
//   90   mouse 0 32      mouse motion in mickeys (x y)
//   91   buttons 1       mouse buttons held from here on (1 left, 2 right, 0 none)
//   95   joystick 400 400 1   controller axis counts and buttons
//   96   nojoystick      the controller was unplugged
//   99   close           the player closes the window
//   #= tick: 99          (comments) how the recorded run ended
//
// Ticks count from the start of the run and never go back from one line to the
// next; an event reaches the game in the idle that runs its tick, after the tick
// ran, in the order of the lines. That is the
// only point at which either platform hands input over, so a tick places an
// event exactly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ReplayEvent {
    enum Kind { KEY, EXT, MOUSE, BUTTONS, JOYSTICK, NO_JOYSTICK, CLOSE } kind = KEY;
    uint32_t tick = 0;
    int a = 0, b = 0, c = 0;  // the character or scan code; mickeys; buttons; counts
};

struct ReplayScript {
    std::string config;          // "none", "SIZE DIGEST", or empty when unsaid
    int sound = -1;              // 1 yes, 0 no, -1 unsaid
    int display = -1;            // the same
    bool startJoystick = false;  // with the counts of startJoystickEvent
    ReplayEvent startJoystickEvent;
    std::vector<ReplayEvent> events;  // in the order of the lines
    std::string endDump;         // the "#= " lines, without their mark
};

// Reads a whole script. Returns false, with a message naming the line and saying
// what is wrong with it, when a line cannot be read; `script` is then unusable.
bool parseReplayScript(const std::string& text, ReplayScript& script, std::string& error);

// The script in the file at `path`; false, with a message that names the file,
// when it is no file, cannot be read or does not parse.
bool readReplayScriptFile(const std::string& path, ReplayScript& script, std::string& error);

// The mouse driver's motion counters are 16-bit: motion past their ends is lost,
// not wrapped. Both platforms hold handed-over motion so, and a script line may
// move no further.
constexpr int MOST_MICKEYS = 32767;
constexpr int addMickeys(int held, int moved) { return std::clamp(held + moved, -MOST_MICKEYS, MOST_MICKEYS); }

// One event as its line (without the newline), in the form the reader takes.
std::string formatReplayEvent(const ReplayEvent& event);

// The words that follow "config": the size and digest of the configuration file
// the run starts from, or "none" when there is none.
std::string configDigest(const uint8_t* data, size_t size, bool present);
// The same for the file at `path`, "none" when there is none to read.
std::string configDigestOfFile(const std::string& path);

// Where two end dumps part: "" when they are the same, else the first line that
// differs in each.
std::string dumpDifference(const std::string& recorded, const std::string& replayed);
