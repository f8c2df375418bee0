// A short text dump of the game's state for replays and regression checks.
#pragma once

#include <string>

// Tick, level, score, moves, items left, multiplier, a digest of the grid, the
// high-score table, the best records, and what went to standard output.
std::string stateDump();
