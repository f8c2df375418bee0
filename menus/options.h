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
