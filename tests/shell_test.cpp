// The whole program from start-up to the end, headless.
#include "test_support.h"

#include "input/devices.h"

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
};

// The title is at rest, waiting for a key, once the pan (20 steps of one tick) and
// the jump to the left copy are over.
constexpr uint32_t TITLE_AT_REST = 60;

TEST_F(Shell, StartUpLinesAndAQuitByKeys)
{
    bool sawTitleAtRest = false;
    headless::at(TITLE_AT_REST, [&] {
        sawTitleAtRest = video.viewX == 0 && video.viewTargetX == 0 && video.splitLine == 200;
    });
    headless::key(TITLE_AT_REST, ' ');
    headless::key(TITLE_AT_REST + 200, ' ');
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_TRUE(sawTitleAtRest);
    EXPECT_EQ(headless::output(), std::string("\nBRISKEL - Search for the Quolvites\n") + COPYRIGHT_NOTICE +
                                      "\n\nVGA video detected ...\nMouse driver detected ...\n");
    EXPECT_FALSE(headless::displayOpen());
    EXPECT_EQ(headless::keyRepeatDelayMs(), 750);  // left as a DOS program leaves it
}

TEST_F(Shell, ExitScreenWaitsFourSecondsBeforeItTakesAKey)
{
    uint32_t exitShown = 0;
    headless::key(TITLE_AT_REST, ' ');
    // Keys pressed during the first four seconds of the exit screen are thrown away.
    for (uint32_t t = TITLE_AT_REST + 30; t < TITLE_AT_REST + 100; t += 10)
        headless::key(t, ' ');
    headless::at(TITLE_AT_REST + 100, [&] { exitShown = video.viewX == 0 && video.viewTargetX == 0; });
    headless::key(TITLE_AT_REST + 150, ' ');
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_TRUE(exitShown);
    // The last key ends the exit screen; then two seconds in text mode.
    EXPECT_EQ(headless::ticksRun(), TITLE_AT_REST + 150 + 41);
}

TEST_F(Shell, ClosingTheWindowLeavesAtOnce)
{
    headless::closeWindow(30);
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_EQ(headless::ticksRun(), 30u);
    EXPECT_FALSE(headless::displayOpen());
}

TEST_F(Shell, NoMouseNoMouseLine)
{
    headless::reset({.mouse = false});
    headless::key(TITLE_AT_REST, ' ');
    headless::key(TITLE_AT_REST + 200, ' ');
    headless::run(briskelMain);
    EXPECT_EQ(headless::output().find("Mouse"), std::string::npos);
    EXPECT_EQ(devices.mousePresent, 0);
}

} // namespace
