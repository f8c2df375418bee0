// A short text dump of the game's state for replays and regression checks.
#pragma once

#include <cstdint>
#include <string>

// Tick, level, score, moves, items left, multiplier, a digest of the grid, the
// high-score table, the best records, and `output` (what went to standard output).
// `ticksRun` counts the ticks since the platform started.
std::string stateDump(uint32_t ticksRun, const std::string& output);
