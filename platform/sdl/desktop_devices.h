// The desktop's pointing devices in the terms the game's drivers used: game
// controllers as game-port axis counts and buttons, mouse motion as mickeys.
#pragma once

#include <cstdint>

// One controller's left stick (SDL axis values, -32768..32767), d-pad and buttons.
struct PadReading {
    int16_t stickX = 0, stickY = 0;
    bool up = false, down = false, left = false, right = false;
    bool a = false, b = false, start = false, back = false;
};

// What the game port would have measured: counts around PLATFORM_JOYSTICK_CENTRE
// (0 full left or up, twice the centre full right or down) and the button bits.
struct JoystickCounts {
    int x = 0, y = 0;
    int buttons = 0;  // 1 button 1 (A, Start), 2 button 2 (B, Back)
};

// A stick axis as a count: centred sticks read the centre, full deflection 0 or
// twice the centre. The game's thresholds at a quarter and 1.75 times the centre
// then need three quarters of full deflection, as a game port stick did.
int axisToCount(int16_t value);

// One controller; a pressed d-pad direction counts as full deflection and wins
// over the stick.
JoystickCounts padToCounts(const PadReading& pad);

// Several controllers act as one: on each axis the one pushed furthest from the
// centre counts, and the buttons of all of them.
JoystickCounts mergeCounts(const JoystickCounts& a, const JoystickCounts& b);

// Desktop mice report far finer motion than the mice the game was tuned for
// (about 200 counts an inch against 800 or more now): this many counts make one
// mickey. Parts of a mickey are kept for the next motion, so slow movement adds up.
constexpr int MOUSE_COUNTS_PER_MICKEY = 4;

class MickeyCounter {
public:
    void add(int countsX, int countsY);
    // The whole mickeys since the last take; the remainder stays.
    void take(int& mickeysX, int& mickeysY);
    void clear() { countsX_ = countsY_ = 0; }

private:
    int countsX_ = 0, countsY_ = 0;
};
