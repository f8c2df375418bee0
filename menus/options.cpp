// The options and their built-in values.
#include "menus/options.h"

OptionsState options;

void resetOptions()
{
    options = OptionsState{};
    options.pointerSpeed = POINTER_MEDIUM;
}
