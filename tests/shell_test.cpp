// The whole program from start-up to the end, headless.
#include "test_support.h"

#include "game/game_loop.h"
#include "game/game_record.h"
#include "input/devices.h"
#include "input/input.h"

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
};

// A run that leaves the title at once, dismisses the greeting of the first game
// screen, opens the game menu, takes "Main Menu" and quits from the exit screen.
constexpr uint32_t GREETING = 200, MENU = 260, EXIT_KEY = 500;

constexpr uint32_t TITLE_KEY = 70;

void scriptQuickGame()
{
    headless::key(TITLE_KEY, ' ');
    headless::key(GREETING, ' ');
    headless::key(MENU, KEY_ESC);
    headless::key(MENU + 5, KEY_ENTER);
    headless::key(EXIT_KEY, ' ');
}

TEST_F(Shell, StartUpLinesAndAQuitThroughTheGameMenu)
{
    bool titleAtRest = false, playing = false;
    // The jingle and the pan are over: the view rests on the left copy of the title.
    headless::at(TITLE_KEY - 5, [&] { titleAtRest = video.viewX == 0 && video.viewTargetX == 0 && video.splitLine == 200; });
    headless::at(GREETING + 10, [&] { playing = game.gameInProgress == 1 && timer.clockTarget == levelTimeCounter(); });
    scriptQuickGame();
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_TRUE(titleAtRest);
    EXPECT_TRUE(playing);
    EXPECT_EQ(headless::output(), std::string("\nBRISKEL - Search for the Quolvites\n") + COPYRIGHT_NOTICE +
                                      "\n\nVGA video detected ...\nMouse driver detected ...\nSound card detected!\n");
    EXPECT_FALSE(headless::displayOpen());
    EXPECT_TRUE(headless::interruptsIgnored());
    EXPECT_EQ(headless::keyRepeatDelayMs(), 750);  // left as a DOS program leaves it
    EXPECT_EQ(game.record->ballRow, START_ROW);    // stored when play was left
}

// The tick at which shutdown began (it sets the keyboard's exit repeat rate first).
uint32_t shutdownTick()
{
    uint32_t found = 0;
    headless::reset();
    scriptQuickGame();
    for (uint32_t t = MENU; t < EXIT_KEY; ++t)
        headless::at(t, [&found, t] {
            if (!found && headless::keyRepeatDelayMs() == 750)
                found = t;
        });
    headless::run(briskelMain);
    return found;
}

TEST_F(Shell, ExitScreenWaitsFourSecondsBeforeItTakesAKey)
{
    const uint32_t start = shutdownTick();
    ASSERT_GT(start, MENU);
    headless::reset();
    headless::key(TITLE_KEY, ' ');
    headless::key(GREETING, ' ');
    headless::key(MENU, KEY_ESC);
    headless::key(MENU + 5, KEY_ENTER);
    // Keys pressed in the first four seconds of the exit screen are thrown away.
    for (uint32_t t = start + 5; t < start + 80; t += 10)
        headless::key(t, ' ');
    const uint32_t last = start + 150;
    headless::key(last, ' ');
    EXPECT_EQ(headless::run(briskelMain), 0);
    // The last key ends the exit screen; then two seconds in text mode.
    EXPECT_EQ(headless::ticksRun(), last + 41);
}

TEST_F(Shell, ClosingTheWindowLeavesAtOnce)
{
    headless::closeWindow(30);
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_EQ(headless::ticksRun(), 30u);
    EXPECT_FALSE(headless::displayOpen());
}

TEST_F(Shell, NoMouseNoSoundCard)
{
    headless::reset({.sound = false, .mouse = false});
    headless::closeWindow(30);
    headless::run(briskelMain);
    EXPECT_EQ(headless::output().find("Mouse"), std::string::npos);
    EXPECT_NE(headless::output().find("\nSound card not detected, using PC speaker.\n"), std::string::npos);
    EXPECT_EQ(devices.mousePresent, 0);
}

} // namespace
