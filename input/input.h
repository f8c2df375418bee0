// The key vocabulary and the shared result of the last poll. Until the input room
// is complete this holds only what the rules need: the key bytes and the flush.
#pragma once

#include <cstdint>

// Directions are scan codes with lastKeyIsChar 0; ENTER and ESC are characters.
enum KeyCode : uint8_t {
    KEY_UP = 'H',
    KEY_DOWN = 'P',
    KEY_LEFT = 'K',
    KEY_RIGHT = 'M',
    KEY_ENTER = 13,
    KEY_ESC = 27,
};

struct InputState {
    uint8_t lastKey;        // the key of the last poll; 0 = none
    uint8_t lastKeyIsChar;  // 1: a character; 0: a scan code, a direction or none
};
extern InputState input;

void resetInput();

// Discards every key waiting in the keyboard buffer (both bytes of extended keys).
void flushInput();
