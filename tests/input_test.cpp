// The key vocabulary, the wait modes, the mouse's box and the joystick.
#include "test_support.h"

#include "input/devices.h"
#include "input/input.h"

namespace {

class Input : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        resetInput();
        resetDevices();
        devices.mousePresent = resetMouseDriver();
        flushInput();
        configurePointer(32, 32, 0, 16, 0, 16, 8, 8);
    }

    // Runs one tick so that events scripted for it arrive.
    static void nextTick() { platformIdle("test"); }
    static uint32_t now() { return headless::ticksRun(); }
};

TEST_F(Input, YesNoModeTranslatesAndIgnores)
{
    struct Case {
        bool extended;
        uint8_t key;
        uint8_t result;  // 0: the wait goes on
    };
    const Case cases[] = {
        {false, 'y', 'Y'}, {false, 'Y', 'Y'}, {false, KEY_ENTER, 'Y'}, {false, 'n', 'N'},
        {false, 'N', 'N'}, {false, KEY_ESC, 'N'}, {false, 'x', 0}, {false, '1', 0},
        {true, 'Y', 0},    {true, 'N', 0},  // scan codes that happen to be 'Y' and 'N'
        {false, 0xF9, 0},  // above 127 is not a letter
    };
    for (const Case& c : cases) {
        headless::reset();
        installTimer();
        if (c.extended)
            headless::extendedKey(1, c.key);
        else
            headless::key(1, c.key);
        headless::key(5, 'y');  // ends the wait when the first key did not
        waitInput(WAIT_YES_NO);
        const uint8_t want = c.result ? c.result : 'Y';
        EXPECT_EQ(input.lastKey, want) << "key " << int(c.key);
        EXPECT_EQ(input.lastKeyIsChar, 1);
        EXPECT_EQ(now(), c.result ? 1u : 5u) << "key " << int(c.key);
    }
}

TEST_F(Input, DigitsAreDirectionsOnlyInTheDirectionMode)
{
    headless::key(now() + 1, '8');
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, KEY_UP);
    EXPECT_EQ(input.lastKeyIsChar, 0);

    headless::key(now() + 1, '8');
    waitInput(WAIT_ANY);
    EXPECT_EQ(input.lastKey, '8');
    EXPECT_EQ(input.lastKeyIsChar, 1);

    headless::key(now() + 1, 'H');  // the letter, not up
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, 'H');
    EXPECT_EQ(input.lastKeyIsChar, 1);

    waitInput(WAIT_DIRECTION_POLL);  // nothing typed: the poll ends without a key
    EXPECT_EQ(input.lastKey, 0);
}

TEST_F(Input, TypedAheadKeysAreDropped)
{
    headless::key(now() + 1, 'a');
    headless::extendedKey(now() + 1, 59);
    headless::key(now() + 1, 'c');
    nextTick();
    waitInput(WAIT_ANY);
    EXPECT_EQ(input.lastKey, 'a');
    EXPECT_FALSE(platformKeyWaiting());
}

TEST_F(Input, PointerAtTheBottomEdgeIsDownAndRecentres)
{
    headless::mouseMotion(now() + 1, 0, 32);  // 32 mickeys at ratio 32: 8 units down
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, KEY_DOWN);
    EXPECT_EQ(input.lastKeyIsChar, 0);
    EXPECT_EQ(input.pointerY, 8);
    EXPECT_EQ(devices.mouseY, 8);
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, 0);

    // Both axes at an edge: both re-centred, the horizontal direction wins.
    headless::mouseMotion(now() + 1, -40, -40);
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, KEY_LEFT);
    EXPECT_EQ(input.pointerX, 8);
    EXPECT_EQ(input.pointerY, 8);
}

TEST_F(Input, MouseButtonsGiveOneKeyPerPress)
{
    headless::mouseButtons(now() + 1, 3);  // both at once: ENTER, both disarmed
    waitInput(WAIT_ANY);
    EXPECT_EQ(input.lastKey, KEY_ENTER);
    EXPECT_EQ(input.leftButtonArmed, 0);
    EXPECT_EQ(input.rightButtonArmed, 0);

    for (int i = 0; i < 5; ++i) {  // held: nothing more
        waitInput(WAIT_DIRECTION_POLL);
        EXPECT_EQ(input.lastKey, 0);
    }
    headless::mouseButtons(now() + 1, 1);  // right released, left still held
    headless::mouseButtons(now() + 2, 3);  // right pressed again
    waitInput(WAIT_ANY);
    EXPECT_EQ(input.lastKey, KEY_ESC);
}

TEST_F(Input, JoystickThresholdsAndSteps)
{
    headless::joystick(now() + 1, 400, 400, 0);
    nextTick();
    calibrateJoystick();
    ASSERT_EQ(devices.joystickPresent, 1);
    EXPECT_EQ(devices.joystickHighX, 700);
    EXPECT_EQ(devices.joystickLowX, 100);

    configurePointer(32, 32, 0, 16, 0, 16, 8, 8);  // Medium: steps 4 and 6
    EXPECT_EQ(devices.joystickStepX, 4);
    EXPECT_EQ(devices.joystickStepY, 6);
    headless::joystick(now() + 1, 700, 400, 0);  // at the threshold: no movement
    for (int i = 0; i < 4; ++i)
        waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(devices.pointerOffsetX, 0);

    headless::joystick(now() + 1, 701, 400, 0);
    int keys = 0, polls = 0;
    while (input.lastKey != KEY_RIGHT && polls < 20) {
        waitInput(WAIT_DIRECTION_POLL);
        ++polls;
        keys += input.lastKey != 0;
    }
    EXPECT_EQ(input.lastKey, KEY_RIGHT);  // the second movement reaches 8 + 8 = 16
    EXPECT_EQ(keys, 1);
}

// The platform gives a controller's counts around a known centre: a stick held
// right while it is plugged in steers right at once, and after its release both
// ways on both axes, instead of making its own direction the centre.
TEST_F(Input, StickHeldAtPlugInSteersBothWaysAfterRelease)
{
    const auto nextDirection = [] {
        for (int polls = 0; polls < 30; ++polls) {
            waitInput(WAIT_DIRECTION_POLL);
            if (input.lastKey != 0)
                return input.lastKey;
        }
        return uint8_t(0);
    };
    headless::joystick(now() + 1, 800, 400, 0);
    EXPECT_EQ(nextDirection(), KEY_RIGHT);
    EXPECT_EQ(devices.joystickCentreX, PLATFORM_JOYSTICK_CENTRE);
    EXPECT_EQ(devices.joystickCentreY, PLATFORM_JOYSTICK_CENTRE);

    headless::joystick(now() + 1, 400, 400, 0);
    EXPECT_EQ(nextDirection(), 0);
    const int counts[][3] = {{50, 400, KEY_LEFT}, {750, 400, KEY_RIGHT}, {400, 760, KEY_DOWN}, {400, 40, KEY_UP}};
    for (const auto& c : counts) {
        headless::joystick(now() + 1, c[0], c[1], 0);
        EXPECT_EQ(nextDirection(), c[2]) << c[0] << "," << c[1];
        headless::joystick(now() + 1, 400, 400, 0);
        nextDirection();
    }
}

// A pointer speed from a damaged file reaches configurePointer as it stands when
// nothing maps it: no ratio may divide by zero or throw the pointer out of its box.
TEST_F(Input, AnyRatioKeepsThePointerInItsBox)
{
    for (const int16_t ratio : {int16_t(0), int16_t(-1), int16_t(-32768), int16_t(1), int16_t(48), int16_t(32767)}) {
        configurePointer(ratio, ratio, 0, 16, 0, 16, 8, 8);
        EXPECT_GT(devices.joystickStepX, 0) << ratio;
        EXPECT_GT(devices.joystickStepY, 0) << ratio;
        for (const int mickeys : {37, -400, 5000}) {
            headless::mouseMotion(now() + 1, mickeys, -mickeys);
            waitInput(WAIT_DIRECTION_POLL);
            EXPECT_GE(input.pointerX, 0) << ratio;
            EXPECT_LE(input.pointerX, 16) << ratio;
            EXPECT_GE(input.pointerY, 0) << ratio;
            EXPECT_LE(input.pointerY, 16) << ratio;
        }
    }
}

TEST_F(Input, StepsForEveryRatio)
{
    struct Case {
        int16_t ratioX, ratioY, stepX, stepY;
    };
    const Case cases[] = {{16, 16, 8, 10}, {32, 32, 4, 6}, {30, 42, 8, 6}, {10, 20, 4, 10}, {64, 64, 2, 4}, {100, 90, 2, 4}};
    for (const Case& c : cases) {
        configurePointer(c.ratioX, c.ratioY, 0, 16, 0, 16, 8, 8);
        EXPECT_EQ(devices.joystickStepX, c.stepX) << c.ratioX;
        EXPECT_EQ(devices.joystickStepY, c.stepY) << c.ratioY;
    }
}

TEST_F(Input, HeldJoystickButtonRepeatsEveryTwelveMinusStepTicks)
{
    headless::joystick(now() + 1, 400, 400, 0);
    nextTick();
    calibrateJoystick();
    configurePointer(32, 32, 0, 16, 0, 16, 8, 8);  // step 4: every 8 ticks
    headless::joystick(now() + 20, 400, 400, 1);
    std::vector<uint32_t> enterTicks;
    while (enterTicks.size() < 3) {
        waitInput(WAIT_DIRECTION_POLL);
        if (input.lastKey == KEY_ENTER)
            enterTicks.push_back(now());
    }
    EXPECT_EQ(enterTicks[1] - enterTicks[0], 8u);
    EXPECT_EQ(enterTicks[2] - enterTicks[1], 8u);
}

TEST_F(Input, WithoutAMouseThePointerStandsOutside)
{
    resetDevices();
    configurePointer(32, 32, 0, 16, 0, 16, 8, 8);
    EXPECT_EQ(input.pointerX, -1);
    EXPECT_EQ(input.pointerY, -1);
    headless::mouseMotion(now() + 1, 0, 100);
    waitInput(WAIT_DIRECTION_POLL);
    EXPECT_EQ(input.lastKey, 0);
}

TEST_F(Input, KeyRepeatCodes)
{
    setKeyRepeat(1, 9);
    EXPECT_EQ(headless::keyRepeatDelayMs(), 500);
    EXPECT_EQ(headless::keyRepeatRateTenths(), 133);
    setKeyRepeat(2, 12);
    EXPECT_EQ(headless::keyRepeatDelayMs(), 750);
    EXPECT_EQ(headless::keyRepeatRateTenths(), 100);
}

} // namespace
