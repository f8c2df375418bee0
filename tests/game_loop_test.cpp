// Play through the game loop: the game menu and its clock, a restart, leaving for
// the main menu and coming back, the score box kept up to date.
#include "test_support.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

#include "display/game_screen.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/level_text.h"
#include "game/tiles.h"
#include "input/input.h"
#include "menus/game_menu.h"

namespace {

// Play from a level already under way (as when a game is continued), with the ball
// one square left of a gem and the greeting of the run already shown.
class Play : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        gameScreen.firstGameScreen = false;
        video.viewX = video.viewTargetX = 320;  // where the main menu leaves the view
        video.viewY = video.viewTargetY = 20;
        std::strcpy(game.record->playerName, "Tester");
        resetGameRecord();
        LevelText level;
        std::string error;
        ASSERT_TRUE(parseLevelText("\n\n\n\n\n\n\n. . . . . . . . . . . . . . @. g0 . .\n", level, error)) << error;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 30; ++c)
                game.record->grid[r + 1][c + 1] = level.cells[r][c];
        game.record->ballRow = level.ballRow;
        game.record->ballCol = level.ballCol;
        takeLevelSnapshot();
        game.gameInProgress = 1;
    }

    // Runs play until it returns to the main flow (or a check stops the run).
    static void play()
    {
        headless::run([] {
            playGame();
            return 0;
        });
    }

    // The tick at which play starts taking keys: the level start is over.
    static constexpr uint32_t READY = 60;
};

TEST_F(Play, GameMenuStopsTheClockAndEscapeContinues)
{
    uint32_t before = 0, during = 0, after = 0;
    headless::at(READY, [&] { before = game.record->levelTime; });
    headless::key(READY, KEY_ESC);
    headless::extendedKey(READY + 5, KEY_DOWN);  // on "Restart level" ...
    headless::at(READY + 40, [&] { during = game.record->levelTime; });
    headless::key(READY + 40, KEY_ESC);          // ... but ESC continues
    headless::extendedKey(READY + 50, KEY_RIGHT);
    headless::at(READY + 80, [&] {
        after = game.record->levelTime;
        headless::stop();
    });
    play();
    EXPECT_LE(during - before, 1u);  // the menu opens within the tick of the key
    EXPECT_EQ(game.record->moves, 1u);
    EXPECT_EQ(game.record->score, 1200u);  // the ruby
    EXPECT_EQ(game.ballCol, 16);
    EXPECT_GT(after, during + 30);
    EXPECT_LT(after, during + 41);
}

TEST_F(Play, RestartBringsBackTheLevelStart)
{
    game.gameInProgress = 0;  // a new game: the snapshot is taken at its start
    game.record->score = 700;
    uint32_t timeAfterRestart = 0, movesAfterRestart = 0;
    headless::at(READY, [] {
        game.record->score = 5000;
        game.record->multiplier = 4;
        game.record->moves = 10;
        setCell(3, 3, TILE_GOLD);
    });
    headless::key(READY, KEY_ESC);
    headless::extendedKey(READY + 5, KEY_DOWN);
    headless::key(READY + 10, KEY_ENTER);
    headless::at(READY + 120, [&] {
        timeAfterRestart = game.record->levelTime;
        movesAfterRestart = game.record->moves;
        headless::stop();
    });
    play();
    EXPECT_EQ(game.record->score, 700u);
    EXPECT_EQ(game.record->multiplier, 1);
    EXPECT_EQ(movesAfterRestart, 0u);
    EXPECT_LT(timeAfterRestart, 110u);  // counted again from the restart's level start
    EXPECT_EQ(game.ballRow, START_ROW);
    EXPECT_EQ(game.ballCol, START_COL);
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            ASSERT_EQ(cell(r, c), levelWord(levelData(0), r - 1, c - 1)) << r << "," << c;
}

TEST_F(Play, LeavingAndContinuingKeepsEverything)
{
    headless::extendedKey(READY, KEY_RIGHT);
    headless::extendedKey(READY + 10, KEY_RIGHT);
    headless::key(READY + 20, KEY_ESC);
    headless::key(READY + 25, KEY_ENTER);  // "Main Menu"
    play();
    EXPECT_EQ(game.gameInProgress, 1);
    EXPECT_EQ(game.record->ballCol, 17);
    EXPECT_EQ(game.record->moves, 2u);
    EXPECT_EQ(video.viewX, 320);
    EXPECT_EQ(video.viewY, 20);
    EXPECT_EQ(timer.clockTarget, &timer.idleClock);
    const uint32_t timeLeft = game.record->levelTime;
    LevelGrid grid;
    std::memcpy(grid, game.record->grid, sizeof grid);

    idleTicks(100);  // the main menu's time is not the level's
    EXPECT_EQ(game.record->levelTime, timeLeft);

    headless::at(headless::ticksRun() + READY, [] { headless::stop(); });
    play();
    EXPECT_EQ(game.ballCol, 17);
    EXPECT_EQ(game.record->moves, 2u);
    EXPECT_EQ(std::memcmp(grid, game.record->grid, sizeof grid), 0);
    EXPECT_EQ(game.itemsLeft, 0);
}

TEST_F(Play, ScoreBoxShowsTheRecordAfterARestart)
{
    // The ruby, a restart, and the ruby again: the same score as before the restart
    // must still reach the box, which the restart had set back to 0.
    game.gameInProgress = 0;
    bool boxUpToDate = false;
    // A new game lays out the real first level: the ruby is put beside the ball by
    // hand, before the first move and again after the restart.
    const auto putRuby = [] { setCell(START_ROW, START_COL + 1, TILE_RUBY); };
    headless::at(READY - 5, putRuby);
    headless::extendedKey(READY, KEY_RIGHT);
    headless::key(READY + 10, KEY_ESC);
    headless::extendedKey(READY + 15, KEY_DOWN);
    headless::key(READY + 20, KEY_ENTER);  // "Restart level"
    headless::at(READY + 130, putRuby);
    headless::extendedKey(READY + 140, KEY_RIGHT);
    headless::at(READY + 160, [&] {
        std::vector<uint8_t> strip(&video.screen[0][0], &video.screen[40][0]);
        drawScoreBox();
        boxUpToDate = std::equal(strip.begin(), strip.end(), &video.screen[0][0]);
        headless::stop();
    });
    play();
    EXPECT_EQ(game.record->score, 1200u);
    EXPECT_EQ(game.record->moves, 1u);
    EXPECT_TRUE(boxUpToDate);
}

} // namespace
