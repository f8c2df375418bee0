// Golden frames of the screens whose look is the point.
#include "test_support.h"

#include <cstring>

#include "display/game_screen.h"
#include "game/game_dialogs.h"
#include "game/game_record.h"
#include "golden.h"
#include "input/input.h"
#include "menus/high_scores.h"

namespace {

class Golden : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }

    // Runs the program until tick t and keeps the frame shown then.
    static void runUntil(uint32_t t)
    {
        headless::at(t, [] { headless::stop(); });
        headless::run(briskelMain);
    }
};

// Title key, greeting key, game menu: as a player leaving at once would type them.
constexpr uint32_t TITLE_KEY = 70, GREETING_KEY = 200, MENU_KEY = 260;

TEST_F(Golden, TitleAtRest)
{
    runUntil(TITLE_KEY - 5);
    EXPECT_TRUE(matchesGoldenFrame("title"));
}

// Past the title and the greeting, on the first game screen.
void scriptIntoPlay()
{
    headless::key(TITLE_KEY, ' ');
    headless::key(GREETING_KEY, ' ');
}

TEST_F(Golden, FirstGameScreenWithItsGreeting)
{
    headless::key(TITLE_KEY, ' ');
    runUntil(GREETING_KEY - 5);
    EXPECT_TRUE(matchesGoldenFrame("greeting"));
}

TEST_F(Golden, GameMenu)
{
    scriptIntoPlay();
    headless::key(MENU_KEY, KEY_ESC);
    headless::extendedKey(MENU_KEY + 5, KEY_DOWN);
    runUntil(MENU_KEY + 10);
    EXPECT_TRUE(matchesGoldenFrame("game_menu"));
}

TEST_F(Golden, ExitScreen)
{
    scriptIntoPlay();
    headless::key(MENU_KEY, KEY_ESC);
    headless::key(MENU_KEY + 5, KEY_ENTER);
    runUntil(MENU_KEY + 200);
    EXPECT_TRUE(matchesGoldenFrame("exit_screen"));
}

// A dialog over the first game screen, with the greeting already answered.
void showOverGameScreen(void (*dialog)())
{
    scriptIntoPlay();
    headless::at(GREETING_KEY + 10, dialog);
}

TEST_F(Golden, LevelCompleteWithItsBonusColumn)
{
    showOverGameScreen([] {
        std::strcpy(game.record->playerName, "Tester");
        game.record->moves = 600;
        game.record->levelTime = 2200;
        headless::at(headless::ticksRun() + 100, [] { headless::stop(); });
        showGameDialog(GD_LEVEL_COMPLETE);
    });
    headless::run(briskelMain);
    EXPECT_TRUE(matchesGoldenFrame("level_complete"));
}

TEST_F(Golden, HighScoreTable)
{
    showOverGameScreen([] {
        headless::at(headless::ticksRun() + 5, [] { headless::stop(); });
        showHighScores(HS_SHOW);
    });
    headless::run(briskelMain);
    EXPECT_TRUE(matchesGoldenFrame("high_scores"));
}

} // namespace
