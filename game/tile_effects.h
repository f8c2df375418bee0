// What a square does when the ball, or a package it pushes, arrives on it; the
// score; and the count of items that leads to the earthquake.
#pragma once

#include <cstdint>

// score += points x multiplier, a signed product added to the 32-bit score. Every
// gain of points goes through here, so every gain is multiplied.
void addScore(int16_t points);

// The arrival on square (row, col) in direction `dir` (needed only for a push):
// gems, gold, multipliers, dividers, Quolvites, the hole and the raised switchers
// act; a square holding a package is pushed on.
void enterSquare(int16_t row, int16_t col, uint8_t dir);

// One gem gathered or one package swallowed. The last one brings the earthquake:
// the view shakes and every hole site becomes a hole.
void clearItem();
