// Input polling and the wait modes.
#include "input/input.h"

#include <cstring>

#include "input/devices.h"
#include "platform/platform.h"
#include "sound/timer.h"

InputState input;

namespace {

void setKey(uint8_t key, uint8_t isChar)
{
    input.lastKey = key;
    input.lastKeyIsChar = isChar;
}

bool joystickConnected()
{
    int x = 0, y = 0, buttons = 0;
    return platformJoystickRead(x, y, buttons);
}

// Returns true when a button made a key and the poll ends.
bool pollJoystick()
{
    // A controller can come and go on the desktop: one plugged in later is
    // calibrated at once (it centres itself), and one pulled out stops counting as
    // a stick held to the top left.
    if (!joystickConnected()) {
        devices.joystickPresent = 0;
        return false;
    }
    if (!devices.joystickPresent) {
        calibrateJoystick();
        if (!devices.joystickPresent)
            return false;
    }
    if (ticksPassed(devices.joystickMoveTime, 1)) {
        uint16_t x = 0, y = 0;
        measureJoystick(x, y);
        const auto move = [](int16_t& offset, int16_t step) {
            offset = int16_t(offset + step);
            devices.joystickMoveTime = ticksNow();
        };
        if (x > devices.joystickHighX)
            move(devices.pointerOffsetX, devices.joystickStepX);
        if (x < devices.joystickLowX)
            move(devices.pointerOffsetX, int16_t(-devices.joystickStepX));
        if (y > devices.joystickHighY)
            move(devices.pointerOffsetY, devices.joystickStepY);
        if (y < devices.joystickLowY)
            move(devices.pointerOffsetY, int16_t(-devices.joystickStepY));
    }
    if (ticksPassed(devices.joystickButtonTime, uint16_t(11 - devices.joystickStepX))) {
        bool button1 = false, button2 = false;
        readJoystickButtons(button1, button2);
        if (button1 || button2) {
            setKey(button1 ? KEY_ENTER : KEY_ESC, 1);
            devices.joystickButtonTime = ticksNow();
            return true;
        }
    }
    return false;
}

void pollMouse()
{
    int16_t x = 0, y = 0;
    uint16_t buttons = 0;
    readMouse(x, y, buttons);
    input.pointerX = int16_t(x + devices.pointerOffsetX);
    input.pointerY = int16_t(y + devices.pointerOffsetY);
    input.pointerButtons = buttons;
    const bool left = buttons & 1, right = buttons & 2;
    if (!left)
        input.leftButtonArmed = 1;
    if (!right)
        input.rightButtonArmed = 1;
    if (right && input.rightButtonArmed) {
        input.rightButtonArmed = 0;
        setKey(KEY_ESC, 1);
    }
    if (left && input.leftButtonArmed) {
        input.leftButtonArmed = 0;
        setKey(KEY_ENTER, 1);
    }
}

// The pointer reaching an edge of its box becomes a direction, and the pointer goes
// back to the centre on that axis.
void pointerCheck()
{
    if (input.pointerY >= 1 && input.pointerY <= 15 && input.pointerX >= 1 && input.pointerX <= 15)
        return;
    if (input.pointerY < 1) {
        input.lastKey = KEY_UP;
        input.pointerY = 8;
        devices.pointerOffsetY = 0;
    }
    if (input.pointerY > 15) {
        input.lastKey = KEY_DOWN;
        input.pointerY = 8;
        devices.pointerOffsetY = 0;
    }
    if (input.pointerX < 1) {
        input.lastKey = KEY_LEFT;
        input.pointerX = 8;
        devices.pointerOffsetX = 0;
    }
    if (input.pointerX > 15) {
        input.lastKey = KEY_RIGHT;
        input.pointerX = 8;
        devices.pointerOffsetX = 0;
    }
    input.lastKeyIsChar = 0;
    const int16_t offsetX = devices.pointerOffsetX, offsetY = devices.pointerOffsetY;
    configurePointer(devices.pointerRatioX, devices.pointerRatioY, 0, 16, 0, 16,
                     int16_t(input.pointerY - offsetY), int16_t(input.pointerX - offsetX));
    devices.pointerOffsetX = offsetX;
    devices.pointerOffsetY = offsetY;
}

void translateDirection(uint8_t k)
{
    if (input.lastKeyIsChar) {
        switch (k) {
        case '4': setKey(KEY_LEFT, 0); return;
        case '8': setKey(KEY_UP, 0); return;
        case '6': setKey(KEY_RIGHT, 0); return;
        case '2': setKey(KEY_DOWN, 0); return;
        case KEY_ENTER:
        case KEY_ESC: return;
        default: break;
        }
    } else if (isDirection(input.lastKey, 0)) {
        return;
    }
    if (devices.mousePresent)
        pointerCheck();
}

} // namespace

void resetInput()
{
    std::memset(&input, 0, sizeof input);
    input.pointerX = input.pointerY = -1;
    input.leftButtonArmed = input.rightButtonArmed = 1;
}

void pollInput()
{
    if (pollJoystick())
        return;
    input.pointerButtons = 0;
    if (platformKeyWaiting()) {
        const uint8_t first = platformReadKeyByte();
        if (first != 0)
            setKey(first, 1);
        else
            setKey(platformReadKeyByte(), 0);
        flushInput();
        return;
    }
    setKey(0, 0);
    if (devices.mousePresent)
        pollMouse();
}

void waitInput(uint8_t mode, const char* waitName)
{
    // The direction mode is one poll that loops call again and again: it lets the
    // platform breathe first, and an arriving key wakes it at once.
    if (mode == WAIT_DIRECTION_POLL) {
        platformIdle(waitName ? waitName : "waitInput(direction)");
        pollInput();
        translateDirection(input.lastKey);
        return;
    }
    for (;;) {
        pollInput();
        const uint8_t k = input.lastKey;
        if (mode == WAIT_ANY && k != 0)
            return;
        if (mode == WAIT_YES_NO && input.lastKeyIsChar) {
            uint8_t key = k >= 'a' && k <= 'z' ? uint8_t(k - 'a' + 'A') : k;
            if (key == KEY_ENTER)
                key = 'Y';
            if (key == KEY_ESC)
                key = 'N';
            input.lastKey = key;
            if (key == 'Y' || key == 'N')
                return;
        }
        platformIdle(waitName ? waitName : mode == WAIT_YES_NO ? "waitInput(yes/no)" : "waitInput(any)");
    }
}

void flushInput()
{
    while (platformKeyWaiting())
        platformReadKeyByte();
    input.pointerX = input.pointerY = 8;
    configurePointer(devices.pointerRatioX, devices.pointerRatioY, 0, 16, 0, 16, 8, 8);
}
