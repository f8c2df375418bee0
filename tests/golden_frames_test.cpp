// Golden frames of the screens whose look is the point.
#include "test_support.h"

#include <cstring>
#include <tuple>

#include "display/game_screen.h"
#include "game/game_dialogs.h"
#include "game/game_record.h"
#include "golden.h"
#include "input/input.h"
#include "game/game_loop.h"
#include "menus/high_scores.h"
#include "menus/saved_games.h"
#include "screen_pilot.h"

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

// The title is at rest once its jingle has played and the pan is over.
constexpr uint32_t TITLE_AT_REST = 65;

TEST_F(Golden, TitleAtRest)
{
    runUntil(TITLE_AT_REST);
    EXPECT_TRUE(matchesGoldenFrame("title"));
}

pilot::ScreenPilot screenPilot;

// Runs a new game for "Tester" until `screen` waits, and keeps the frame shown then.
void runToScreen(const char* screen, std::vector<std::string> choices = {"Start a new game"})
{
    screenPilot = {};
    screenPilot.playerName = "Tester";
    screenPilot.menuChoices = std::move(choices);
    screenPilot.stopAt = screen;
    screenPilot.install();
    headless::run(briskelMain);
}

TEST_F(Golden, FirstGameScreenWithItsGreeting)
{
    runToScreen("greeting");
    EXPECT_TRUE(matchesGoldenFrame("greeting"));
}

TEST_F(Golden, MainMenuAtItsFirstVisit)
{
    runToScreen("mainMenu");
    EXPECT_TRUE(matchesGoldenFrame("main_menu"));
}

TEST_F(Golden, NameEntryWithANameTyped)
{
    screenPilot = {};
    screenPilot.menuChoices = {"Start a new game"};
    screenPilot.onScreen = [typed = false](const std::string& wait) mutable {
        if (wait != "nameEntry" || typed)
            return typed;
        typed = true;
        headless::typeText(headless::ticksRun() + 1, "Tester");
        headless::at(headless::ticksRun() + 10, [] { headless::stop(); });
        return true;
    };
    screenPilot.install();
    headless::run(briskelMain);
    EXPECT_TRUE(matchesGoldenFrame("name_entry"));
}

TEST_F(Golden, RestoreMenuWithUsedAndBlankSlots)
{
    screenPilot = {};
    screenPilot.menuChoices = {"Restore game"};
    screenPilot.stopAt = "restoreSlots";
    screenPilot.onScreen = [](const std::string& wait) {
        // Slots 1, 3 and 10 hold games; the others are blank.
        if (wait == "title" && isEverySlotBlank())
            for (const auto& [slot, name, level] : {std::tuple{0, "Saver", 2}, {2, "Tester", 4}, {9, "Ten", 6}}) {
                GameRecord& saved = savedSlots.savedGames[slot];
                std::strcpy(saved.playerName, name);
                saved.level = int8_t(level);
                saved.ballRow = START_ROW;
                saved.ballCol = START_COL;
                saved.multiplier = 1;
                savedSlots.savedSnapshots[slot] = saved;
            }
        return false;
    };
    screenPilot.install();
    headless::run(briskelMain);
    EXPECT_TRUE(matchesGoldenFrame("restore_slots"));
}

TEST_F(Golden, GameMenu)
{
    screenPilot = {};
    screenPilot.playerName = "Tester";
    screenPilot.menuChoices = {"Start a new game"};
    screenPilot.onPlay = [] {
        headless::key(headless::ticksRun() + 1, KEY_ESC);
        headless::extendedKey(headless::ticksRun() + 5, KEY_DOWN);
        headless::at(headless::ticksRun() + 10, [] { headless::stop(); });
    };
    screenPilot.install();
    headless::run(briskelMain);
    EXPECT_TRUE(matchesGoldenFrame("game_menu"));
}

TEST_F(Golden, ExitScreen)
{
    runToScreen("exitScreen", {});
    EXPECT_TRUE(matchesGoldenFrame("exit_screen"));
}

// A dialog over the first game screen, with the greeting already answered.
void showOverGameScreen(void (*dialog)())
{
    screenPilot = {};
    screenPilot.playerName = "Tester";
    screenPilot.menuChoices = {"Start a new game"};
    screenPilot.onPlay = [dialog] {
        // From here on the test alone answers.
        screenPilot.onScreen = [](const std::string&) { return true; };
        dialog();
    };
    screenPilot.install();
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
