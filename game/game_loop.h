// Play: the loop that waits for a direction or ESC, moves the ball by the rules,
// and carries out what follows: the next level, a lost level, the game menu.
#pragma once

constexpr int START_ROW = 8;
constexpr int START_COL = 15;

// Starts a new game (gameInProgress 0) or continues the one in progress, and
// returns when the player leaves for the main menu or the game has ended.
void playGame();

// The loop itself; returns to playGame.
void runGameLoop();

// The end of the game after the last level: the title tune, the high-score table,
// the congratulation.
void endGame();
