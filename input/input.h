// One key vocabulary for keyboard, mouse and joystick, the poll and the waits.
#pragma once

#include <cstdint>

// The C library's process-waiting header names a macro WAIT_ANY. Taking that header
// in first, and only then dropping the macro, leaves the name to the game for good:
// the header's guard keeps it from coming back.
#if __has_include(<sys/wait.h>)
#include <sys/wait.h>
#undef WAIT_ANY
#undef WAIT_MYPGRP
#endif

// Directions are scan codes with lastKeyIsChar 0; ENTER and ESC are characters,
// also when a mouse or joystick button made them.
constexpr uint8_t KEY_UP = 72;     // 'H'
constexpr uint8_t KEY_DOWN = 80;   // 'P'
constexpr uint8_t KEY_LEFT = 75;   // 'K'
constexpr uint8_t KEY_RIGHT = 77;  // 'M'
constexpr uint8_t KEY_ENTER = 13;
constexpr uint8_t KEY_ESC = 27;

enum WaitMode : uint8_t {
    WAIT_ANY = 0,             // any key or button
    WAIT_YES_NO = 3,          // 'Y' or 'N' (y, ENTER / n, ESC)
    WAIT_DIRECTION_POLL = 7,  // one poll, digits and pointer turned into directions
};

struct InputState {
    uint8_t lastKey;        // 0: no key
    uint8_t lastKeyIsChar;  // 1: a character or a button; 0: a scan code or direction
    int16_t pointerX, pointerY;  // the mouse in its 0..16 box plus the joystick offsets
    uint16_t pointerButtons;
    uint8_t leftButtonArmed, rightButtonArmed;  // a button gives a key once per press
};
extern InputState input;

void resetInput();

// One poll of the joystick, the keyboard and the mouse, into lastKey.
void pollInput();

// Polls until the mode's condition holds; the key is left in lastKey. `waitName`
// (a string literal) names the screen that waits, for the watchdog and for tests
// that answer a screen by what it is; null names the mode.
void waitInput(uint8_t mode, const char* waitName = nullptr);

// Discards typed-ahead keys and puts the pointer back in the centre of its box.
void flushInput();

inline bool isDirection(uint8_t key, uint8_t isChar)
{
    return !isChar && (key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT || key == KEY_RIGHT);
}
