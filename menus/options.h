// The options the option menus set and the configuration file keeps (beside the
// sound switches of the sound room).
#pragma once

#include <cstdint>

constexpr int16_t POINTER_FAST = 16;
constexpr int16_t POINTER_MEDIUM = 32;
constexpr int16_t POINTER_SLOW = 64;

struct OptionsState {
    int16_t pointerSpeed;  // the mickey ratio play gives the pointer on both axes
};
extern OptionsState options;

void resetOptions();

// The ratio play gives the pointer: pointerSpeed when it is one of the three
// speeds the menu offers, and Fast for any other value a configuration file may
// hold (the pointer menu marks Fast for such a value too). pointerSpeed itself
// keeps the value as read, so the file is written back as it was.
int16_t pointerSpeedInForce();
