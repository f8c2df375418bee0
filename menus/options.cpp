// The options and their built-in values.
#include "menus/options.h"

OptionsState options;

void resetOptions()
{
    options = OptionsState{};
    options.pointerSpeed = POINTER_MEDIUM;
}

int16_t pointerSpeedInForce()
{
    switch (options.pointerSpeed) {
    case POINTER_FAST: case POINTER_MEDIUM: case POINTER_SLOW:
        return options.pointerSpeed;
    default:
        return POINTER_FAST;
    }
}
