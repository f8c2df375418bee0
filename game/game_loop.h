// Play: the loop that waits for a direction or ESC, moves the ball by the rules,
// and carries out what follows: the next level, a lost level, the game menu.
#pragma once

#include <cstdint>

constexpr int START_ROW = 8;
constexpr int START_COL = 15;

// Starts a new game (gameInProgress 0) or continues the one in progress, and
// returns when the player leaves for the main menu or the game has ended.
void playGame();

// The loop itself; returns to playGame.
void runGameLoop();

// What one move of the ball came to.
enum MoveOutcome : uint8_t {
    MOVE_REFUSED,             // the ball stayed (a bump may have revealed a blocker)
    MOVE_MADE,
    MOVE_INTO_HOLE,           // the level is complete
    MOVE_INTO_DISPOSAL_UNIT,  // the level is lost
};

// One move of the ball in direction `dir` (the player's or an arrow's), as play
// makes it: the tests of tryMove, then the move counted, the view following, the
// arrival on the square, the redraws, the step's sound, a teleport and the
// package's pending teleport and disposal. The end of the level it may bring is
// left to the caller.
MoveOutcome moveBall(uint8_t dir);

// A direction from the player, as the loop carries it out: the move, the status
// bar brought up to date, and every further move an arrow under the ball that has
// just arrived makes. Stops at a move that ends the level, whose outcome it gives
// (the status bar then waits for the level's end); otherwise gives the last move's.
MoveOutcome steerBall(uint8_t dir);

// The end of the game after the last level: the title tune, the high-score table,
// the congratulation.
void endGame();
