// Moving the ball and pushing packages: the tests of a move, the push, arrows,
// teleporters and disposal units.
//
// Directions are the key codes of the input vocabulary: KEY_UP 'H', KEY_DOWN 'P',
// KEY_LEFT 'K', KEY_RIGHT 'M'. The ball's square is game.ballRow, game.ballCol.
#pragma once

#include <cstdint>

// The row and column change of a direction; false for any other key.
bool directionStep(uint8_t dir, int& rowChange, int& colChange);

// The first test on the target square of a move. A question-mark blocker there is
// revealed (redrawn, reveal sound, input discarded) and refuses the move. A package
// there refuses it unless the square beyond, inside the playable area, takes one.
bool packageBlocksMove(int16_t row, int16_t col, uint8_t dir);

// The second test: outside the playable area, a question-mark blocker (revealed as
// above), a raised blocker or a wall. A square holding a package never stops the
// ball here; the first test has judged it.
bool squareBlocksBall(int16_t row, int16_t col);

// Tries a move of the ball in direction `dir`. On success the ball's square becomes
// the target and the result is true; the caller then counts the move and calls
// enterSquare. A refused move changes nothing but what it revealed.
bool tryMove(uint8_t dir);

// At the start of a game loop pass: when the ball has just arrived on an arrow, the
// arrow takes over. Waits 4 ticks, plays the arrow's sound, takes one off `moves`
// (the arrow's own move comes free), puts the arrow's direction in lastKey as a
// scan code and discards pending input. False when no arrow acts.
bool arrowTakesOver();

// The push, inside enterSquare, when the ball's new square (row, col) holds a
// package: the package moves one square on in `dir` and arrives there, then the
// ball arrives on its square. Records a disposal unit or teleporter reached.
void pushPackage(int16_t row, int16_t col, uint8_t dir);

// The follow-ups of a move, called by the game loop in this order.
// The ball stands on a teleporter: it is sent to another one, chosen at random.
void teleportBall();
// A package was pushed onto a teleporter: it is sent to another free one.
void teleportPackage();
// A package was pushed into a disposal unit: it is swallowed for 5000 points.
void disposePackage();
