// The shared key bytes and the flush.
#include "input/input.h"

#include "platform/platform.h"

InputState input;

void resetInput()
{
    input = InputState{};
}

void flushInput()
{
    while (platformKeyWaiting())
        platformReadKeyByte();
}
