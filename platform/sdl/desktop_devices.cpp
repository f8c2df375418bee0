// Controller axes and buttons as game-port counts; mouse counts as mickeys.
#include "platform/sdl/desktop_devices.h"

#include <algorithm>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/replay_script.h"

// A count of 0 means an axis that does not answer, so a stick held fully up or left
// reads 1: it must still count as a stick, also when it is held so at plug-in.
constexpr int COUNT_LOWEST = 1;

int axisToCount(int16_t value)
{
    const int count = PLATFORM_JOYSTICK_CENTRE + value * PLATFORM_JOYSTICK_CENTRE / 32767;
    return count < COUNT_LOWEST ? COUNT_LOWEST : count > 2 * PLATFORM_JOYSTICK_CENTRE ? 2 * PLATFORM_JOYSTICK_CENTRE : count;
}

JoystickCounts padToCounts(const PadReading& pad)
{
    JoystickCounts counts;
    counts.x = pad.left ? COUNT_LOWEST : pad.right ? 2 * PLATFORM_JOYSTICK_CENTRE : axisToCount(pad.stickX);
    counts.y = pad.up ? COUNT_LOWEST : pad.down ? 2 * PLATFORM_JOYSTICK_CENTRE : axisToCount(pad.stickY);
    counts.buttons = (pad.a || pad.start ? 1 : 0) | (pad.b || pad.back ? 2 : 0);
    return counts;
}

JoystickCounts mergeCounts(const JoystickCounts& a, const JoystickCounts& b)
{
    const auto further = [](int p, int q) {
        return std::abs(q - PLATFORM_JOYSTICK_CENTRE) > std::abs(p - PLATFORM_JOYSTICK_CENTRE) ? q : p;
    };
    return {further(a.x, b.x), further(a.y, b.y), a.buttons | b.buttons};
}

void MickeyCounter::add(int countsX, int countsY)
{
    // A driver's 16-bit count of mickeys at most, so a demo can always write it.
    constexpr int MOST = MOST_MICKEYS * MOUSE_COUNTS_PER_MICKEY;
    countsX_ = std::clamp(countsX_ + countsX, -MOST, MOST);
    countsY_ = std::clamp(countsY_ + countsY, -MOST, MOST);
}

void MickeyCounter::take(int& mickeysX, int& mickeysY)
{
    // Division truncates towards zero, so left and right, up and down, keep the
    // same remainder rule and no direction gains a mickey over the other.
    mickeysX = countsX_ / MOUSE_COUNTS_PER_MICKEY;
    mickeysY = countsY_ / MOUSE_COUNTS_PER_MICKEY;
    countsX_ -= mickeysX * MOUSE_COUNTS_PER_MICKEY;
    countsY_ -= mickeysY * MOUSE_COUNTS_PER_MICKEY;
}
