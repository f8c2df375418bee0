// Mouse, joystick and keyboard devices.
#include "input/devices.h"

#include <algorithm>
#include <cstring>

#include "input/input.h"
#include "platform/platform.h"
#include "sound/timer.h"

DeviceState devices;

namespace {

// Indexed by ratio / 16; the slower speeds move the pointer less per reading.
constexpr int16_t JOYSTICK_STEPS_X[4] = {4, 8, 4, 2};
constexpr int16_t JOYSTICK_STEPS_Y[4] = {4, 10, 6, 4};
// Ratios of 64 and more lie beyond the tables; their falling trend ends here.
constexpr int16_t JOYSTICK_SLOWEST_STEP_X = 2;
constexpr int16_t JOYSTICK_SLOWEST_STEP_Y = 4;

int16_t joystickStep(const int16_t (&steps)[4], int16_t slowest, int16_t ratio)
{
    const int index = ratio / 16;
    if (index < 0)
        return steps[0];
    return index < 4 ? steps[index] : slowest;
}

// The typematic rates of the PC keyboard, in tenths of a key per second.
constexpr int TYPEMATIC_RATES[32] = {300, 267, 240, 218, 200, 185, 171, 160, 150, 133, 120,
                                     109, 100, 92,  86,  80,  75,  67,  60,  55,  50,  46,
                                     43,  40,  37,  33,  30,  27,  25,  23,  21,  20};

// Moves the mouse by mickeys at the current ratio (ratio mickeys = 8 units), keeping
// the remainder so slow movement is not lost, and clamps it into its ranges.
void moveMouse(int16_t& position, int32_t& rest, int mickeys, int16_t ratio, int16_t low, int16_t high)
{
    if (ratio <= 0)
        ratio = 8;
    rest += mickeys * 8;
    const int32_t units = rest / ratio;
    rest -= units * ratio;
    position = int16_t(std::clamp<int32_t>(position + units, low, high));
}

} // namespace

void resetDevices()
{
    std::memset(&devices, 0, sizeof devices);
}

uint8_t resetMouseDriver()
{
    return platformMousePresent() ? 0xFF : 0;
}

void configurePointer(int16_t ratioX, int16_t ratioY, int16_t yMin, int16_t yMax, int16_t xMin, int16_t xMax,
                      int16_t y, int16_t x)
{
    devices.pointerRatioX = ratioX;
    devices.pointerRatioY = ratioY;
    devices.pointerOffsetX = devices.pointerOffsetY = 0;
    devices.joystickStepX = joystickStep(JOYSTICK_STEPS_X, JOYSTICK_SLOWEST_STEP_X, ratioX);
    devices.joystickStepY = joystickStep(JOYSTICK_STEPS_Y, JOYSTICK_SLOWEST_STEP_Y, ratioY);
    if (!devices.mousePresent) {
        input.pointerX = input.pointerY = -1;
        input.pointerButtons = 0;
        return;
    }
    devices.mouseMinX = xMin;
    devices.mouseMaxX = xMax;
    devices.mouseMinY = yMin;
    devices.mouseMaxY = yMax;
    devices.mouseX = std::clamp(x, xMin, xMax);
    devices.mouseY = std::clamp(y, yMin, yMax);
    devices.mickeyRestX = devices.mickeyRestY = 0;
}

void measureJoystick(uint16_t& countX, uint16_t& countY)
{
    int x = 0, y = 0, buttons = 0;
    platformJoystickRead(x, y, buttons);
    countX = uint16_t(std::clamp(x, 0, 65534));
    countY = uint16_t(std::clamp(y, 0, 65534));
}

void readJoystickButtons(bool& button1, bool& button2)
{
    int x = 0, y = 0, buttons = 0;
    platformJoystickRead(x, y, buttons);
    button1 = buttons & 1;
    button2 = buttons & 2;
}

void calibrateJoystick()
{
    uint16_t x = 0, y = 0;
    measureJoystick(x, y);
    if (x == 0 || y == 0)
        return;
    // The platform gives the counts around a known centre (a game controller
    // centres itself). Taking the first reading as the centre, as a game port
    // stick needed, would make a stick held at start-up or at plug-in the centre
    // and its own direction dead.
    const uint16_t centre = PLATFORM_JOYSTICK_CENTRE;
    devices.joystickPresent = 1;
    devices.joystickCentreX = devices.joystickCentreY = centre;
    devices.joystickHighX = devices.joystickHighY = uint16_t(centre / 4 * 3 + centre);
    devices.joystickLowX = devices.joystickLowY = uint16_t(centre / 4);
    devices.joystickButtonTime = devices.joystickMoveTime = ticksNow();
}

void readMouse(int16_t& x, int16_t& y, uint16_t& buttons)
{
    int mickeysX = 0, mickeysY = 0, bits = 0;
    platformMouseRead(mickeysX, mickeysY, bits);
    moveMouse(devices.mouseX, devices.mickeyRestX, mickeysX, devices.pointerRatioX, devices.mouseMinX,
              devices.mouseMaxX);
    moveMouse(devices.mouseY, devices.mickeyRestY, mickeysY, devices.pointerRatioY, devices.mouseMinY,
              devices.mouseMaxY);
    x = devices.mouseX;
    y = devices.mouseY;
    buttons = uint16_t(bits & 3);
}

void setKeyRepeat(uint8_t delay, uint8_t rate)
{
    platformSetKeyRepeat(250 * (delay % 4 + 1), TYPEMATIC_RATES[rate % 32]);
}
