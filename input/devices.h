// The input devices: the mouse (as a mouse driver would keep it: a position in a
// box, moved by mickeys at a ratio), the joystick (axis counts around a centre and
// two buttons) and the keyboard's repeat rate.
#pragma once

#include <cstdint>

struct DeviceState {
    uint8_t mousePresent;
    int16_t pointerRatioX, pointerRatioY;    // mickeys per 8 units of pointer movement
    int16_t pointerOffsetX, pointerOffsetY;  // what the joystick adds to the mouse position

    uint8_t joystickPresent;
    uint16_t joystickCentreX, joystickCentreY;
    uint16_t joystickHighX, joystickLowX, joystickHighY, joystickLowY;
    int16_t joystickStepX, joystickStepY;
    uint32_t joystickMoveTime, joystickButtonTime;

    // The mouse driver's own state: the clamped position, its ranges and the
    // mickeys not yet worth a whole unit.
    int16_t mouseX, mouseY;
    int16_t mouseMinX, mouseMaxX, mouseMinY, mouseMaxY;
    int32_t mickeyRestX, mickeyRestY;
};
extern DeviceState devices;

void resetDevices();

// Start-up's "reset the mouse driver": non-zero when there is a mouse.
uint8_t resetMouseDriver();

// Sets the ratios, clears the pointer offsets, picks the joystick steps and, with a
// mouse, the mouse's ratio, ranges and position.
void configurePointer(int16_t ratioX, int16_t ratioY, int16_t yMin, int16_t yMax, int16_t xMin, int16_t xMax,
                      int16_t y, int16_t x);

// Measures the joystick once; when both axes answer, sets joystickPresent, the
// centre the platform's counts are given around (PLATFORM_JOYSTICK_CENTRE), the
// thresholds at a quarter and 1.75 times it and both joystick times.
void calibrateJoystick();

// One measurement of the two axis counts (0 for an axis that does not answer).
void measureJoystick(uint16_t& countX, uint16_t& countY);

// Joystick buttons 1 and 2.
void readJoystickButtons(bool& button1, bool& button2);

// The mouse driver's position and buttons (bit 0 left, bit 1 right).
void readMouse(int16_t& x, int16_t& y, uint16_t& buttons);

// Keyboard typematic in the BIOS codes: delay 0-3 (250-1000 ms), rate 0-31
// (30 down to 2 keys per second).
void setKeyRepeat(uint8_t delay, uint8_t rate);
