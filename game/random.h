// The program's one pseudo-random generator. It starts at 1 and is never reseeded,
// so a run is fully determined by its input and the ticks at which it arrives: the
// teleporters' destinations depend on every value drawn before them, the minimap's
// wall shades included.
#pragma once

#include <cstdint>

struct RandomState {
    uint32_t state;  // the generator's whole memory
};
extern RandomState randomGenerator;

// Back to the start-of-program value, 1.
void resetRandom();

// One draw: state = state x 214013 + 2531011 (mod 2^32); yields bits 16 to 30 of
// the new state, a value from 0 to 32767.
uint16_t nextRandom();
