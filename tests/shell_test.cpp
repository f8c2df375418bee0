// The whole program from start-up to the end, headless.
#include "test_support.h"

#include "game/game_loop.h"
#include "game/game_record.h"
#include "input/devices.h"
#include "input/input.h"
#include "screen_pilot.h"
#include "sound/music.h"

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
};

// A run that starts a new game, leaves it at once through the game menu for the
// main menu, and quits from there.
pilot::ScreenPilot quickGame()
{
    pilot::ScreenPilot p;
    p.playerName = "Tester";
    p.menuChoices = {"Start a new game"};
    p.onPlay = [] {
        headless::key(headless::ticksRun() + 1, KEY_ESC);
        headless::key(headless::ticksRun() + 5, KEY_ENTER);  // "Main Menu"
    };
    return p;
}

TEST_F(Shell, StartUpLinesAndAQuitThroughTheGameMenu)
{
    bool titleAtRest = false, playing = false;
    pilot::ScreenPilot p = quickGame();
    p.onScreen = [&](const std::string& wait) {
        // The jingle and the pan are over: the view rests on the left copy of the title.
        if (wait == "title")
            titleAtRest = video.viewX == 0 && video.viewTargetX == 0 && video.splitLine == 200;
        return false;
    };
    p.onPlay = [&playing, then = p.onPlay] {
        playing = game.gameInProgress == 1 && timer.clockTarget == levelTimeCounter();
        then();
    };
    p.install();
    EXPECT_EQ(headless::run(briskelMain), 0);
    EXPECT_TRUE(titleAtRest);
    EXPECT_TRUE(playing);
    EXPECT_EQ(p.choicesMade, 2u);  // a new game, then the quit
    EXPECT_EQ(headless::output(), std::string("\nBRISKEL - Search for the Quolvites\n") + COPYRIGHT_NOTICE +
                                      "\n\nVGA video detected ...\nMouse driver detected ...\nSound card detected!\n"
                                      "Configuration file not found...\nSaving Configuration ...\n");
    EXPECT_FALSE(headless::displayOpen());
    EXPECT_TRUE(headless::interruptsIgnored());
    EXPECT_EQ(headless::keyRepeatDelayMs(), 750);  // left as a DOS program leaves it
    EXPECT_EQ(game.record->ballRow, START_ROW);    // stored when play was left
}

TEST_F(Shell, ExitScreenWaitsFourSecondsBeforeItTakesAKey)
{
    uint32_t pauseStart = 0, exitWait = 0, lastKey = 0;
    pilot::ScreenPilot p;  // straight from the main menu to the quit
    p.onScreen = [&](const std::string& wait) {
        const uint32_t now = headless::ticksRun();
        if (wait == "exitScreenPause") {
            if (!pauseStart)
                pauseStart = now;
            headless::key(now + 1, ' ');  // typed too early: thrown away
            return true;
        }
        if (wait == "exitScreen" && !exitWait) {
            exitWait = now;
            lastKey = now + 30;
            headless::key(lastKey, ' ');
        }
        return wait == "exitScreen";
    };
    p.install();
    EXPECT_EQ(headless::run(briskelMain), 0);
    ASSERT_NE(pauseStart, 0u);
    // The pause's first turn comes one tick after the time was read (t + 1); the
    // key is awaited from the first tick more than 80 past it (t + 81), one turn on.
    EXPECT_EQ(exitWait - pauseStart, 81u);
    // The last key ends the exit screen; then two seconds in text mode.
    EXPECT_EQ(headless::ticksRun(), lastKey + 41);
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

// After a spell of play the shell restarts the title tune and hands the tick the
// music option, which a file may have switched off.
TEST_F(Shell, AfterPlayTheMusicFollowsItsOption)
{
    for (const uint8_t enabled : {1, 0}) {
        SCOPED_TRACE(int(enabled));
        headless::reset();
        pilot::ScreenPilot p = quickGame();
        int afterPlay = -1, stepAfterPlay = -1;
        p.onScreen = [&](const std::string& wait) {
            if (wait == "title")
                musicEnabled = enabled;
            if (wait == "play")
                music.tuneStep = 7;  // somewhere into the tune
            if (wait == "mainMenu" && p.choicesMade == 1 && afterPlay < 0) {
                afterPlay = musicActive;
                stepAfterPlay = music.tuneStep;
            }
            return false;
        };
        p.install();
        EXPECT_EQ(headless::run(briskelMain), 0);
        EXPECT_EQ(afterPlay, enabled);
        EXPECT_EQ(stepAfterPlay, 0);  // the title tune from its beginning
    }
}

} // namespace
